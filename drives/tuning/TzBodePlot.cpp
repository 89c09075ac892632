/*
 * Builds a modal dialog with a gain chart and a phase chart and fills both from a TzBodeResponse
 * that it holds by reference, so the response must outlive the window. The data setters only pass
 * values on to that response. A chosen smoothing level goes to the response first, then DrawCurves
 * replaces the points of both charts and sets their axes. The colour scheme, the range mode and
 * the frequency span are kept between draws, and every draw applies them again.
 */
#include "drives/tuning/TzBodePlot.h"

#include "app/shell/TzModalDialog.h"
#include "drives/tuning/TzBodeResponse.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The colours of the two schemes: text and axes, background, grid, curve.
struct Scheme {
    QColor text;
    QColor background;
    QColor grid;
    QColor curve;
};
// Indexed by m_scheme, which starts at 0, so the window first opens with white text on black.
const Scheme kSchemes[2] = {
    {Qt::white, Qt::black, QColor(0, 128, 0), QColor(255, 0, 0)},
    {Qt::black, Qt::white, QColor(0, 128, 128), QColor(255, 0, 0)},
};

// Auto-default is switched off because a push button in a QDialog has it on by default, and Enter
// would then click one of them. The parent owns the button.
QPushButton* Button(QWidget* parent, const char* id, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(id));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TzBodePlot::TzBodePlot(TzBodeResponse& response, QWidget* parent) : QDialog(parent), m_response(response)
{
    setWindowTitle(QStringLiteral("Bode Plot"));
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Smoothing :"), this));
    m_smoothing = new QComboBox(this);
    m_smoothing->setObjectName(QStringLiteral("1152"));
    // Each entry's index equals its level, so OnSmoothingChanged can pass currentIndex() on
    // unchanged.
    for (int level = 0; level < TzBodeResponse::kLevels; ++level)
        m_smoothing->addItem(QString::number(level));
    bar->addWidget(m_smoothing);
    QPushButton* toggle = Button(this, "1151", "Toggle Color");
    m_autoSize = Button(this, "1224", "Auto Size");
    QPushButton* gain = Button(this, "1221", "Gain");
    QPushButton* phase = Button(this, "1222", "Phase");
    QPushButton* both = Button(this, "1223", "Gain+Phase");
    QPushButton* close = Button(this, "1", "Close");
    for (QPushButton* button : {toggle, m_autoSize, gain, phase, both})
        bar->addWidget(button);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("1154"));
    bar->addWidget(m_status, 1);
    bar->addWidget(close);
    top->addLayout(bar);
    m_gain = MakeCurve("1150", "Gain(dB)");
    m_phase = MakeCurve("1216", "Phase(degree)");
    top->addWidget(m_gain.view, 1);
    top->addWidget(m_phase.view, 1);
    resize(800, 520);

    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that sets the level must call OnSmoothingChanged itself.
    QObject::connect(m_smoothing, &QComboBox::activated, this, [this](int) { OnSmoothingChanged(); });
    QObject::connect(toggle, &QPushButton::clicked, this, [this] { OnToggleColor(); });
    QObject::connect(m_autoSize, &QPushButton::clicked, this, [this] { OnAutoSize(); });
    QObject::connect(gain, &QPushButton::clicked, this, [this] { OnShowGain(); });
    QObject::connect(phase, &QPushButton::clicked, this, [this] { OnShowPhase(); });
    QObject::connect(both, &QPushButton::clicked, this, [this] { OnShowGainAndPhase(); });
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Needs both curves, so it comes after the two MakeCurve calls.
    ApplyColors();
}

TzBodePlot::~TzBodePlot() = default;

// The returned pointers are not owned by the Curve: the series and axes belong to the chart, the
// chart to its view and the view to this dialog. They stay valid as long as the dialog does.
TzBodePlot::Curve TzBodePlot::MakeCurve(const char* id, const char* title)
{
    Curve curve;
    auto* chart = new QChart;
    chart->legend()->hide();
    curve.series = new QLineSeries(chart);
    curve.series->setName(QStringLiteral("Frequency"));
    chart->addSeries(curve.series);
    curve.x = new QValueAxis(chart);
    curve.x->setTitleText(QStringLiteral("Frequency(Hz)"));
    curve.x->setLabelFormat(QStringLiteral("%d"));
    curve.y = new QValueAxis(chart);
    curve.y->setTitleText(QString::fromLatin1(title));
    // An axis has to be in the chart before a series can be attached to it, and without the
    // attachment the points would not be scaled by that axis.
    chart->addAxis(curve.x, Qt::AlignBottom);
    chart->addAxis(curve.y, Qt::AlignLeft);
    curve.series->attachAxis(curve.x);
    curve.series->attachAxis(curve.y);
    curve.view = new QChartView(chart, this);
    curve.view->setObjectName(QString::fromLatin1(id));
    curve.view->setRenderHint(QPainter::Antialiasing);
    curve.view->setMinimumHeight(120);
    return curve;
}

QChart* TzBodePlot::GainChart() const
{
    return m_gain.view->chart();
}

QChart* TzBodePlot::PhaseChart() const
{
    return m_phase.view->chart();
}

// Like the other forwarders below, this redraws nothing; the charts change only when DrawCurves
// runs.
void TzBodePlot::SetSamplePeriod(int periodUs)
{
    m_response.SetSamplePeriod(periodUs);
}

void TzBodePlot::SetMeasuredData(const void* pairs, int byteLength)
{
    m_response.SetMeasuredData(pairs, byteLength);
}

void TzBodePlot::ComputeMeasuredResponse(const void* pairs, int byteLength, double* gainOut, double* phaseOut,
                                         double* freqOut)
{
    m_response.ComputeMeasuredResponse(pairs, byteLength, gainOut, phaseOut, freqOut);
}

void TzBodePlot::SetComputedCurves(const double* computedGain, const double* computedPhase,
                                   const double* measuredGain, const double* measuredPhase, const double* freq)
{
    m_response.SetComputedCurves(computedGain, computedPhase, measuredGain, measuredPhase, freq);
}

// Setting the index emits no activated signal, hence the explicit call that smooths and draws.
// Each opening therefore returns to level 1 and both charts.
void TzBodePlot::OnInitDialog()
{
    OnShowGainAndPhase();
    m_smoothing->setCurrentIndex(1);
    OnSmoothingChanged();
}

int TzBodePlot::DoModal()
{
    OnInitDialog();
    return TzModalDialog::Exec(*this);
}

void TzBodePlot::OnSmoothingChanged()
{
    m_response.Smooth(m_smoothing->currentIndex());
    DrawCurves();
}

// Both values and the frequencies must hold at least kPlotted entries, as they are indexed without
// a check. With no finite point the old curve is still cleared, but the value axis keeps its
// previous range.
int TzBodePlot::Draw(Curve& curve, const std::vector<double>& values, double min, double max)
{
    const std::vector<double>& freq = m_response.Frequencies();
    QList<QPointF> points;
    points.reserve(TzBodeResponse::kPlotted);
    // A bin without a finite value (no excitation there) gives no point.
    for (std::size_t i = 0; i < static_cast<std::size_t>(TzBodeResponse::kPlotted); ++i)
        if (std::isfinite(values[i]))
            points.append(QPointF(freq[i], values[i]));
    curve.series->replace(points);
    if (points.isEmpty())
        return 0;
    // A tenth of the width is left free below and above the curve: with min -40 and max 20 the
    // width is 60 and the axis runs from -46 to 26.
    const double width = std::fabs(max - min);
    curve.y->setRange(min - 0.1 * width, min - 0.1 * width + 1.2 * width);
    return static_cast<int>(points.size());
}

// Fills both charts even when one is hidden, so switching between them needs no redraw.
void TzBodePlot::DrawCurves()
{
    const int drawn = Draw(m_gain, m_response.ShownGain(), m_response.GainMin(), m_response.GainMax()) +
                      Draw(m_phase, m_response.ShownPhase(), m_response.PhaseMin(), m_response.PhaseMax());
    // The frequency of the last plotted bin, cut to a whole number. It must be set before SetAxes,
    // which reads it; a span of 2000 gives an axis from 10 to 2010.
    m_span = static_cast<int>(m_response.Frequencies()[TzBodeResponse::kPlotted - 1]);
    for (QValueAxis* x : {m_gain.x, m_phase.x})
        x->setRange(kAxisStart, kAxisStart + m_span);
    ApplyColors();
    // Draw has just fitted the value axes to the data, which is what automatic mode keeps; fixed
    // mode overrides that here.
    if (!m_autoRange)
        SetAxes(-100, 200, -300, 600);
    // A response without one finite point (a model that divides by zero everywhere) draws
    // nothing and says so.
    m_status->setText(drawn == 0 ? QStringLiteral("No point of the response is finite: nothing to draw.") : QString());
    update();
}

// Takes a minimum and a span, not a maximum: -100 and 200 give -100 to 100.
void TzBodePlot::SetAxes(double gainMin, double gainSpan, double phaseMin, double phaseSpan)
{
    for (QValueAxis* x : {m_gain.x, m_phase.x})
        x->setRange(kAxisStart, kAxisStart + m_span);
    m_gain.y->setRange(gainMin, gainMin + gainSpan);
    m_phase.y->setRange(phaseMin, phaseMin + phaseSpan);
}

// The button names the mode that the next click brings, not the current one.
void TzBodePlot::OnAutoSize()
{
    if (!m_autoRange) {
        m_autoRange = true;
        const double gain = std::fabs(m_response.GainMax() - m_response.GainMin());
        const double phase = std::fabs(m_response.PhaseMax() - m_response.PhaseMin());
        // Same margins as in Draw, so a later redraw in automatic mode keeps this scaling: a gain
        // from -30 to 10 gives a minimum of -34 and a span of 48, up to 14.
        SetAxes(m_response.GainMin() - 0.1 * gain, 1.2 * gain, m_response.PhaseMin() - 0.1 * phase, 1.2 * phase);
        m_autoSize->setText(QStringLiteral("Fixed Size"));
        return;
    }
    m_autoSize->setText(QStringLiteral("Auto Size"));
    SetAxes(-100, 200, -200, 400);
    m_autoRange = false;
}

void TzBodePlot::ApplyColors()
{
    const Scheme& scheme = kSchemes[m_scheme];
    for (Curve* curve : {&m_gain, &m_phase}) {
        QChart* chart = curve->view->chart();
        chart->setBackgroundBrush(scheme.background);
        curve->view->setBackgroundBrush(scheme.background);
        for (QValueAxis* axis : {curve->x, curve->y}) {
            axis->setLabelsColor(scheme.text);
            axis->setTitleBrush(scheme.text);
            axis->setGridLineColor(scheme.grid);
            axis->setMinorGridLineColor(scheme.grid);
        }
        curve->x->setLinePenColor(scheme.text);
        // The value axis line takes the curve's colour, unlike the frequency axis line, which
        // takes the text colour.
        curve->y->setLinePenColor(scheme.curve);
        curve->series->setColor(scheme.curve);
    }
}

void TzBodePlot::OnToggleColor()
{
    m_scheme = 1 - m_scheme;
    ApplyColors();
}

void TzBodePlot::OnShowGain()
{
    m_gain.view->show();
    m_phase.view->hide();
}

void TzBodePlot::OnShowPhase()
{
    m_gain.view->hide();
    m_phase.view->show();
}

void TzBodePlot::OnShowGainAndPhase()
{
    m_gain.view->show();
    m_phase.view->show();
}
