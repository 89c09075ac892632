#pragma once
// The frequency response of a Bode plot measurement and the window that shows it: the
// sample period gives the top frequency; the excitation and response samples give, by a
// 4096-point FFT of each, the response spectrum over the excitation spectrum per bin,
// smoothed, as gain in dB and phase in degrees. The window itself is not built yet:
// showing it answers -1, as for a window that cannot be created.

#include <vector>

class TzBodePlot {
public:
    static constexpr int kPoints = 4096;
    static constexpr int kDefaultTop = 4000;

    // Period in microseconds: top frequency 500000 / period (integer division), 4000 Hz
    // for a period that is not positive.
    void SetSamplePeriod(int periodUs);
    int GetTopFrequency() const { return m_top; }
    // Pairs (excitation, response) of 64-bit samples, `bytes` long.
    void SetMeasuredData(const double* pairs, int bytes);
    // Per bin 0 .. kPoints / 2 - 1: the bin's frequency, gain and phase.
    const std::vector<double>& Frequencies() const { return m_frequency; }
    const std::vector<double>& Gains() const { return m_gain; }
    const std::vector<double>& Phases() const { return m_phase; }
    // -1: the window cannot be created.
    int DoModal() { return -1; }

private:
    int m_top = kDefaultTop;
    std::vector<double> m_frequency;
    std::vector<double> m_gain;
    std::vector<double> m_phase;
};
