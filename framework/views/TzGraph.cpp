#include "framework/views/TzGraph.h"

#include "framework/views/TzGraphDisplay.h"

#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
// Most time divisions on the axis; a finer division falls back to ten.
constexpr double kMaxDivisions = 100.0;
// The time labels' top below the plot area, past the axis's tick marks.
constexpr int kTimeLabelGap = 4;
} // namespace

TzGraph::TzGraph() : m_axisX(new QValueAxis)
{
    legend()->hide();
    setBackgroundBrush(Qt::white);
    setPlotAreaBackgroundVisible(false);
    setAnimationOptions(QChart::NoAnimation);
    // The labels are painted by DrawTimeLabels: laid out by the axis they would move the plot
    // area's edges with every other step, and be cut short where it deems them too wide.
    m_axisX->setLabelsVisible(false);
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

std::string TzGraph::TimeLabelText(double time)
{
    return QString::asprintf(" %g ms ", time).toStdString();
}

void TzGraph::UpdateTimeTicks()
{
    if (m_timeDivision <= 0)
        return;
    const double minimum = m_axisX->min();
    const double maximum = m_axisX->max();
    // Every division has its grid line; a label goes on every k-th one, as often as the
    // widest label leaves room for at the plot area's width. The labels take no part in the
    // plot area's layout, so the step chosen here leaves the width it was chosen from.
    const QFontMetrics metrics(m_axisX->labelsFont());
    const double divisions = (maximum - minimum) / m_timeDivision;
    int label = 0;
    for (int k = 0; k <= static_cast<int>(kMaxDivisions) && k <= divisions + 1e-9; ++k)
        label = std::max(label, metrics.horizontalAdvance(QString::fromStdString(TimeLabelText(minimum + k * m_timeDivision))));
    label += metrics.horizontalAdvance(QStringLiteral("0"));
    // The last label stands half beyond the plot area's right edge: a margin from the texts
    // alone, never from the step.
    const int right = std::max(20, label / 2 + 4);
    if (right != m_rightMargin) {
        m_rightMargin = right;
        LayoutPlotArea();
    }
    const double perDivision = std::max(1.0, plotArea().width()) / std::max(1.0, divisions);
    m_labelEvery = std::max(1, static_cast<int>(std::ceil(label / perDivision)));
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(minimum);
    m_axisX->setTickInterval(m_timeDivision * m_labelEvery);
    m_axisX->setMinorTickCount(m_labelEvery - 1);
    m_axisX->setMinorGridLineVisible(m_labelEvery > 1);
    m_axisX->setMinorGridLinePen(m_axisX->gridLinePen());
}

void TzGraph::DrawTimeLabels(QPainter* painter, const QRectF& plot)
{
    m_paintedTime.clear();
    const double minimum = m_axisX->min();
    const double maximum = m_axisX->max();
    const double step = m_timeDivision * m_labelEvery;
    if (step <= 0 || maximum <= minimum || plot.width() <= 0)
        return;
    painter->save();
    painter->setFont(m_axisX->labelsFont());
    painter->setPen(m_axisX->labelsBrush().color());
    const QFontMetrics metrics(painter->font());
    for (int k = 0; k <= static_cast<int>(kMaxDivisions); ++k) {
        const double time = minimum + k * step;
        if (time > maximum + step * 1e-9)
            break;
        const std::string text = TimeLabelText(time);
        const QString shown = QString::fromStdString(text);
        const double x = plot.left() + (time - minimum) / (maximum - minimum) * plot.width();
        const int width = metrics.horizontalAdvance(shown);
        const QRectF box(x - width / 2.0, plot.bottom() + kTimeLabelGap, width, metrics.height());
        painter->drawText(box, Qt::AlignCenter | Qt::TextDontClip, shown);
        m_paintedTime.push_back({text, box});
    }
    painter->restore();
}

void TzGraph::LayoutPlotArea()
{
    // The chart's own layout places the plot area inside these margins, so it follows every
    // size of the chart; the value labels are painted in the bar at the left, the time
    // labels in the room below.
    layout()->setContentsMargins(0, 0, 0, 0);
    const int below = kTimeLabelGap + QFontMetrics(m_axisX->labelsFont()).height() + 4;
    setMargins(QMargins(m_barWidth, 15, m_rightMargin, below));
}
