/*
 * Plots one curve of a cam, its position, velocity or acceleration, and lets the user edit the
 * first two with the mouse. SetCam binds the cam and then sets styles, range and data; later
 * changes arrive as hints in OnUpdate, which picks those that matter to its kind of plot. A drag
 * runs from press through DragTo on each move to the release, where EndDrag has the curves
 * computed and tells the other panes. The context menu stores the clicked value and point, because
 * its commands come back through OnCmdMsg with nothing but an id.
 */
#include "app/programs/TzCamPlotView.h"

#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamUpdate.h"
#include "framework/model/TzUpdate.h"

#include <QChart>
#include <QContextMenuEvent>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct PlotRow {
    const char* title;
    double range; // the vertical range until a cam is bound: -range .. range
};
// Indexed by Kind, so the rows must stand in the order of its values.
constexpr PlotRow kPlots[] = {{"Position", 1000.0}, {"Velocity", 4.0}, {"Acceleration", 0.1}};
// The markers are 8 pixels wide, so a click may miss the edge of one by 2 pixels and still take
// it.
constexpr double kHitPixels = 6.0;

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double Round(double value) { return std::floor(value + 0.5); }

} // namespace

// The chart takes over the series and axes added to it, and the view takes over the chart, so the
// pointers kept here are not for this class to delete.
TzCamPlotView::TzCamPlotView(Kind kind, QWidget* parent)
    : QChartView(parent), m_kind(kind), m_samples(new QLineSeries), m_pointLine(new QLineSeries),
      m_points(new QScatterSeries), m_axisX(new QValueAxis), m_axisY(new QValueAxis)
{
    auto* chart = new QChart;
    chart->setTitle(kPlots[kind].title);
    chart->legend()->hide();
    chart->setBackgroundVisible(true);
    chart->setMargins(QMargins(2, 2, 2, 2));
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(m_samples), static_cast<QAbstractSeries*>(m_pointLine),
                                    static_cast<QAbstractSeries*>(m_points)})
        chart->addSeries(series);
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    // An axis can be attached only to a series of the same chart, hence after both have been
    // added.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }
    m_axisX->setLabelFormat("%d");
    m_axisY->setLabelFormat(kind == Position ? "%d" : "%.2f");
    m_axisX->setRange(0, 1000);
    m_axisY->setRange(-kPlots[kind].range, kPlots[kind].range);
    m_points->setMarkerSize(8.0);
    // The view starts with a chart of its own, which it gives up, not deletes, for ours.
    QChart* initial = this->chart();
    setChart(chart);
    delete initial;
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setMinimumSize(150, 60);
}

TzCamPlotView::~TzCamPlotView() = default;

void TzCamPlotView::SetCam(TzCamFile* cam)
{
    BindCam(cam);
    // With no cam the view stops observing but keeps the last drawing.
    if (!cam)
        return;
    SetStyles();
    SetRange();
    Redraw();
}

// A cam of stored coefficients can be viewed but not changed. Dragging and the menu commands both
// go through this test, which also covers the view without a cam.
bool TzCamPlotView::Editable() const
{
    return m_pCam && !m_pCam->IsStoredCoefficients();
}

void TzCamPlotView::SetRange()
{
    // Symmetric about zero: a scale of 500 gives -500 .. 500. The other two plots keep the range
    // set in the constructor.
    if (m_pCam && m_kind == Position)
        m_axisY->setRange(-m_pCam->GetPositionScale(), m_pCam->GetPositionScale());
}

void TzCamPlotView::SetStyles()
{
    if (!m_pCam)
        return;
    const bool linear = m_pCam->IsLinear();
    switch (m_kind) {
    case Position:
        // In linear mode the samples are not computed: straight lines join the points.
        m_samples->setVisible(!linear);
        m_pointLine->setVisible(linear);
        m_points->setVisible(true);
        break;
    case Velocity:
        m_samples->setVisible(true);
        m_pointLine->setVisible(false);
        // Velocities cannot be dragged in linear mode, so their markers go; PointAt then finds
        // none and a press starts no drag.
        m_points->setVisible(!linear);
        break;
    case Accel:
        m_samples->setVisible(true);
        m_pointLine->setVisible(false);
        m_points->setVisible(false);
        break;
    }
}

void TzCamPlotView::Redraw()
{
    if (!m_pCam)
        return;
    const TzCamProfile::DataStore& store = m_kind == Position   ? m_pCam->GetPosData()
                                           : m_kind == Velocity ? m_pCam->GetVelData()
                                                                : m_pCam->GetAccData();
    // The acceleration data has a layout of its own, inputs in column 0 and values in column 1,
    // and no points. Its point list stays empty below, which clears both point series.
    const int sampleX = m_kind == Accel ? 0 : TzCamProfile::SampleInputs;
    const int sampleY = m_kind == Accel ? 1 : TzCamProfile::SampleValues;
    QList<QPointF> samples;
    // Stops at the shorter column, so an input without a value is not drawn.
    for (std::size_t k = 0; k < store[sampleX].size() && k < store[sampleY].size(); ++k)
        samples.append(QPointF(store[sampleX][k], store[sampleY][k]));
    m_samples->replace(samples);
    QList<QPointF> points;
    if (m_kind != Accel)
        for (std::size_t k = 0; k < store[TzCamProfile::PointInputs].size(); ++k)
            points.append(QPointF(store[TzCamProfile::PointInputs][k], store[TzCamProfile::PointValues][k]));
    m_points->replace(points);
    m_pointLine->replace(points);
    // A cam of length 0 still gets an axis of 0 .. 1 instead of an empty range.
    m_axisX->setRange(0, std::max(1, m_pCam->GetLength()));
}

void TzCamPlotView::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const TzCamUpdate* hint = HintOf(subject, message);
    // Also taken when the cam is being destroyed: HintOf has then dropped it, and nothing here may
    // touch it.
    if (!hint)
        return;
    const int kind = hint->kind;
    switch (m_kind) {
    case Position:
        if (kind == TzCamProfile::PointInserted || kind == TzCamProfile::LinearSwitched)
            SetStyles();
        if (kind == TzCamProfile::ScaleChanged)
            SetRange();
        if (kind != TzCamProfile::VelocitiesChanged)
            Redraw();
        break;
    case Velocity:
        if (kind == TzCamProfile::PointInserted || kind == TzCamProfile::LinearSwitched)
            SetStyles();
        // Moving position points does not redraw this plot; it catches up with the CurvesChanged
        // hint at the end of the drag.
        if (kind != TzCamProfile::PointsMoved)
            Redraw();
        break;
    case Accel:
        // The comparison relies on the order of the hint kinds: a kind placed before
        // LinearSwitched redraws the acceleration too.
        if (kind <= TzCamProfile::LinearSwitched || kind == TzCamProfile::CurvesChanged)
            Redraw();
        break;
    }
}

QPointF TzCamPlotView::ValueAt(const QPoint& pixel) const
{
    // The three series share both axes, so the choice of m_points does not affect the result.
    return chart()->mapToValue(mapToScene(pixel), m_points);
}

int TzCamPlotView::PointAt(const QPoint& pixel) const
{
    if (!m_points->isVisible())
        return -1;
    const QPointF at = mapToScene(pixel);
    const QList<QPointF> points = m_points->points();
    for (int k = 0; k < points.size(); ++k) {
        const QPointF marker = chart()->mapToPosition(points[k], m_points);
        // Measured in pixels, since the axes have different units. An offset of (4, 4) is 5.7
        // pixels and hits, (5, 4) is 6.4 and misses. The first point in reach wins, even if a
        // later one is nearer.
        if (std::hypot(marker.x() - at.x(), marker.y() - at.y()) <= kHitPixels)
            return k;
    }
    return -1;
}

// Returns the text for the tooltip; an empty one tells mouseMoveEvent that the move had no effect.
std::string TzCamPlotView::DragTo(int index, const QPointF& value)
{
    if (!Editable() || index < 0 || index >= m_pCam->GetCount())
        return {};
    char tip[64];
    if (m_kind == Position) {
        // The first point stays at (0, 0); the last keeps the length as its input.
        if (index == 0)
            return "(0, 0)";
        double input = m_pCam->GetLength();
        // An inner point stays one count away from its neighbours, which keeps the inputs rising:
        // between 100 and 200 a pointer at 250.3 gives 199. The neighbours must be at least 2
        // apart for the bounds to be in order.
        if (index < m_pCam->GetCount() - 1)
            input = std::clamp(Round(value.x()), m_pCam->GetInput(index - 1) + 1, m_pCam->GetInput(index + 1) - 1);
        const double position = Round(value.y());
        m_pCam->SetPoint(index, input, position);
        std::snprintf(tip, sizeof tip, "(%d, %d)", static_cast<int>(input), static_cast<int>(position));
        return tip;
    }
    if (m_kind == Velocity && !m_pCam->IsLinear()) {
        // Only the height of the pointer counts. The value is stored unrounded while the tip shows
        // two decimals, so 1.237 reads 1.24.
        m_pCam->SetVelocity(index, value.y());
        std::snprintf(tip, sizeof tip, "(%d, %.2f)", static_cast<int>(m_pCam->GetInput(index)), value.y());
        Redraw();
        return tip;
    }
    return {};
}

void TzCamPlotView::EndDrag()
{
    if (!m_pCam)
        return;
    m_pCam->ComputeCurves();
    // Sent after the computing, because the plots answer by redrawing from the cam's data and
    // would otherwise show the old curves.
    m_pCam->SendHint(TzCamProfile::CurvesChanged, 0);
}

void TzCamPlotView::mousePressEvent(QMouseEvent* event)
{
    // -1 stands for no drag; clearing both fields first keeps a press that misses from continuing
    // an earlier drag.
    m_dragging = -1;
    m_dragged = false;
    if (event->button() == Qt::LeftButton && Editable() && m_kind != Accel) {
        m_dragging = PointAt(event->position().toPoint());
        if (m_dragging >= 0) {
            // The viewport takes the mouse events of a scroll area: the grab is its own, or
            // the moves and the release would go to a widget that drops them.
            viewport()->grabMouse();
            event->accept();
            return;
        }
    }
    QChartView::mousePressEvent(event);
}

void TzCamPlotView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging < 0) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    const std::string tip = DragTo(m_dragging, ValueAt(event->position().toPoint()));
    if (!tip.empty()) {
        // A press and release without a move leaves this false, and no curves are computed for it.
        m_dragged = true;
        QToolTip::showText(event->globalPosition().toPoint(), QString::fromStdString(tip), this);
    }
    event->accept();
}

void TzCamPlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging >= 0) {
        // Copied first, because EndPointerDrag clears the field. The mouse is let go before the
        // computing starts.
        const bool dragged = m_dragged;
        EndPointerDrag();
        if (dragged)
            EndDrag();
    }
    QChartView::mouseReleaseEvent(event);
}

void TzCamPlotView::EndPointerDrag()
{
    // Releases the mouse only while the viewport holds it, so a grab by another widget stays.
    if (viewport()->mouseGrabber() == viewport())
        viewport()->releaseMouse();
    QToolTip::hideText();
    m_dragging = -1;
    m_dragged = false;
}

QMenu* TzCamPlotView::BuildMenu(const QPointF& value, int pointUnder)
{
    if (m_kind != Position || !Editable())
        return nullptr;
    const double master = Round(value.x());
    // The first and last inputs are excluded after rounding: a click at 0.4 rounds to 0 and gets
    // no menu. Written as a negation, the test also refuses a value that is not a number.
    if (!(master > 0 && master < m_pCam->GetLength()))
        return nullptr;
    m_menuValue = value;
    m_menuPoint = pointUnder;
    m_hasMenu = true;
    auto* menu = new QMenu(this);
    const struct {
        unsigned command;
        const char* text;
        const char* tip;
    } entries[] = {
        {kAddPoint, "Add Point", "Add a point under the cursor"},
        {kDeletePoint, "Delete Point", "Delete the point under the cursor"},
        {kDwell, "Dwell Segment", "Set the segment under the cursor to have zero velocity"},
        {kConstantVelocity, "Constant Velocity Segment", "Set the segment under the cursor to have a constant velocity"},
    };
    for (const auto& entry : entries) {
        QAction* action = menu->addAction(entry.text);
        action->setStatusTip(entry.tip);
        action->setEnabled(MenuEntryEnabled(entry.command));
        action->setData(entry.command);
    }
    return menu;
}

// False until BuildMenu has stored a click. With five points, indexes 1 to 3 can be deleted; -1, a
// click beside the markers, cannot.
bool TzCamPlotView::MenuEntryEnabled(unsigned command) const
{
    if (!m_hasMenu || !Editable())
        return false;
    switch (command) {
    case kAddPoint:
    case kDwell: return true;
    // Neither the first point nor the last can go.
    case kDeletePoint: return m_menuPoint > 0 && m_menuPoint < m_pCam->GetCount() - 1;
    case kConstantVelocity: return !m_pCam->IsLinear();
    default: return false;
    }
}

bool TzCamPlotView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId != kAddPoint && commandId != kDeletePoint && commandId != kDwell && commandId != kConstantVelocity)
        return false;
    // With a ui the call only reports whether the entry is enabled; without one it runs the
    // command, after the same test.
    if (ui)
        ui->Enable(MenuEntryEnabled(commandId));
    else if (MenuEntryEnabled(commandId))
        RunMenuCommand(commandId, m_menuValue, m_menuPoint);
    // The id belongs to this view, so it counts as handled even when disabled.
    return true;
}

void TzCamPlotView::RunMenuCommand(unsigned command, const QPointF& value, int pointUnder)
{
    if (!Editable())
        return;
    const double master = Round(value.x());
    switch (command) {
    // A new point lands on whole counts in both directions: a click at (120.4, 55.6) inserts (120,
    // 56).
    case kAddPoint: m_pCam->InsertPoint(master, Round(value.y())); break;
    case kDeletePoint: m_pCam->DeletePoint(pointUnder); break;
    case kDwell: m_pCam->MakeDwell(master); break;
    case kConstantVelocity: m_pCam->MakeConstantVelocity(master); break;
    default: break;
    }
}

void TzCamPlotView::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu asked for from the keyboard has no point under the cursor and goes to the base.
    if (event->reason() != QContextMenuEvent::Mouse) {
        QChartView::contextMenuEvent(event);
        return;
    }
    const QPointF value = ValueAt(event->pos());
    const int under = PointAt(event->pos());
    QMenu* menu = BuildMenu(value, under);
    if (!menu)
        return;
    // Waits until the menu closes and gives null when nothing was chosen.
    QAction* chosen = menu->exec(event->globalPos());
    if (chosen)
        OnCmdMsg(chosen->data().toUInt(), nullptr);
    // Deleted last, because the menu owns the chosen action whose id is read above.
    delete menu;
}
