#include "app/shell/TzChildFrame.h"

#include <QMouseEvent>
#include <QStyle>

TzChildFrame::TzChildFrame(QWidget* parent) : QMdiSubWindow(parent)
{
    setWindowFlags(PreCreateWindow(windowFlags()));
}

Qt::WindowFlags TzChildFrame::PreCreateWindow(Qt::WindowFlags requested)
{
    Qt::WindowFlags flags = requested | Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!(requested & Qt::CustomizeWindowHint))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    flags &= ~Qt::WindowMaximizeButtonHint;
    flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

bool TzChildFrame::IsOnBorder(const QPoint& position) const
{
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const QRect inner = rect().adjusted(border, border, -border, -border);
    return !inner.contains(position);
}

void TzChildFrame::mousePressEvent(QMouseEvent* event)
{
    if (IsOnBorder(event->position().toPoint())) {
        event->accept();
        return;
    }
    QMdiSubWindow::mousePressEvent(event);
}

void TzChildFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) && IsOnBorder(event->position().toPoint())) {
        unsetCursor();
        event->accept();
        return;
    }
    QMdiSubWindow::mouseMoveEvent(event);
}
