#include "framework/views/TzLiveWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kProperty[] = "tzLiveDuringExchange";
constexpr char kStopProperty[] = "tzStopDuringExchange";
constexpr char kCloseProperty[] = "tzClosesDuringExchange";

} // namespace

void TzLiveWindow::Mark(QWidget* window)
{
    if (window)
        window->setProperty(kProperty, true);
}

void TzLiveWindow::MarkStop(QWidget* control)
{
    if (control)
        control->setProperty(kStopProperty, true);
}

void TzLiveWindow::MarkClosesAtOnce(QWidget* window)
{
    if (window)
        window->setProperty(kCloseProperty, true);
}

bool TzLiveWindow::ClosesAtOnce(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    return window && window->property(kCloseProperty).toBool();
}

bool TzLiveWindow::IsLive(const QWidget* widget)
{
    if (widget && widget->property(kStopProperty).toBool())
        return true;
    const QWidget* window = widget ? widget->window() : nullptr;
    return window && window->property(kProperty).toBool();
}

void TzLiveWindow::Show(QWidget* window)
{
    if (!window)
        return;
    Mark(window);
    // A box waiting for its answer; a dialog that started the operation is not asking, and
    // the window shows over it.
    QWidget* asking = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Without a window manager the window shown last is on top and the one activated last has
    // the keyboard: the question keeps both.
    window->setAttribute(Qt::WA_ShowWithoutActivating, asking != nullptr);
    window->show();
    if (asking) {
        asking->raise();
        asking->activateWindow();
    }
}
