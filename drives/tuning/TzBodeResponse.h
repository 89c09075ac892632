#pragma once
// The frequency response behind the Bode plot window, without widgets: a block of sample
// pairs (the first value of each pair the response, the second the excitation, taken at
// the same instant) becomes, by a 4096-point forward DFT of each signal, the ratio of the
// first spectrum over the second per bin; the ratio is smoothed on a logarithmic
// frequency grid at one of six levels and shown as gain in dB and phase in degrees over
// the bins' frequencies. Curves computed elsewhere may take the place of the measured
// ones. One FFTW plan serves the object's whole life.

#include <array>
#include <complex>
#include <cstddef>
#include <memory>
#include <vector>

class TzBodeResponse {
public:
    using Complex = std::complex<double>;

    static constexpr int kPoints = 4096;           // the transform size
    static constexpr int kPlotted = 2047;          // the points a curve draws
    static constexpr int kMaxBytes = kPoints * 16; // a full block of pairs of doubles
    static constexpr int kLevels = 6;              // smoothing levels "0" to "5"

    TzBodeResponse();
    ~TzBodeResponse();
    TzBodeResponse(const TzBodeResponse&) = delete;
    TzBodeResponse& operator=(const TzBodeResponse&) = delete;

    // Period in microseconds: top frequency 500000 / period (integer division), 4000 Hz for
    // a period that is not positive.
    void SetSamplePeriod(int periodUs);
    double GetTopFrequency() const { return m_top; }

    // Takes the leading whole pairs of `byteLength` bytes (at most a full block; the rest of
    // the block stays zero), transforms them and shows the unsmoothed response.
    void SetMeasuredData(const void* pairs, int byteLength);
    // As SetMeasuredData, but only writes the first 2048 bins' frequency, gain and phase
    // out; what is shown stays as it was.
    void ComputeMeasuredResponse(const void* pairs, int byteLength, double* gainOut, double* phaseOut,
                                 double* freqOut);
    // Five curves of 2047 values: the computed gain and phase are shown over `freq`; the
    // measured pair is kept.
    void SetComputedCurves(const double* computedGain, const double* computedPhase, const double* measuredGain,
                           const double* measuredPhase, const double* freq);
    bool HasComputedCurves() const { return m_computed; }

    // Smooths the ratio at a level ("0" none ... "5"; -1: no level chosen, as "4"),
    // recomputes the measured curves and the shown ones and their ranges.
    void Smooth(int level);
    // The smoothing factor of a level and the half-width of its final average (-1: none).
    static double FactorOfLevel(int level);
    static int HalfWidthOfFactor(double factor);

    const std::vector<Complex>& Ratio() const { return m_ratio; }
    const std::vector<Complex>& Smoothed() const { return m_smoothed; }
    const std::vector<double>& Frequencies() const { return m_frequency; }
    const std::vector<double>& MeasuredGain() const { return m_gain; }
    const std::vector<double>& MeasuredPhase() const { return m_phase; }
    const std::vector<double>& ShownGain() const { return m_shownGain; }
    const std::vector<double>& ShownPhase() const { return m_shownPhase; }
    const std::vector<double>& SuppliedGain() const { return m_suppliedGain; }
    const std::vector<double>& SuppliedPhase() const { return m_suppliedPhase; }
    // The extremes of the shown curves over the plotted points, infinities left out.
    double GainMin() const { return m_gainRange[0]; }
    double GainMax() const { return m_gainRange[1]; }
    double PhaseMin() const { return m_phaseRange[0]; }
    double PhaseMax() const { return m_phaseRange[1]; }
    // The points of the logarithmic grid of the last smoothing (0 before any).
    int GridSize() const { return m_gridSize; }

private:
    struct Plan;

    void Transform(const void* pairs, int byteLength);
    void Curves();
    void ShowMeasured();
    void FindRanges();
    void SmoothRatio(double factor);

    std::unique_ptr<Plan> m_plan;
    double m_top = 4000.0;
    bool m_computed = false;
    int m_gridSize = 0;
    std::vector<double> m_block;
    std::vector<Complex> m_ratio;
    std::vector<Complex> m_smoothed;
    std::vector<double> m_frequency;
    std::vector<double> m_gain;
    std::vector<double> m_phase;
    std::vector<double> m_shownGain;
    std::vector<double> m_shownPhase;
    std::vector<double> m_computedGain;
    std::vector<double> m_computedPhase;
    std::vector<double> m_suppliedGain;
    std::vector<double> m_suppliedPhase;
    std::array<double, 2> m_gainRange{};
    std::array<double, 2> m_phaseRange{};
};
