/*
 * Draws a snapshot as a Qt chart and writes cursor drags back into it. Rebuild must run first: it
 * creates the axes, traces and cursor lines that the other methods reach through arrays indexed by
 * channel. ApplyScale, SyncCursors and ApplyColors then update those objects in place from the
 * snapshot. The mouse handlers share m_dragged, which is -1 when no cursor is held.
 */
#include "app/views/TzSnapShotChart.h"

#include "drives/scope/TzSnapShot.h"

#include <QChart>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Takes red from the high byte: 0xFF8000 gives 255, 128, 0.
QColor Rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Works only once the series is in the chart, because the legend has no markers for it before
// that.
void HideFromLegend(QChart* chart, QLineSeries* series)
{
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

} // namespace

TzSnapShotChart::TzSnapShotChart(TzSnapShot& shot, QWidget* parent)
    : QChartView(parent)
    , m_shot(shot)
{
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumSize(480, 300);
}

void TzSnapShotChart::Rebuild()
{
    // The view owns its chart: the new one replaces (and deletes) the old.
    auto* chart = new QChart;
    QChart* old = this->chart();
    setChart(chart);
    // setChart hands the old chart back to the caller, so it is deleted here. Its axes and series
    // go with it, which is why the stored pointers are reset before anything can use them.
    delete old;
    m_traces = {};
    m_axes = {};
    m_cursors = {};
    m_dragged = -1;

    const int points = m_shot.Points();
    m_time = new QValueAxis;
    m_time->setTitleText(QStringLiteral("ms"));
    // The small lower bound keeps the axis from having zero width when there are no points. With
    // 1000 points and a period of 0.5 the axis runs to 500 and the last sample lies at 499.5.
    m_time->setRange(0, std::max(points * m_shot.samplePeriod, 1e-9));
    chart->addAxis(m_time, Qt::AlignBottom);
    // The arrays hold four entries and are indexed without a check, so the snapshot must not show
    // more than four channels.
    for (int k = 0; k < m_shot.ShownChannels(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* axis = new QValueAxis;
        axis->setTitleText(QStringLiteral("Y-Axis %1").arg(k + 1));
        chart->addAxis(axis, Qt::AlignLeft);
        m_axes[i] = axis;

        auto* trace = new QLineSeries;
        trace->setObjectName(QStringLiteral("Channel %1").arg(QChar('A' + k)));
        trace->setName(QString::fromStdString(m_shot.captions[i]));
        QList<QPointF> samples;
        samples.reserve(points);
        for (int n = 0; n < points; ++n)
            samples.append(QPointF(n * m_shot.samplePeriod, m_shot.Value(n, k)));
        trace->replace(samples);
        chart->addSeries(trace);
        trace->attachAxis(m_time);
        trace->attachAxis(axis);
        m_traces[i] = trace;

        auto* cursor = new QLineSeries;
        cursor->setObjectName(QStringLiteral("Cursor %1").arg(QChar('A' + k)));
        chart->addSeries(cursor);
        cursor->attachAxis(m_time);
        cursor->attachAxis(axis);
        HideFromLegend(chart, cursor);
        m_cursors[i] = cursor;

        // A disabled channel still gets its trace and axis, so the loops over shown channels find
        // no null pointers; it is only hidden.
        const bool enabled = m_shot.IsChannelEnabled(k);
        trace->setVisible(enabled);
        if (!enabled)
            HideFromLegend(chart, trace);
    }
    ApplyScale();
    // Cursor ends come from axis ranges, so the cursors are placed again once all axes have
    // theirs.
    SyncCursors();
    ApplyColors();
}

void TzSnapShotChart::ApplyScale()
{
    for (int k = 0; k < m_shot.ShownChannels(); ++k) {
        QValueAxis* axis = YAxis(k);
        // Axis k may show the scale of another channel: if AxisChannel(2) gives 0, the third axis
        // is titled "Y-Axis 1" and takes the range of channel 0.
        const int a = m_shot.AxisChannel(k);
        const TzSnapShot::Range range = m_shot.ChartRange(a);
        axis->setTitleText(QStringLiteral("Y-Axis %1").arg(a + 1));
        axis->setRange(range.low, range.low + range.span);
        axis->setVisible(m_shot.IsAxisVisible(k));
        PlaceCursor(k);
    }
}

void TzSnapShotChart::SyncCursors()
{
    for (int k = 0; k < m_shot.ShownChannels(); ++k)
        PlaceCursor(k);
}

// Draws the cursor as two points with the same x, at the bottom and top of the followed channel's
// axis. The followed index is clamped to the shown channels before it selects an axis.
void TzSnapShotChart::PlaceCursor(int cursor)
{
    QLineSeries* line = m_cursors[static_cast<std::size_t>(cursor)];
    if (!line)
        return;
    // The cursor is drawn against the axis of the trace it follows.
    const int followed = m_shot.FollowedChannel(cursor);
    QValueAxis* axis = YAxis(std::clamp(followed, 0, m_shot.ShownChannels() - 1));
    // Drops the earlier Y axis but keeps the time axis, so the line is scaled by one Y axis only.
    // attachedAxes returns a list of its own, so detaching inside the loop does not disturb it.
    for (QAbstractAxis* attached : line->attachedAxes())
        if (attached != m_time)
            line->detachAxis(attached);
    line->attachAxis(axis);
    const double x = m_shot.CursorX(cursor);
    line->replace(QList<QPointF>{{x, axis->min()}, {x, axis->max()}});
    line->setVisible(m_shot.IsCursorVisible(cursor));
}

// Uses the time axis, traces and cursors without null checks, so it must follow Rebuild.
void TzSnapShotChart::ApplyColors()
{
    QChart* chart = this->chart();
    const TzSnapShot::Colors& colors = m_shot.GetColors();
    chart->setBackgroundBrush(Rgb(colors.background));
    chart->setPlotAreaBackgroundBrush(Rgb(colors.background));
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setLabelColor(Rgb(colors.text));
    m_time->setGridLineColor(Rgb(colors.grid));
    m_time->setLabelsColor(Rgb(colors.text));
    m_time->setTitleBrush(Rgb(colors.text));
    m_time->setLinePenColor(Rgb(colors.text));
    for (int k = 0; k < m_shot.ShownChannels(); ++k) {
        const QColor colour = Rgb(colors.channel[static_cast<std::size_t>(k)]);
        m_traces[static_cast<std::size_t>(k)]->setColor(colour);
        QValueAxis* axis = YAxis(k);
        axis->setGridLineColor(Rgb(colors.grid));
        axis->setLinePenColor(colour);
        axis->setLabelsColor(colour);
        axis->setTitleBrush(colour);
        QPen pen(colour);
        pen.setStyle(Qt::DashLine);
        pen.setWidth(2);
        m_cursors[static_cast<std::size_t>(k)]->setPen(pen);
    }
}

// Returns the visible cursor closest in x, or -1 if none lies within reach. Exactly 8 pixels still
// counts, and on a tie the later channel wins because the test is "<=".
int TzSnapShotChart::CursorNear(const QPointF& position) const
{
    constexpr double kReach = 8; // pixels
    int best = -1;
    double distance = kReach;
    for (int k = 0; k < m_shot.ShownChannels(); ++k) {
        if (!m_shot.IsCursorVisible(k))
            continue;
        // Only the x of the mapped point is compared, so the y value of 0 has no effect.
        const QPointF at = chart()->mapToPosition(QPointF(m_shot.CursorX(k), 0), m_traces[static_cast<std::size_t>(k)]);
        const double d = std::fabs(at.x() - position.x());
        if (d <= distance) {
            distance = d;
            best = k;
        }
    }
    return best;
}

void TzSnapShotChart::mousePressEvent(QMouseEvent* event)
{
    // A press on a cursor is kept from the base class, which sees the press only when no cursor is
    // near.
    m_dragged = CursorNear(event->position());
    if (m_dragged < 0)
        QChartView::mousePressEvent(event);
}

void TzSnapShotChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged < 0) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    const QPointF value = chart()->mapToValue(event->position(), m_traces[static_cast<std::size_t>(m_dragged)]);
    // Holds the cursor on the time axis: on a 0 to 500 axis, a drag to -20 stores 0.
    m_shot.SetCursorX(m_dragged, std::clamp(value.x(), m_time->min(), m_time->max()));
    PlaceCursor(m_dragged);
}

void TzSnapShotChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragged < 0)
        QChartView::mouseReleaseEvent(event);
    // Reset after the test above, so the release that ends a drag is not passed on.
    m_dragged = -1;
}

void TzSnapShotChart::AddButtons(QDialog& dialog, QHBoxLayout* row, const std::function<void()>& pairAB,
                                 QPushButton* extra)
{
    auto* toggle = new QPushButton(QStringLiteral("Toggle Color"), &dialog);
    auto* ab = new QPushButton(QStringLiteral("A-B"), &dialog);
    auto* save = new QPushButton(QStringLiteral("Save"), &dialog);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    ab->setObjectName(QStringLiteral("pairAB"));
    save->setEnabled(false);
    for (QPushButton* button : {toggle, ab, extra, save, close})
        if (button) {
            // Keeps Enter from pressing one of these buttons just because it has the focus.
            button->setAutoDefault(false);
            row->addWidget(button);
        }
    connect(toggle, &QPushButton::clicked, this, [this] {
        m_shot.ToggleColor();
        ApplyColors();
    });
    connect(ab, &QPushButton::clicked, this, [this, pairAB] {
        // The callback changes only the snapshot; the lines on the chart move with SyncCursors. It
        // is captured by value, so the caller may pass a temporary.
        pairAB();
        SyncCursors();
    });
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
}

void TzSnapShotChart::StartReadouts(QDialog& dialog, const std::function<void()>& refresh)
{
    auto* timer = new QTimer(&dialog);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, &dialog, refresh);
    connect(&dialog, &QDialog::finished, timer, &QTimer::stop);
    timer->start();
    // The first call fills the readouts without waiting 100 ms, so whatever refresh uses must
    // exist before this method is called.
    refresh();
}
