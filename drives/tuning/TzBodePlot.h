#pragma once
// The Bode plot window: the gain (dB) and phase (degrees) curves of a frequency response
// (TzBodeResponse) in two charts over the frequency from 10 Hz, with the smoothing level,
// two colour schemes, fixed or automatic value ranges and a choice of the gain chart, the
// phase chart or both. Modal; the page that owns the response keeps one window for its
// whole life, so its scheme and range mode survive closing and reopening.

#include <QDialog>

#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QValueAxis;
class TzBodeResponse;

class TzBodePlot final : public QDialog {
public:
    static constexpr int kAxisStart = 10;

    explicit TzBodePlot(TzBodeResponse& response, QWidget* parent = nullptr);
    ~TzBodePlot() override;

    // What a page hands over before showing the window (to the response).
    void SetSamplePeriod(int periodUs);
    void SetMeasuredData(const void* pairs, int byteLength);
    void ComputeMeasuredResponse(const void* pairs, int byteLength, double* gainOut, double* phaseOut,
                                 double* freqOut);
    void SetComputedCurves(const double* computedGain, const double* computedPhase, const double* measuredGain,
                           const double* measuredPhase, const double* freq);
    // Opens at smoothing level "1" with both charts, draws and runs modally.
    int DoModal();
    // What opening does before the modal loop (tests run it without the loop).
    void OnInitDialog();

    void OnSmoothingChanged();
    void OnToggleColor();
    void OnAutoSize();
    void OnShowGain();
    void OnShowPhase();
    void OnShowGainAndPhase();

    QChart* GainChart() const;
    QChart* PhaseChart() const;
    int ColorScheme() const { return m_scheme; }
    bool IsAutoRange() const { return m_autoRange; }
    int FrequencySpan() const { return m_span; }

private:
    struct Curve {
        QChartView* view = nullptr;
        QLineSeries* series = nullptr;
        QValueAxis* x = nullptr;
        QValueAxis* y = nullptr;
    };

    Curve MakeCurve(const char* id, const char* title);
    void DrawCurves();
    // The points drawn (the finite ones).
    int Draw(Curve& curve, const std::vector<double>& values, double min, double max);
    void SetAxes(double gainMin, double gainSpan, double phaseMin, double phaseSpan);
    void ApplyColors();

    TzBodeResponse& m_response;
    Curve m_gain;
    Curve m_phase;
    QComboBox* m_smoothing = nullptr;
    QPushButton* m_autoSize = nullptr;
    QLabel* m_status = nullptr;
    int m_scheme = 0;
    bool m_autoRange = false;
    int m_span = 4000;
};
