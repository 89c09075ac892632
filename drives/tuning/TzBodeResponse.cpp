/*
 * Turns interleaved pairs of time samples into gain (dB), phase (degrees) and frequency curves,
 * and picks the curves and axis ranges to show. Transform runs an FFT over each channel and stores
 * the bin-by-bin quotient in m_ratio; Curves derives gain and phase from m_smoothed, which starts
 * as a copy of it. Smooth goes back to m_ratio, so smoothing levels replace one another instead of
 * adding up. ShowMeasured has to run after the curves change, since it fills the shown curves and
 * their ranges. SetSamplePeriod must precede the transform whose frequencies it scales.
 */
#include "drives/tuning/TzBodeResponse.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kBins = TzBodeResponse::kPoints / 2 - 1; // bins 1 .. 2047 are smoothed
constexpr double kBinSpacing = 1.953125;               // any spacing does: only ratios count
constexpr double kDegrees = 57.29577951307855;
constexpr double kGridStep = 1.001;
constexpr double kRangeSentinel = 99999999999999.0;

struct Point {
    double f;
    double x;
    double y;
};

// Distance between two values on a 360 circle: 170 and -170 give the smallest of 340, 700 and 20,
// so 20.
double Wrapped(double a, double b)
{
    return std::min({std::fabs(a - b), std::fabs(a + 360 - b), std::fabs(a - 360 - b)});
}

} // namespace

// One forward plan over aligned buffers, run on both signals.
struct TzBodeResponse::Plan {
    fftw_complex* in = nullptr;
    fftw_complex* response = nullptr;
    fftw_complex* excitation = nullptr;
    fftw_plan plan = nullptr;

    Plan()
    {
        in = fftw_alloc_complex(kPoints);
        response = fftw_alloc_complex(kPoints);
        excitation = fftw_alloc_complex(kPoints);
        // FFTW_ESTIMATE plans without running trial transforms. The plan is made for `in` and
        // `response`, yet may also write to `excitation`, because fftw_alloc_complex gives all
        // three buffers the same alignment.
        plan = fftw_plan_dft_1d(kPoints, in, response, FFTW_FORWARD, FFTW_ESTIMATE);
    }
    ~Plan()
    {
        fftw_destroy_plan(plan);
        fftw_free(in);
        fftw_free(response);
        fftw_free(excitation);
    }
    // The DFT of the pairs' values at `offset` (0 first, 1 second) into `out`.
    void Run(const std::vector<double>& block, int offset, fftw_complex* out)
    {
        // The block interleaves the channels, so pair 3 sits at indices 6 and 7. The input is
        // real, so the upper half of the spectrum mirrors the lower half.
        for (int k = 0; k < kPoints; ++k) {
            in[k][0] = block[static_cast<std::size_t>(2 * k + offset)];
            in[k][1] = 0;
        }
        fftw_execute_dft(plan, in, out);
    }
};

TzBodeResponse::TzBodeResponse()
    : m_plan(std::make_unique<Plan>()), m_block(2 * kPoints, 0.0), m_ratio(kPoints), m_smoothed(kPoints),
      m_frequency(kPoints, 0.0), m_gain(kPoints, 0.0), m_phase(kPoints, 0.0), m_shownGain(kPoints, 0.0),
      m_shownPhase(kPoints, 0.0), m_computedGain(kPlotted, 0.0), m_computedPhase(kPlotted, 0.0),
      m_suppliedGain(kPlotted, 0.0), m_suppliedPhase(kPlotted, 0.0)
{
    FindRanges();
}

TzBodeResponse::~TzBodeResponse() = default;

void TzBodeResponse::SetSamplePeriod(int periodUs)
{
    // Half the sampling rate in Hz, by whole-number division: 125 us gives 4000, 300 us gives
    // 1666. A period of zero or less counts as 125. Frequencies already computed stay as they are
    // until the next transform.
    m_top = static_cast<double>(500000 / (periodUs > 0 ? periodUs : 125));
}

double TzBodeResponse::FactorOfLevel(int level)
{
    static constexpr double kFactors[kLevels] = {0, 0.2, 0.1, 0.05, 0.02, 0.01};
    // A level out of range gets the factor of level 4, 0.02.
    return level >= 0 && level < kLevels ? kFactors[level] : 0.02;
}

int TzBodeResponse::HalfWidthOfFactor(double factor)
{
    // Exact comparison works because FactorOfLevel returns these same literals. -1 means no
    // smoothing at all; 0 skips the averaging on the grid but still runs the outlier, short-mean
    // and resampling steps.
    if (factor == 0)
        return -1;
    if (factor == 0.2)
        return 0;
    if (factor == 0.1)
        return 5;
    if (factor == 0.05)
        return 10;
    if (factor == 0.02)
        return 20;
    if (factor == 0.01)
        return 40;
    return 30;
}

void TzBodeResponse::Transform(const void* pairs, int byteLength)
{
    // Whole pairs only, never more than the block holds; the caller's data past that is
    // not read.
    const int bytes = pairs ? std::clamp(byteLength, 0, kMaxBytes) / 16 * 16 : 0;
    // A short input replaces just the front of the block. With null or less than one pair, the
    // block keeps its former values, or the constructor's zeros, and is transformed as it stands.
    if (bytes > 0)
        std::memcpy(m_block.data(), pairs, static_cast<std::size_t>(bytes));
    m_plan->Run(m_block, 0, m_plan->response);
    m_plan->Run(m_block, 1, m_plan->excitation);
    for (int m = 0; m < kPoints; ++m) {
        const Complex r(m_plan->response[m][0], m_plan->response[m][1]);
        const Complex e(m_plan->excitation[m][0], m_plan->excitation[m][1]);
        const double d = e.real() * e.real() + e.imag() * e.imag();
        // Complex division r / e, written as r times the conjugate of e over |e| squared. For r =
        // 4i and e = 2i, d is 4 and the ratio is 8 / 4 = 2, a gain of about 6.02 dB at phase 0.
        m_ratio[static_cast<std::size_t>(m)] =
            d == 0 ? Complex(0) : Complex((e.real() * r.real() + e.imag() * r.imag()) / d,
                                          (e.real() * r.imag() - r.real() * e.imag()) / d);
        // Bin m lies at m sampling rates over kPoints, cut to whole Hz. With 4096 points and m_top
        // = 4000, bin 1 (1.95) becomes 1 and bin 2 (3.9) becomes 3.
        m_frequency[static_cast<std::size_t>(m)] = std::trunc(m_top * (2.0 * m) / kPoints);
    }
    m_smoothed = m_ratio;
    Curves();
}

void TzBodeResponse::Curves()
{
    for (std::size_t m = 0; m < static_cast<std::size_t>(kPoints); ++m) {
        const Complex s = m_smoothed[m];
        // A bin of zero excitation has a ratio of 0: its gain is minus infinity.
        m_gain[m] = 20 * std::log10(std::sqrt(s.real() * s.real() + s.imag() * s.imag()));
        m_phase[m] = std::atan2(s.imag(), s.real()) * kDegrees;
    }
}

void TzBodeResponse::ShowMeasured()
{
    // Computed curves, once supplied, take precedence over the measured ones until SetMeasuredData
    // clears the flag. They cover kPlotted points, so the shown entries beyond those are left
    // alone.
    if (m_computed) {
        std::copy(m_computedGain.begin(), m_computedGain.end(), m_shownGain.begin());
        std::copy(m_computedPhase.begin(), m_computedPhase.end(), m_shownPhase.begin());
    } else {
        m_shownGain = m_gain;
        m_shownPhase = m_phase;
    }
    FindRanges();
}

void TzBodeResponse::FindRanges()
{
    const auto range = [](const std::vector<double>& curve, std::array<double, 2>& out) {
        out = {kRangeSentinel, -kRangeSentinel};
        bool any = false;
        for (int i = 0; i < kPlotted; ++i) {
            const double value = curve[static_cast<std::size_t>(i)];
            // The minus infinity of a zero ratio would make the axis range useless. A curve
            // without one finite value gets the range 0 to 0.
            if (!std::isfinite(value))
                continue;
            out[0] = std::min(out[0], value);
            out[1] = std::max(out[1], value);
            any = true;
        }
        if (!any)
            out = {0, 0};
    };
    range(m_shownGain, m_gainRange);
    range(m_shownPhase, m_phaseRange);
}

void TzBodeResponse::SetMeasuredData(const void* pairs, int byteLength)
{
    Transform(pairs, byteLength);
    // Must be cleared before ShowMeasured, which would otherwise show the computed curves again.
    m_computed = false;
    ShowMeasured();
}

void TzBodeResponse::ComputeMeasuredResponse(const void* pairs, int byteLength, double* gainOut, double* phaseOut,
                                             double* freqOut)
{
    // The shown curves stay as they were, but m_ratio and m_frequency now belong to this data, so
    // a later Smooth works on it. Each output that is not null needs room for kPoints / 2 values.
    Transform(pairs, byteLength);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPoints / 2); ++i) {
        if (freqOut)
            freqOut[i] = m_frequency[i];
        if (gainOut)
            gainOut[i] = m_gain[i];
        if (phaseOut)
            phaseOut[i] = m_phase[i];
    }
}

void TzBodeResponse::SetComputedCurves(const double* computedGain, const double* computedPhase,
                                       const double* measuredGain, const double* measuredPhase, const double* freq)
{
    // A null pointer keeps the curve held so far; any other must point to at least kPlotted
    // values.
    const auto take = [](const double* from, std::vector<double>& to) {
        if (from)
            std::copy(from, from + kPlotted, to.begin());
    };
    take(freq, m_frequency);
    take(computedGain, m_computedGain);
    take(computedPhase, m_computedPhase);
    take(measuredGain, m_suppliedGain);
    take(measuredPhase, m_suppliedPhase);
    m_computed = true;
    ShowMeasured();
}

void TzBodeResponse::Smooth(int level)
{
    SmoothRatio(FactorOfLevel(level));
    Curves();
    ShowMeasured();
}

void TzBodeResponse::SmoothRatio(double factor)
{
    // This copy also gives DC and the bins above kBins their unsmoothed values, as the loop at the
    // end writes bins 1 to kBins alone.
    m_smoothed = m_ratio;
    const int halfWidth = HalfWidthOfFactor(factor);
    if (halfWidth < 0)
        return;
    // The two channels: X the imaginary, Y the real part of each bin above DC.
    std::vector<Point> bins(static_cast<std::size_t>(kBins + 1));
    for (int b = 1; b <= kBins; ++b)
        bins[static_cast<std::size_t>(b)] = {b * kBinSpacing, m_ratio[static_cast<std::size_t>(b)].imag(),
                                             m_ratio[static_cast<std::size_t>(b)].real()};
    // Outliers: an interior bin far from both its neighbours drops out.
    std::vector<Point> kept;
    kept.reserve(bins.size());
    for (int b = 1; b <= kBins; ++b) {
        const double y = bins[static_cast<std::size_t>(b)].y;
        // Neighbours come from the full list, so dropping one bin does not affect the test of the
        // next. The first and last bins are exempt, so `kept` has at least two entries, which the
        // interpolation below relies on.
        const bool interior = b > 1 && b < kBins;
        if (interior && Wrapped(y, bins[static_cast<std::size_t>(b - 1)].y) > 90 &&
            Wrapped(y, bins[static_cast<std::size_t>(b + 1)].y) > 90)
            continue;
        kept.push_back(bins[static_cast<std::size_t>(b)]);
    }
    const int count = static_cast<int>(kept.size());
    // The first entries (at most 50, never past the list) become short centred means.
    {
        const int start = std::min(50, count);
        std::vector<Point> averaged(kept.begin(), kept.begin() + start);
        for (int e = 0; e < start; ++e) {
            // The window shrinks towards both ends to stay centred: entry 0 is unchanged, entry 1
            // averages 3 values, entry 3 onwards 7. Results go to a separate list so that no mean
            // feeds on another.
            const int h = std::min({e, 3, count - 1 - e});
            double x = 0, y = 0;
            for (int j = e - h; j <= e + h; ++j) {
                x += kept[static_cast<std::size_t>(j)].x;
                y += kept[static_cast<std::size_t>(j)].y;
            }
            averaged[static_cast<std::size_t>(e)].x = x / (2 * h + 1);
            averaged[static_cast<std::size_t>(e)].y = y / (2 * h + 1);
        }
        std::copy(averaged.begin(), averaged.end(), kept.begin());
    }
    // Unwrapping of Y along the list.
    for (int j = 1; j < count; ++j) {
        const double p = kept[static_cast<std::size_t>(j - 1)].y;
        const double c = kept[static_cast<std::size_t>(j)].y;
        // p is already unwrapped, so the offset brings c near its turn before the closer of a and
        // b wins. For p = -170 and c = 170, a is 170 and b is -190; b is 20 away and is taken.
        const double o = p < -1080 ? -720 : p < -540 ? -360 : 0;
        const double a = c + o;
        const double b = c + o - 360;
        kept[static_cast<std::size_t>(j)].y = std::fabs(b - p) <= std::fabs(a - p) ? b : a;
    }
    // The logarithmic grid, resampled from the list by log-frequency interpolation.
    const double first = kept.front().f;
    const double last = kept.back().f;
    // Both end bins are kept, so last / first is 2047 and the size comes to 7628 points. The final
    // point is set to `last` itself, as the steps stop just short of it.
    const int size = static_cast<int>(std::trunc(std::log(last / first) / std::log(kGridStep))) + 1;
    m_gridSize = size;
    std::vector<double> grid(static_cast<std::size_t>(size)), x(grid.size()), y(grid.size());
    grid[0] = first;
    for (int i = 1; i < size - 1; ++i)
        grid[static_cast<std::size_t>(i)] = grid[static_cast<std::size_t>(i - 1)] * kGridStep;
    grid[static_cast<std::size_t>(size - 1)] = last;
    int segment = 0;
    for (int i = 0; i < size; ++i) {
        const double g = grid[static_cast<std::size_t>(i)];
        // Grid frequencies rise, so the search resumes at the last segment found. The final grid
        // point equals the last entry's frequency and fits no half-open segment; the fallback then
        // gives t = 1, that entry's own values.
        int k = segment;
        while (k < count - 1 && !(kept[static_cast<std::size_t>(k)].f <= g && g < kept[static_cast<std::size_t>(k + 1)].f))
            ++k;
        if (k >= count - 1)
            k = count - 2; // no segment holds it: the last one
        else
            segment = k;
        const Point& lo = kept[static_cast<std::size_t>(k)];
        const Point& hi = kept[static_cast<std::size_t>(k + 1)];
        const double t = (std::log(g) - std::log(lo.f)) / (std::log(hi.f) - std::log(lo.f));
        x[static_cast<std::size_t>(i)] = lo.x + t * (hi.x - lo.x);
        y[static_cast<std::size_t>(i)] = lo.y + t * (hi.y - lo.y);
    }
    // The moving average on the grid.
    std::vector<double> xs(grid.size()), ys(grid.size());
    for (int i = 0; i < size; ++i) {
        // Equal steps on this grid are equal frequency ratios, so a half-width of 20 spans about 4
        // percent at any frequency. Near the ends the window narrows evenly, and the end points
        // keep their values.
        const int h = std::min({halfWidth, i, size - 1 - i});
        double sx = 0, sy = 0;
        for (int j = i - h; j <= i + h; ++j) {
            sx += x[static_cast<std::size_t>(j)];
            sy += y[static_cast<std::size_t>(j)];
        }
        xs[static_cast<std::size_t>(i)] = sx / (2 * h + 1);
        ys[static_cast<std::size_t>(i)] = sy / (2 * h + 1);
    }
    // Back to every bin, dropped ones included, by linear interpolation in frequency.
    int j = 0;
    for (int b = 1; b <= kBins; ++b) {
        const double f = bins[static_cast<std::size_t>(b)].f;
        while (j < size - 1 && !(grid[static_cast<std::size_t>(j)] <= f && f < grid[static_cast<std::size_t>(j + 1)]))
            ++j;
        // Past the grid (the last bin, at its last point) a bin keeps its own values.
        double bx = bins[static_cast<std::size_t>(b)].x;
        double by = bins[static_cast<std::size_t>(b)].y;
        if (j < size - 1) {
            const double t = (f - grid[static_cast<std::size_t>(j)]) /
                             (grid[static_cast<std::size_t>(j + 1)] - grid[static_cast<std::size_t>(j)]);
            bx = xs[static_cast<std::size_t>(j)] + t * (xs[static_cast<std::size_t>(j + 1)] - xs[static_cast<std::size_t>(j)]);
            by = ys[static_cast<std::size_t>(j)] + t * (ys[static_cast<std::size_t>(j + 1)] - ys[static_cast<std::size_t>(j)]);
        }
        // Y held the real part and X the imaginary part, hence the order by, bx.
        m_smoothed[static_cast<std::size_t>(b)] = Complex(by, bx);
    }
}
