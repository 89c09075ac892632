#include "framework/views/TzServicesView.h"

#include "framework/views/TzServicesGrid.h"

#include <QAbstractButton>
#include <QResizeEvent>

TzServicesView::TzServicesView(QWidget* parent) : QWidget(parent), m_pGrid(new TzServicesGrid(this)) {}

void TzServicesView::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    m_pGrid->setGeometry(0, 0, size.width(), size.height());
    const bool collapsed = size.width() <= 0 || size.height() <= 0;
    m_pGrid->SetCollapsed(collapsed);
    if (m_pShowButton)
        m_pShowButton->setChecked(!collapsed);
    QWidget::resizeEvent(event);
}
