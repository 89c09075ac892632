// The system frequency response model: the computed curves against a reference written
// straight from the model's equations (one transfer function per point, no shared code),
// for the four combinations of positioning mode and oscillation filter; the notch at its
// default settings; the NaN point at 0 Hz; the quotient by zero; the width table's ends;
// a positioning mode that computes nothing.

#include "drives/tuning/TzSystemFrf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <algorithm>
#include <limits>
#include <vector>

namespace tz_system_frf_test {
namespace {

using tuning::FrfSettings;
using tuning::TzSystemFrf;
using C = std::complex<double>;

// Checks the system frequency response model point by point against a second formulation of its
// equations. Measured supplies the frequency, gain and phase arrays, Typical the settings, and
// Reference turns one point of them into the complex response that the computed gain and phase
// must match. The reference takes its notch width factors from the model's own table, so the
// values of that table are pinned by a test of their own. A model needs its measured curves set
// before it computes, and each test builds a fresh one.
constexpr int kN = TzSystemFrf::kPoints;

// A smooth measured response over 0 to 4000 Hz.
struct Measured {
    std::vector<double> freq = std::vector<double>(kN);
    std::vector<double> gain = std::vector<double>(kN);
    std::vector<double> phase = std::vector<double>(kN);
    Measured()
    {
        for (int i = 0; i < kN; ++i) {
            // Bins are 8000 / 4096 = 1.95 Hz apart and rounded down: bins 0, 1 and 2 lie at 0, 1
            // and 3 Hz, bin 1024 at exactly 2000 Hz.
            freq[i] = std::floor(4000.0 * 2 * i / 4096);
            gain[i] = -20 * std::log10(1 + i / 150.0);
            phase[i] = -0.07 * i;
        }
    }
};

FrfSettings Typical()
{
    FrfSettings s;
    s.torqueConstant = 0.64;
    s.motorInertia = 0.52;
    s.tuninglessGain = 50;
    s.loadInertiaRatio = 3;
    s.outerLoopPGain = 202;
    s.ddcGain = 28;
    s.currentLpf = 1500;
    s.slideSurfaceSlope = 40;
    s.notchFrequency = {900, 1800, 3000, 10000, 10000};
    s.notchWidth = {4, 10, 16, 10, 10};
    // Depth 0 makes a notch's factor exactly 1, so the last two notches have no effect whatever
    // their frequency and width.
    s.notchDepth = {50, 80, 30, 0, 0};
    s.pocKr = 300;
    s.pocHigh = 150;
    s.pocLow = 800;
    return s;
}

// The response of one point as the model's equations give it.
C Reference(const FrfSettings& s, double f, double gainDb, double phaseDeg)
{
    // The float literals are deliberate parts of the equations: rounding to float can shift a
    // value by some 6 parts in 100 million, which is coarse beside the 1e-9 tolerance of the
    // comparison.
    const double T = double(0.000125f), pi = 3.14159265359, Q = double(0.707f), pole = double(0.001f);
    // One step of the sampling clock as a point on the unit circle: 0 Hz gives 1, 2000 Hz gives j
    // and 4000 Hz gives -1.
    const C z = std::polar(1.0, 2 * f * pi * T);
    const C meas = std::pow(10.0, gainDb / 20) * std::polar(1.0, phaseDeg / 180 * pi);
    // With the typical gain of 50, x is about 1.393 and p about 0.0366.
    const double x = s.tuninglessGain * double(0.836f) / 30;
    const double p = 0.0017885 * x * x * x - 0.01148 * x * x + 0.034778 * x + 0.0055959;
    // The load ratio counts in multiples of the motor inertia: a ratio of 3 makes Jt four times J,
    // here 0.000208.
    const double J = s.motorInertia / 10000, Jt = J * (1 + s.loadInertiaRatio);
    const double a = s.torqueConstant * T * T / (2 * Jt), b = s.torqueConstant * T / Jt;
    const double K1 = s.slideSurfaceSlope * p * 16000 / (2 - p) * double(0.01f);
    const double G0 = 1 / (K1 * a + b);
    const double hp = (2 - p) / 2, hq = p / 2;

    // Backward difference, the discrete derivative; its reciprocal is the integrator O below.
    const C sv = (z - 1.0) / (T * z);
    const C V = (K1 + sv) * z / (z - pole);
    const C D = G0 * s.ddcGain * double(0.001f) * (z - (hp - hq)) / (z - 1.0);
    const C E = G0 * (K1 * (z - 1.0 - T * sv) + sv * (z - 1.0));
    const C H = G0 * ((1 + K1 * T) * sv + K1 - (hp - pole - hq) * V);
    const C N = D * V + H, R = N / (N + E);
    const C S = 1.0 + T * sv;
    const C X = 1.0 / (1.0 + a * (H + E) * R / z);
    const C Y = (N + E) / z;
    const C L = s.outerLoopPGain * double(0.1f) * T * z / (z - 1.0);
    // P1 * P2 is the loop of mode 0 and P3 * P4 that of mode 1. Multiplied out, they differ only
    // in one factor, R in mode 0 and L + R in mode 1.
    const C P1 = X * Y, P2 = S * z * R, P3 = L * P1, P4 = S * z * (1.0 + R / L);

    // Second-order low-pass written as one minus its high-pass part. At z = 1 that part is 0, so 0
    // Hz passes unchanged; at z = -1 it is 1, so 4000 Hz is blocked.
    const auto lowPass = [&](double fc) {
        const double K = std::tan(fc * pi * T), c = K / Q, d = 1 / (1 + c + K * K);
        return 1.0 - d * ((1 + c) * z * z - 2.0 * z + (1 - c)) / (z * z + 2 * (K * K - 1) * d * z + (K * K + 1 - c) * d);
    };
    C fc = lowPass(s.currentLpf);
    for (int n = 0; n < 5; ++n) {
        const double K = std::tan(s.notchFrequency[n] * 6.28318530718 * T / 2);
        // The cast drops the fraction, and the width must lie within the table because the index
        // is not checked here.
        const double h = K / TzSystemFrf::WidthTable()[static_cast<std::size_t>(s.notchWidth[n])];
        const double d = 1 / (1 + h + K * K);
        // The subtracted band-pass peaks at 1 on the notch frequency, so the factor there is 1 -
        // depth / 100: a depth of 80 leaves 0.2.
        fc *= 1.0 - s.notchDepth[n] / 100 * h * d * (z * z - 1.0) /
                        (z * z + 2 * (K * K - 1) * d * z + (K * K + 1 - h) * d);
    }

    const double q = 1 / (1 + s.pocKr * 0.000785398200701911);
    const double K = std::tan(s.pocHigh * pi * T), c = K / Q, d = 1 / (1 + c + K * K);
    // The counterpart of the low-pass: 0 at z = 1 and 1 at z = -1.
    const C HP = 1.0 - d * ((K * K + c) * z * z + 2 * K * K * z + (K * K - c)) /
                           (z * z + 2 * (K * K - 1) * d * z + d * (1 - c + K * K));
    const double M = -(p + K1 * T) * G0;
    const C Pl = b * z / (z - 1.0) / z;
    const C Xo = fc * (meas - ((1 - q) * z * meas + (z - 1.0) * Pl) / (z - q));
    const C PO = fc * meas / (1.0 + M * HP * lowPass(s.pocLow) * Xo);

    const C O = T * z / (z - 1.0);
    const C loop = s.positioningMode == 0 ? P1 * P2 : P3 * P4;
    // PO already contains the filter chain and the measured response, so it replaces both instead
    // of being multiplied by them.
    return (s.pocEnable ? loop * PO : loop * fc * meas) * O;
}

TEST(SystemFrf, TheComputedCurvesFollowTheModelInEachModeWithAndWithoutTheOscillationFilter)
{
    const Measured m;
    for (const auto& [mode, poc] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
        FrfSettings s = Typical();
        s.positioningMode = mode;
        s.pocEnable = poc;
        TzSystemFrf frf;
        frf.SetMeasured(m.freq.data(), m.gain.data(), m.phase.data());
        ASSERT_TRUE(frf.Compute(s));
        int compared = 0;
        for (int i = 1; i < TzSystemFrf::kPlotted; ++i) {
            const C h = Reference(s, m.freq[i], m.gain[i], m.phase[i]);
            if (m.freq[i] == 0)
                continue; // the first bins are 0 Hz
            ASSERT_NEAR(frf.ComputedGain()[i], 20 * std::log10(std::abs(h)), 1e-9) << mode << poc << " at " << i;
            const double phase = std::atan2(h.imag(), h.real()) * 180 / 3.14159265359;
            // Both phases lie within +-180 degrees, so 179.5 against -179.5 gives 359 here and 1
            // after the folding.
            double difference = std::fabs(frf.ComputedPhase()[i] - phase);
            difference = std::min(difference, 360 - difference); // a phase near +-180 may wrap
            ASSERT_LT(difference, 1e-9) << mode << poc << " at " << i;
            ++compared;
        }
        // Keeps the loop from passing without having compared enough points.
        EXPECT_GT(compared, 2000);
        // At 0 Hz the integrator divides by zero: the point is no number.
        EXPECT_TRUE(std::isnan(frf.ComputedGain()[0]));
        EXPECT_TRUE(std::isnan(frf.ComputedPhase()[0]));
    }
}

TEST(SystemFrf, ANotchAtItsDefaultSettingsSuppressesAQuarterOfTheSamplingRate)
{
    const Measured m;
    FrfSettings s = Typical();
    // Sampled at 8000 Hz, 10000 Hz cannot be told from 2000 Hz: the tangent is 1 for both, so the
    // notch sits at 2000 Hz. With depth 100 its factor there is 0.
    s.notchFrequency = {10000, 10000, 10000, 10000, 10000};
    s.notchWidth = {10, 10, 10, 10, 10};
    s.notchDepth = {100, 0, 0, 0, 0};
    TzSystemFrf frf;
    frf.SetMeasured(m.freq.data(), m.gain.data(), m.phase.data());
    ASSERT_TRUE(frf.Compute(s));
    ASSERT_EQ(m.freq[1024], 2000);
    EXPECT_LT(std::abs(frf.FilterChain()[1024]), 1e-6);
    EXPECT_GT(std::abs(frf.FilterChain()[512]), 0.1) << "1000 Hz passes";
}

TEST(SystemFrf, AQuotientByZeroOrByNaNIsNaNInBothParts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const C divisor : {C(0, 0), C(-0.0, 0), C(nan, 1), C(1, nan)}) {
        const C q = TzSystemFrf::Divide(C(1, 2), divisor);
        EXPECT_TRUE(std::isnan(q.real()) && std::isnan(q.imag())) << divisor;
    }
    // Not an infinity, as the library's division may give for a zero divisor.
    const C q = TzSystemFrf::Divide(C(inf, 0), C(0, 0));
    EXPECT_TRUE(std::isnan(q.real()) && std::isnan(q.imag()));
    // (1 + 2j) / j = 2 - j, so an ordinary quotient stays exact.
    EXPECT_EQ(TzSystemFrf::Divide(C(1, 2), C(0, 1)), C(2, -1));
}

TEST(SystemFrf, AWidthOutsideTheTableTakesItsNearestEnd)
{
    const auto& table = TzSystemFrf::WidthTable();
    struct Case {
        double width;
        double factor;
    };
    // A width is truncated to its index, so 10.9 takes entry 10. Below 0 and NaN give the first
    // entry, above 20 the last.
    const Case cases[] = {{0, 1.414213562}, {10.9, 0.707106781}, {20, 0.353553391}, {-3, 1.414213562},
                          {21, 0.353553391}, {1e9, 0.353553391}, {std::numeric_limits<double>::quiet_NaN(), table[0]}};
    for (const Case& c : cases)
        EXPECT_EQ(TzSystemFrf::WidthFactor(c.width), c.factor) << c.width;
    // Each entry is 2^(0.5 - k/10) to nine decimals.
    for (std::size_t k = 0; k < table.size(); ++k)
        EXPECT_NEAR(table[k], std::pow(2.0, 0.5 - k / 10.0), 5e-10) << k;
}

TEST(SystemFrf, APositioningModeOtherThanZeroOrOneLeavesTheCurvesAsTheyWere)
{
    const Measured m;
    TzSystemFrf frf;
    frf.SetMeasured(m.freq.data(), m.gain.data(), m.phase.data());
    FrfSettings s = Typical();
    s.positioningMode = 2;
    EXPECT_FALSE(frf.Compute(s));
    EXPECT_EQ(frf.ComputedGain()[100], 0.0) << "zero before any computation";
    s.positioningMode = 0;
    ASSERT_TRUE(frf.Compute(s));
    const std::vector<double> before = frf.ComputedGain();
    s.positioningMode = 2;
    // A changed gain would alter the curves if the refused call computed anything after all.
    s.tuninglessGain = 80;
    EXPECT_FALSE(frf.Compute(s));
    // Point 0 is NaN either way; the others keep their values.
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), frf.ComputedGain().begin() + 1));
}

}  // namespace
}  // namespace tz_system_frf_test
