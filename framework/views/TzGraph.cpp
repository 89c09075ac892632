#include "framework/views/TzGraph.h"

#include "framework/views/TzGraphDisplay.h"

#include <QGraphicsSceneResizeEvent>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace {
// Most time divisions labelled; a finer division falls back to ten.
constexpr double kMaxDivisions = 100.0;
} // namespace

TzGraph::TzGraph() : m_axisX(new QValueAxis)
{
    legend()->hide();
    setBackgroundBrush(Qt::white);
    setPlotAreaBackgroundVisible(false);
    setAnimationOptions(QChart::NoAnimation);
    m_axisX->setLabelFormat(QStringLiteral(" %g ms "));
    m_axisX->setMinorGridLineVisible(false);
    QFont labels = m_axisX->labelsFont();
    labels.setPixelSize(10);
    m_axisX->setLabelsFont(labels);
    addAxis(m_axisX, Qt::AlignBottom);
    LayoutPlotArea();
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
    m_axisX->setRange(minimum, maximum);
    if (std::isfinite(division) && division > 0 && (maximum - minimum) / division <= kMaxDivisions) {
        m_axisX->setTickType(QValueAxis::TicksDynamic);
        m_axisX->setTickAnchor(minimum);
        m_axisX->setTickInterval(division);
    } else {
        m_axisX->setTickType(QValueAxis::TicksFixed);
        m_axisX->setTickCount(11);
    }
}

void TzGraph::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QChart::resizeEvent(event);
    LayoutPlotArea();
}

void TzGraph::LayoutPlotArea()
{
    const QSizeF area = size();
    const double width = std::max(1.0, area.width() - m_barWidth - 20.0);
    const double height = std::max(1.0, area.height() - 50.0);
    setPlotArea(QRectF(m_barWidth, 15.0, width, height));
}
