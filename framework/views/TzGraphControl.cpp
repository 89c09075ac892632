#include "framework/views/TzGraphControl.h"

#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphDisplay.h"

#include <QPainter>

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
}

TzGraphControl::~TzGraphControl() = default;

void TzGraphControl::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    const QRectF plot = m_graph->mapRectToScene(m_graph->plotArea());
    int needed = 0;
    for (int i = 0; i < m_graph->GetComponentCount(); ++i)
        needed = std::max(needed, m_graph->GetComponent(i)->DrawScatterLabels(painter, plot));
    // All displays share one plot area: it moves right when a label needs more room.
    if (needed > m_graph->GetBarWidth()) {
        m_graph->SetBarWidth(needed);
        viewport()->update();
    }
}
