/*
 * Keeps the grid as large as its pane, and marks it collapsed at zero width or height so that it
 * passes the focus on.
 */
#include "framework/views/TzServicesView.h"

#include "framework/views/TzServicesGrid.h"

#include <QResizeEvent>

TzServicesView::TzServicesView(QWidget* parent) : QWidget(parent), m_pGrid(new TzServicesGrid(this)) {}

void TzServicesView::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    m_pGrid->setGeometry(0, 0, size.width(), size.height());
    m_pGrid->SetCollapsed(size.width() <= 0 || size.height() <= 0);
    QWidget::resizeEvent(event);
}
