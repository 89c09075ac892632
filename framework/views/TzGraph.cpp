#include "framework/views/TzGraph.h"

#include "framework/views/TzGraphDisplay.h"

#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace {
// Most time divisions on the axis; a finer division falls back to ten.
constexpr double kMaxDivisions = 100.0;
} // namespace

TzGraph::TzGraph() : m_axisX(new QValueAxis)
{
    legend()->hide();
    setBackgroundBrush(Qt::white);
    setPlotAreaBackgroundVisible(false);
    setAnimationOptions(QChart::NoAnimation);
    m_axisX->setLabelFormat(QStringLiteral("%g ms"));
    m_axisX->setMinorGridLineVisible(false);
    QFont labels = m_axisX->labelsFont();
    labels.setPixelSize(10);
    m_axisX->setLabelsFont(labels);
    addAxis(m_axisX, Qt::AlignBottom);
    LayoutPlotArea();
    connect(this, &QChart::plotAreaChanged, this, [this] { UpdateTimeTicks(); });
    SetTimeAxis(0, 1, 0.25);
}

TzGraph::~TzGraph()
{
    m_components.clear();
}

void TzGraph::SetBarWidth(int width)
{
    m_barWidth = width;
    LayoutPlotArea();
}

void TzGraph::AddComponent(TzGraphDisplay* display)
{
    display->Attach(this, m_components.empty());
    m_components.emplace_back(display);
}

TzGraphDisplay* TzGraph::GetComponent(int index) const
{
    if (index < 0 || index >= GetComponentCount())
        return nullptr;
    return m_components[static_cast<std::size_t>(index)].get();
}

void TzGraph::RemoveComponent(int index)
{
    if (index < 0 || index >= GetComponentCount())
        return;
    m_components.erase(m_components.begin() + index);
}

void TzGraph::KillData()
{
    for (auto& display : m_components)
        display->ClearData();
}

void TzGraph::SetTimeAxis(double minimum, double maximum, double division)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || maximum <= minimum)
        return;
    // The axis lays out its ticks at once when its range changes: with the old, finer
    // interval a much longer range would first build thousands of grid lines.
    if (m_axisX->tickInterval() < (maximum - minimum) / 10.0)
        m_axisX->setTickInterval((maximum - minimum) / 10.0);
    m_axisX->setRange(minimum, maximum);
    // A finer division than the axis can show falls back to ten.
    if (!std::isfinite(division) || division <= 0 || (maximum - minimum) / division > kMaxDivisions)
        division = (maximum - minimum) / 10.0;
    m_timeDivision = division;
    UpdateTimeTicks();
}

void TzGraph::UpdateTimeTicks()
{
    if (m_timeDivision <= 0)
        return;
    const double minimum = m_axisX->min();
    const double maximum = m_axisX->max();
    // Every division has its grid line; a label goes on every k-th one, as often as the
    // widest label leaves room for at the plot area's width.
    const QFontMetrics metrics(m_axisX->labelsFont());
    const double divisions = (maximum - minimum) / m_timeDivision;
    int label = 0;
    for (int k = 0; k <= static_cast<int>(kMaxDivisions) && k <= divisions + 1e-9; ++k)
        label = std::max(label, metrics.horizontalAdvance(QString::asprintf("%g ms", minimum + k * m_timeDivision)));
    label += metrics.horizontalAdvance(QStringLiteral("00"));
    // The last label stands half beyond the plot area's right edge.
    const int right = std::max(20, label / 2 + 4);
    if (right != m_rightMargin) {
        m_rightMargin = right;
        LayoutPlotArea();
    }
    const double perDivision = std::max(1.0, plotArea().width()) / std::max(1.0, divisions);
    const int every = std::max(1, static_cast<int>(std::ceil(label / perDivision)));
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(minimum);
    m_axisX->setTickInterval(m_timeDivision * every);
    m_axisX->setMinorTickCount(every - 1);
    m_axisX->setMinorGridLineVisible(every > 1);
    m_axisX->setMinorGridLinePen(m_axisX->gridLinePen());
}

void TzGraph::LayoutPlotArea()
{
    // The chart's own layout places the plot area inside these margins and below it the
    // time labels, so they follow every size of the chart; the value labels are painted
    // in the bar at the left.
    layout()->setContentsMargins(0, 0, 0, 0);
    setMargins(QMargins(m_barWidth, 15, m_rightMargin, 4));
}
