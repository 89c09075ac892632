/*
 * Keeps the grid as large as the pane and carries the keyboard focus across a deactivation:
 * SaveFocusControl records it and OnActivateView gives it back.
 */
#include "framework/views/TzPropsView.h"

#include "framework/views/TzPropertiesGrid.h"

#include <QApplication>
#include <QResizeEvent>

TzPropsView::TzPropsView(QWidget* parent) : QWidget(parent), m_grid(new TzPropertiesGrid(this)) {}

void TzPropsView::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    if (!isMinimized())
        m_grid->setGeometry(0, 0, size.width(), size.height());
    m_grid->SetCollapsed(size.width() <= 0 || size.height() <= 0);
    QWidget::resizeEvent(event);
}

void TzPropsView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        SaveFocusControl();
    QWidget::changeEvent(event);
}

int TzPropsView::SaveFocusControl()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return 0;
    // The grid stands for whatever is focused inside it, so a cell editor that is later destroyed
    // does not lose the saved focus.
    m_savedFocus = m_grid->isAncestorOf(focus) ? m_grid : focus;
    return 1;
}

void TzPropsView::OnActivateView(bool active)
{
    m_grid->SetViewInactive(!active);
    if (active && m_savedFocus)
        m_savedFocus->setFocus();
}
