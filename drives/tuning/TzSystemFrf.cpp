/*
 * Computes a drive's gain and phase curves by evaluating its control loop and filters at points z
 * on the unit circle. SetMeasured stores the input curves. Compute turns them into complex values,
 * derives the shared scalars, then has three helpers fill per-point arrays, which it multiplies
 * into the response. The filter chain must be filled before the oscillation filter, which reads
 * it.
 */
#include "drives/tuning/TzSystemFrf.h"

#include <cmath>
#include <limits>

namespace tuning {

namespace {

using Complex = TzSystemFrf::Complex;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kT = TzSystemFrf::kT;

Complex Div(const Complex& a, const Complex& b)
{
    return TzSystemFrf::Divide(a, b);
}

Complex Inverse(const Complex& z)
{
    // Callers pass points of m_z, which have magnitude 1, so this is a delay of one period, the
    // conjugate up to rounding.
    return std::pow(z, Complex(-1.0, 0.0));
}

} // namespace

// What the loop terms and the oscillation filter share.
struct TzSystemFrf::Scalars {
    double jt, a, k1, g0, hp, p5, w, r, c1;
};

const std::array<double, 21>& TzSystemFrf::WidthTable()
{
    static constexpr std::array<double, 21> table{
        1.414213562, 1.319507911, 1.231144413, 1.148698355, 1.071773463, 1.0,         0.933032992,
        0.870550563, 0.812252396, 0.757858283, 0.707106781, 0.659753955, 0.615572207, 0.574349177,
        0.535886731, 0.5,         0.466516496, 0.435275282, 0.406126198, 0.378929142, 0.353553391};
    return table;
}

double TzSystemFrf::WidthFactor(double width)
{
    const auto& table = WidthTable();
    // The negated test also catches NaN, which must not reach the cast below. Inside the table the
    // fraction is dropped: 7.9 reads entry 7, 0.870550563.
    if (!(width >= 0))
        return table.front();
    if (width >= static_cast<double>(table.size() - 1))
        return table.back();
    return table[static_cast<std::size_t>(width)];
}

Complex TzSystemFrf::Divide(const Complex& dividend, const Complex& divisor)
{
    if ((divisor.real() == 0 && divisor.imag() == 0) || std::isnan(divisor.real()) || std::isnan(divisor.imag()))
        return {kNaN, kNaN};
    return dividend / divisor;
}

TzSystemFrf::TzSystemFrf()
    : m_freq(kPoints), m_gain(kPoints), m_phase(kPoints), m_computedGain(kPoints), m_computedPhase(kPoints),
      m_z(kPoints), m_meas(kPoints), m_p1(kPoints), m_p2(kPoints), m_p3(kPoints), m_p4(kPoints), m_fc(kPoints),
      m_po(kPoints), m_response(kPoints)
{
}

void TzSystemFrf::SetMeasured(const double* freq, const double* gainDb, const double* phaseDeg)
{
    std::copy(freq, freq + kPoints, m_freq.begin());
    std::copy(gainDb, gainDb + kPoints, m_gain.begin());
    std::copy(phaseDeg, phaseDeg + kPoints, m_phase.begin());
    m_hasMeasured = true;
}

TzSystemFrf::Biquad TzSystemFrf::LowPass(double frequency)
{
    // The tangent prewarps the corner for the bilinear transform: 2000 Hz gives k of about 1, c
    // 1.414 and d 0.293.
    const double k = std::tan(2 * frequency * kPi * kT * 0.5);
    const double c = k / kQ;
    const double d = 1 / ((c + 1) + k * k);
    return {d, 2 * (k * k - 1) * d, (k * k + (1 - c)) * d, (c + 1) * d, -2 * d, (1 - c) * d};
}

Complex TzSystemFrf::LowPassAt(const Biquad& f, const Complex& z)
{
    // The fraction is the high-pass complement, 0 at z = 1, so slow signals pass. A corner of 0 Hz
    // makes it 1 elsewhere, which blocks the signal instead of bypassing the filter.
    return 1.0 - Div(f.b0 * z * z + f.b1 * z + f.b2, (z * z + f.a1 * z) + f.a2);
}

bool TzSystemFrf::Compute(const FrfSettings& settings)
{
    // Starts at 1, as ControlLoop does, so element 0 keeps the constructor's zero. 20 dB at 90
    // degrees becomes about 10j.
    for (int j = 1; j < kPoints; ++j) {
        const double angle = m_phase[j] / 180 * kPi;
        m_meas[j] = std::pow(10.0, m_gain[j] / 20) * Complex(std::cos(angle), std::sin(angle));
    }
    for (int i = 0; i < kPoints; ++i) {
        const double w = 2 * m_freq[i] * kPi;
        m_z[i] = Complex(std::cos(w * kT), std::sin(w * kT));
    }

    // The gain's scale is 0.836 (single precision) over 30.
    const double x = settings.tuninglessGain * double(0.836f) / 30;
    // A gain of 100 % gives x = 2.787 and p = 0.0521; r below then comes to 1 - p, about 0.948.
    const double p = ((0.0017885 * x - 0.01148) * x + 0.034778) * x + 0.0055959;
    const double j = settings.motorInertia / 10000;
    Scalars s{};
    s.jt = settings.loadInertiaRatio * j + j;
    s.a = settings.torqueConstant * (kT * kT) / (2 * s.jt);
    const double b = settings.torqueConstant * kT / s.jt;
    s.k1 = settings.slideSurfaceSlope * (p * 16000 / (2 - p)) * double(0.01f);
    // a and b are the position and speed changes from one unit of current held for one period, so
    // g0 inverts the plant's gain over one step.
    s.g0 = 1 / (s.k1 * s.a + b);
    s.hp = (2 - p) * 0.5;
    s.p5 = 5 * p;
    const double hq = s.p5 / 10;
    s.w = (s.hp - kPole) - hq;
    s.r = s.hp - hq;
    s.c1 = 1 + s.k1 * kT;

    // OscillationFilter reads m_fc, so FilterChainOf must run before it. The mode is checked only
    // afterwards, so a rejected mode still renews the filter chain.
    ControlLoop(settings, s);
    FilterChainOf(settings);
    OscillationFilter(settings, s);

    const int mode = settings.positioningMode;
    if (mode != 0 && mode != 1)
        return false;
    for (int i = 0; i < kPoints; ++i) {
        const Complex z = m_z[i];
        const Complex o = Div(kT * z, z - 1.0);
        const Complex loop = mode == 0 ? m_p1[i] * m_p2[i] : m_p3[i] * m_p4[i];
        // m_po already contains m_fc and m_meas, so the first branch must not multiply by them
        // again.
        const Complex h = settings.pocEnable != 0 ? (loop * m_po[i]) * o : ((loop * m_fc[i]) * m_meas[i]) * o;
        m_response[i] = h;
        m_computedGain[i] = 20 * std::log10(std::abs(h));
        m_computedPhase[i] = std::atan2(h.imag(), h.real()) * 180 / kPi;
    }
    return true;
}

void TzSystemFrf::ControlLoop(const FrfSettings& settings, const Scalars& c)
{
    const double olp = settings.outerLoopPGain * double(0.1f);
    const double ddc = settings.ddcGain * double(0.001f);
    for (int m = 1; m < kPoints; ++m) {
        const Complex z = m_z[m];
        const Complex s = Div(z - 1.0, kT * z);
        const Complex v = (c.k1 + s) * Div(z, z - kPole);
        const Complex d = Div(z - c.r, z - 1.0) * (c.g0 * ddc);
        const Complex e = c.g0 * (c.k1 * ((z - 1.0) - kT * s) + (z * s - s));
        const Complex fm = c.c1 * s + c.k1;
        const Complex h = c.g0 * (fm - c.w * v);
        const Complex n = d * v + h;
        const Complex r = Div(n, n + e);
        const Complex sv = 1.0 + kT * s;
        const Complex u = Inverse(z) * (c.a * (h + e));
        const Complex xv = Div(1.0, 1.0 + u * r);
        const Complex y = Div(n + e, z);
        const Complex l = Div(olp * kT * z, z - 1.0);
        m_p1[m] = y * xv;
        m_p2[m] = sv * (z * r);
        // Multiplied out, p3 * p4 is p1 * sv * z * (l + r), the mode 0 product with l added to r.
        // An outerLoopPGain of 0 makes l zero and p4 NaN, which mode 0 does not read.
        m_p3[m] = l * m_p1[m];
        m_p4[m] = sv * (z * (1.0 + Div(r, l)));
    }
}

void TzSystemFrf::FilterChainOf(const FrfSettings& settings)
{
    const Biquad lowPass = LowPass(settings.currentLpf);
    struct Notch {
        double hd, a1, a2, depth;
    };
    std::array<Notch, 5> notches{};
    for (std::size_t n = 0; n < notches.size(); ++n) {
        const double k = std::tan(settings.notchFrequency[n] * kTwoPi * kT * 0.5);
        // A larger width setting gives a smaller factor and so a wider notch. At the centre the
        // quotient below is 1, so a depth of 50 % halves the gain there; a frequency of 0 makes hd
        // 0 and leaves the chain unchanged.
        const double h = k / WidthFactor(settings.notchWidth[n]);
        const double d = 1 / ((h + 1) + k * k);
        notches[n] = {h * d, 2 * (k * k - 1) * d, (k * k + (1 - h)) * d, settings.notchDepth[n] / 100};
    }
    for (int i = 0; i < kPoints; ++i) {
        const Complex z = m_z[i];
        Complex chain = LowPassAt(lowPass, z);
        for (const Notch& f : notches)
            chain = chain * (1.0 - f.depth * Div((f.hd * z * z + 0.0 * z) - f.hd, (z * z + f.a1 * z) + f.a2));
        m_fc[i] = chain;
    }
}

void TzSystemFrf::OscillationFilter(const FrfSettings& settings, const Scalars& c)
{
    // With pocKr at 0, q is 1, so a becomes 1 and b becomes 0 below.
    const double q = 1 / (1 + settings.pocKr * kPocPoleScale);
    const double k = std::tan(2 * settings.pocHigh * kPi * kT * 0.5);
    const double ch = k / kQ;
    const double h0 = 1 / ((ch + 1) + k * k);
    const double h1 = 2 * (k * k - 1) * h0;
    const double h2 = h0 * ((1 - ch) + k * k);
    const double h3 = k * k + ch, h4 = 2 * k * k, h5 = k * k - ch;
    const Biquad lowPass = LowPass(settings.pocLow);
    // hp - p5 / 10 is 1 - p, so the bracket comes to p + k1 * kT.
    const double m = -(((1 - (c.hp - c.p5 / 10)) + c.k1 * kT) * c.g0);
    const double plant = settings.torqueConstant * kT / c.jt;
    for (int i = 0; i < kPoints; ++i) {
        const Complex z = m_z[i];
        const Complex a = Div(z - 1.0, z - q);
        const Complex b = Div((1 - q) * z, z - q);
        const Complex hp = 1.0 - h0 * Div(h3 * z * z + h4 * z + h5, (z * z + h1 * z) + h2);
        const Complex lp = LowPassAt(lowPass, z);
        const Complex pl = (plant * Div(z, z - 1.0)) * Inverse(z);
        const Complex xo = m_fc[i] * (m_meas[i] - (b * m_meas[i] + a * pl));
        const Complex cv = m * (hp * (lp * xo));
        m_po[i] = Div(m_fc[i] * m_meas[i], 1.0 + cv);
    }
}

} // namespace tuning
