#pragma once
// The system frequency response of a linear drive's speed loop as a model, without widgets
// or drive access: a measured response (frequency, gain in dB, phase in degrees at 2048
// points) combined, point by point, with a discrete-time model (period 0.000125 s) of the
// speed loop, the outer position loop, the current command low-pass, five notch filters
// and the persistent oscillation filter, built from the drive's settings. Evaluated in
// double-precision complex arithmetic; a quotient by zero (or by a value with a NaN part)
// gives NaN in both parts, whatever the library's own division would answer.

#include <array>
#include <complex>
#include <vector>

namespace tuning {

// The drive settings the model reads, in displayed units; choices by option value.
struct FrfSettings {
    double torqueConstant = 0;     // Kt, N-m/A
    double motorInertia = 0;       // J, Kg-cm^2 (the model divides by 10000)
    double tuninglessGain = 0;     // %
    double loadInertiaRatio = 0;
    double outerLoopPGain = 0;     // as shown (the model takes a tenth)
    double ddcGain = 0;            // as shown (the model takes a thousandth)
    double currentLpf = 0;         // Hz
    double slideSurfaceSlope = 0;
    std::array<double, 5> notchFrequency{};
    std::array<double, 5> notchWidth{}; // index into the width table, 0 to 20
    std::array<double, 5> notchDepth{}; // %
    double pocKr = 0;
    double pocHigh = 0; // Hz
    double pocLow = 0;  // Hz
    int positioningMode = 0; // 0 and 1 give a response; any other value computes nothing
    int pocEnable = 0;
};

class TzSystemFrf {
public:
    using Complex = std::complex<double>;
    static constexpr int kPoints = 2048;
    static constexpr int kPlotted = 2047;

    // The model's constants, single-precision values widened as the drive computes them.
    static constexpr double kT = double(0.000125f);
    static constexpr double kPi = 3.14159265359;
    static constexpr double kTwoPi = 6.28318530718;
    static constexpr double kQ = double(0.707f);
    static constexpr double kPole = double(0.001f);
    static constexpr double kPocPoleScale = 0.000785398200701911;
    static const std::array<double, 21>& WidthTable();
    // The width table's entry for a width setting: its integer part, the nearest end of
    // the table outside 0 to 20 (and 0 for NaN).
    static double WidthFactor(double width);

    // The quotient of the model: NaN in both parts for a zero divisor or one with a NaN part.
    static Complex Divide(const Complex& dividend, const Complex& divisor);

    TzSystemFrf();

    // Takes the measured curves (kPoints values each; frequency in Hz).
    void SetMeasured(const double* freq, const double* gainDb, const double* phaseDeg);
    bool HasMeasured() const { return m_hasMeasured; }
    // Recomputes the model from the settings over the measured response; false (the
    // computed curves unchanged) for a positioning mode other than 0 and 1.
    bool Compute(const FrfSettings& settings);

    const std::vector<double>& Frequencies() const { return m_freq; }
    const std::vector<double>& MeasuredGain() const { return m_gain; }
    const std::vector<double>& MeasuredPhase() const { return m_phase; }
    const std::vector<double>& ComputedGain() const { return m_computedGain; }
    const std::vector<double>& ComputedPhase() const { return m_computedPhase; }
    const std::vector<Complex>& FilterChain() const { return m_fc; }
    const std::vector<Complex>& Response() const { return m_response; }

private:
    struct Scalars;
    struct Biquad {
        double d, a1, a2, b0, b1, b2;
    };
    static Biquad LowPass(double frequency);
    static Complex LowPassAt(const Biquad& filter, const Complex& z);

    void ControlLoop(const FrfSettings& settings, const Scalars& scalars);
    void FilterChainOf(const FrfSettings& settings);
    void OscillationFilter(const FrfSettings& settings, const Scalars& scalars);

    bool m_hasMeasured = false;
    std::vector<double> m_freq;
    std::vector<double> m_gain;
    std::vector<double> m_phase;
    std::vector<double> m_computedGain;
    std::vector<double> m_computedPhase;
    std::vector<Complex> m_z;
    std::vector<Complex> m_meas;
    std::vector<Complex> m_p1, m_p2, m_p3, m_p4;
    std::vector<Complex> m_fc;
    std::vector<Complex> m_po;
    std::vector<Complex> m_response;
};

} // namespace tuning
