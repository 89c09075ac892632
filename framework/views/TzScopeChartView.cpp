/*
 * Gives the chart control the pane's whole area on each resize and schedules its repaint through
 * update().
 */
#include "framework/views/TzScopeChartView.h"

#include "framework/views/TzGraphControl.h"

#include <QResizeEvent>

TzScopeChartView::TzScopeChartView(QWidget* parent) : QWidget(parent), m_control(new TzGraphControl(this)) {}

void TzScopeChartView::resizeEvent(QResizeEvent* event)
{
    m_control->setGeometry(0, 0, event->size().width(), event->size().height());
    m_control->update();
    QWidget::resizeEvent(event);
}
