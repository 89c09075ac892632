/*
 * Draws one channel of the chart as a line series with its own hidden-label value axis, on the
 * time axis it shares with the graph's other displays. Attach joins series and axis to the graph;
 * ranges and data can then change at will. The value labels are painted by hand in two steps:
 * LabelWidth tells the view how wide the bar must be, and DrawScatterLabels paints once it is wide
 * enough. Both take their labels from ShownLabels, so what is measured is what is drawn.
 */
#include "framework/views/TzGraphDisplay.h"

#include "framework/views/TzGraph.h"
#include "framework/views/TzOscilloscopeScale.h"
#include "framework/views/TzSwatchButton.h"

#include <QFontMetrics>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

TzGraphDisplay::TzGraphDisplay() : m_series(new QLineSeries), m_axisY(new QValueAxis) {}

TzGraphDisplay::~TzGraphDisplay()
{
    // Removing them from the chart hands their ownership back, so the deletes below free each one
    // once.
    if (m_pGraph) {
        m_pGraph->removeSeries(m_series);
        m_pGraph->removeAxis(m_axisY);
    }
    delete m_series;
    delete m_axisY;
}

void TzGraphDisplay::Attach(TzGraph* graph, bool showGrid)
{
    m_pGraph = graph;
    graph->addSeries(m_series);
    graph->addAxis(m_axisY, Qt::AlignLeft);
    // A series can attach only to axes of the chart it is in, so this follows addSeries and
    // addAxis.
    m_series->attachAxis(graph->GetAxisX());
    m_series->attachAxis(m_axisY);
    m_axisY->setLabelsVisible(false);
    m_axisY->setLineVisible(false);
    m_axisY->setTickCount(5);
    m_axisY->setGridLineVisible(showGrid);
    m_axisY->setMinorGridLineVisible(false);
    m_axisY->setVisible(showGrid);
    QPen pen(m_color);
    pen.setWidth(2);
    m_series->setPen(pen);
}

void TzGraphDisplay::SetTimeBetweenDivisions(double time)
{
    m_timeBetweenDivisions = time;
    // Without a graph the value is only kept, and goes out with the next SetRangeX after Attach.
    if (m_pGraph)
        m_pGraph->SetTimeAxis(m_minX, m_maxX, m_timeBetweenDivisions);
}

void TzGraphDisplay::SetData(const QList<QPointF>& points, const QColor& color)
{
    m_color = color;
    QPen pen(color);
    pen.setWidth(2);
    m_series->setPen(pen);
    m_series->replace(points);
}

void TzGraphDisplay::ClearData()
{
    m_series->clear();
}

int TzGraphDisplay::GetDataCount() const
{
    return static_cast<int>(m_series->count());
}

void TzGraphDisplay::SetRangeX(double minimum, double maximum)
{
    m_minX = minimum;
    m_maxX = maximum;
    if (m_pGraph)
        m_pGraph->SetTimeAxis(m_minX, m_maxX, m_timeBetweenDivisions);
}

void TzGraphDisplay::SetRangeY(double minimum, double maximum)
{
    m_minY = minimum;
    m_maxY = maximum;
    // An empty or reversed range is stored but leaves the axis as it was; ShownLabels then yields
    // no labels.
    if (std::isfinite(minimum) && std::isfinite(maximum) && maximum > minimum)
        m_axisY->setRange(minimum, maximum);
}

QColor TzGraphDisplay::GetLabelColor() const
{
    return m_pLabelColor ? m_pLabelColor->GetColor() : m_color;
}

std::vector<TzGraphDisplay::ShownLabel> TzGraphDisplay::ShownLabels(const QFontMetrics& metrics,
                                                                    const QRectF& plotArea, int& width) const
{
    constexpr double kEpsilon = 2.220446e-16;
    std::vector<ShownLabel> shown;
    width = 0;
    if (std::fabs(m_maxX - m_minX) <= kEpsilon && std::fabs(m_maxY - m_minY) <= kEpsilon)
        return shown;
    if (m_series->count() == 0 || m_maxY <= m_minY)
        return shown;
    TzOscilloscopeScale scale;
    scale.SetChannel(m_channel);
    scale.SetYLabels(m_yLabels);
    int widest = 0;
    for (const auto& label : scale.CreateLabels(m_minY, m_maxY, plotArea.height(), metrics.height())) {
        if (label.text.empty())
            continue;
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(label.text)));
        shown.push_back({label.value, label.text});
    }
    // The 10 pixels cover the gaps around the text: a 40 pixel label asks for a bar of 50, and its
    // box runs from 46 to 4 pixels left of the plot area.
    if (!shown.empty())
        width = widest + 10;
    return shown;
}

int TzGraphDisplay::LabelWidth(const QFontMetrics& metrics, const QRectF& plotArea) const
{
    int width = 0;
    ShownLabels(metrics, plotArea, width);
    return width;
}

int TzGraphDisplay::DrawScatterLabels(QPainter* painter, const QRectF& plotArea) const
{
    const QFontMetrics metrics(painter->font());
    int width = 0;
    const std::vector<ShownLabel> labels = ShownLabels(metrics, plotArea, width);
    // Cleared before the early return, so a paint without labels leaves no old texts behind.
    m_painted.clear();
    if (labels.empty())
        return width;
    painter->save();
    painter->setPen(GetLabelColor());
    for (const ShownLabel& label : labels) {
        m_painted.push_back(label.text);
        const QString text = QString::fromStdString(label.text);
        // In a range of -10 to 10 the value 5 has share 0.75, which is 150 pixels above the bottom
        // of a plot 200 high.
        const double share = (label.value - m_minY) / (m_maxY - m_minY);
        const double y = plotArea.bottom() - share * plotArea.height();
        const int textWidth = metrics.horizontalAdvance(text);
        const QRectF box(plotArea.left() - textWidth - 6, y - metrics.height() / 2.0, textWidth + 2, metrics.height());
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter->restore();
    if (m_pLabelColor)
        m_pLabelColor->update();
    return width;
}
