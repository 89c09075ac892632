#include "framework/views/TzGraphControl.h"

#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphDisplay.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

TzGraphControl::TzGraphControl(QWidget* parent) : QChartView(parent), m_graph(new TzGraph)
{
    // The view starts with a chart of its own, which it gives up, not deletes, for ours.
    QChart* initial = chart();
    setChart(m_graph);
    if (initial != m_graph)
        delete initial;
    setRenderHint(QPainter::Antialiasing, false);
    setFrameShape(QFrame::NoFrame);
    m_graph->AddComponent(new TzGraphDisplay);
    // The value labels are painted over the scene, not as its items: a view that repaints
    // only what changed in the scene leaves them where an earlier paint drew them when the
    // plot area moves (a longer range widens the axes, a label widens the bar), beside those
    // at the new edge. Every change repaints the whole chart.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}

TzGraphControl::~TzGraphControl() = default;

void TzGraphControl::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    const QRectF plot = m_graph->mapRectToScene(m_graph->plotArea());
    // First pass: all displays share one plot area, which moves right when a label needs
    // more room; the labels wait for the paint of the moved area.
    const QFontMetrics metrics(painter->font());
    int needed = 0;
    for (int i = 0; i < m_graph->GetComponentCount(); ++i)
        needed = std::max(needed, m_graph->GetComponent(i)->LabelWidth(metrics, plot));
    if (needed > m_graph->GetBarWidth()) {
        m_graph->SetBarWidth(needed);
        viewport()->update();
        return;
    }
    // Second pass: the labels.
    for (int i = 0; i < m_graph->GetComponentCount(); ++i)
        m_graph->GetComponent(i)->DrawScatterLabels(painter, plot);
    m_graph->DrawTimeLabels(painter, plot);
}
