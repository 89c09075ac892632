#include "framework/views/TzLiveWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace {

constexpr char kProperty[] = "tzLiveDuringExchange";
constexpr char kStopProperty[] = "tzStopDuringExchange";
constexpr char kCloseProperty[] = "tzClosesDuringExchange";

// What a control says of its input, held by the control as a child.
class StopJudge : public QObject {
public:
    StopJudge(QWidget* control, TzLiveWindow::StopInput gives) : QObject(control), m_gives(std::move(gives)) {}
    bool Gives(const QWidget& receiver, const QEvent& event) const { return m_gives && m_gives(receiver, event); }

private:
    TzLiveWindow::StopInput m_gives;
};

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

void TzLiveWindow::MarkStopInput(QWidget* control, StopInput gives)
{
    if (control)
        new StopJudge(control, std::move(gives));
}

bool TzLiveWindow::GivesStop(const QWidget* receiver, const QEvent& event)
{
    if (!receiver)
        return false;
    if (receiver->property(kStopProperty).toBool())
        return true;
    for (const QWidget* up = receiver; up; up = up->isWindow() ? nullptr : up->parentWidget())
        for (const QObject* child : up->children())
            if (const auto* judge = dynamic_cast<const StopJudge*>(child); judge && judge->Gives(*receiver, event))
                return true;
    return false;
}

void TzLiveWindow::MarkClosesAtOnce(QWidget* window)
{
    if (window)
        window->setProperty(kCloseProperty, true);
}

bool TzLiveWindow::ClosesAtOnce(const QWidget* widget)
{
    // A window of the workbook closes its view with it.
    for (const QWidget* up = widget; up; up = up->isWindow() ? nullptr : up->parentWidget())
        if (up->property(kCloseProperty).toBool())
            return true;
    return false;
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
