#include "drives/tuning/TzBodePlot.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// In-place radix-2 FFT of a power-of-two length.
void Transform(std::vector<Complex>& data)
{
    const std::size_t n = data.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(length);
        const Complex step(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += length) {
            Complex w(1);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const Complex even = data[start + k];
                const Complex odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

} // namespace

void TzBodePlot::SetSamplePeriod(int periodUs)
{
    m_top = periodUs > 0 ? 500000 / periodUs : kDefaultTop;
}

void TzBodePlot::SetMeasuredData(const double* pairs, int bytes)
{
    const int count = pairs && bytes > 0 ? bytes / static_cast<int>(2 * sizeof(double)) : 0;
    std::vector<Complex> excitation(kPoints), response(kPoints);
    for (int i = 0; i < count && i < kPoints; ++i) {
        excitation[static_cast<std::size_t>(i)] = pairs[2 * i];
        response[static_cast<std::size_t>(i)] = pairs[2 * i + 1];
    }
    Transform(excitation);
    Transform(response);
    const std::size_t bins = kPoints / 2;
    std::vector<Complex> ratio(bins);
    for (std::size_t k = 0; k < bins; ++k)
        ratio[k] = std::abs(excitation[k]) > 0 ? response[k] / excitation[k] : Complex(0);
    // Smoothing: the mean of each bin and its two neighbours on either side.
    m_frequency.assign(bins, 0);
    m_gain.assign(bins, 0);
    m_phase.assign(bins, 0);
    const double binWidth = 2.0 * m_top / kPoints; // the top frequency is half the sample rate
    for (std::size_t k = 0; k < bins; ++k) {
        Complex sum(0);
        int used = 0;
        for (std::size_t j = k >= 2 ? k - 2 : 0; j <= k + 2 && j < bins; ++j, ++used)
            sum += ratio[j];
        const Complex h = sum / static_cast<double>(used);
        m_frequency[k] = binWidth * static_cast<double>(k);
        m_gain[k] = std::abs(h) > 1e-10 ? 20 * std::log10(std::abs(h)) : -200.0;
        m_phase[k] = std::arg(h) * 180 / std::numbers::pi;
    }
}
