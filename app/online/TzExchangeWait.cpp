#include "app/online/TzExchangeWait.h"

#include "comm/CommTrace.h"
#include "comm/TzCommError.h"
#include "comm/WaitHook.h"
#include "framework/model/TzIdleController.h"
#include "framework/views/TzLiveWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <utility>

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// What stays from the first wait of an exchange until the program is back in one of its
// event loops, outside every wait: the busy cursor, and a request to quit that came
// meanwhile (quitting closes every window, which must not happen inside an exchange).
// The first timer event dispatched outside a wait marks the return: timers run only from
// an event loop, never from code between two exchanges.
class AfterExchange : public QObject {
public:
    ~AfterExchange() override
    {
        if (m_busy) {
            qApp->removeEventFilter(this);
            QApplication::restoreOverrideCursor();
        }
    }
    void Begin()
    {
        if (m_busy)
            return;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_busy = true;
        qApp->installEventFilter(this);
    }
    void Quit() { m_quit = true; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && !tzcomm::InsideWaitHook())
            End();
        return false;
    }

private:
    void End()
    {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
        m_busy = false;
        if (std::exchange(m_quit, false))
            QCoreApplication::quit();
    }

    bool m_busy = false;
    bool m_quit = false;
};

// Refuses input to every window but the live ones while the hook runs.
class InputGate : public QObject {
public:
    explicit InputGate(AfterExchange& after) : m_after(after) {}

    // The modal window open when the wait began: a box opened since (by a live window)
    // takes input, that one does not.
    void Open(QWidget* modalBefore)
    {
        m_modalBefore = modalBefore;
        qApp->installEventFilter(this);
    }
    void Close() { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == qApp) {
            m_after.Quit();
            return true;
        }
        if (!IsUserInput(event->type()))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && Admits(widget))
            return false;
        // Events of a platform window reach its widgets next, and are judged there; a
        // shortcut goes to its action, which no live window has.
        if (!widget && event->type() != QEvent::Shortcut)
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();  // taken here, so no shortcut fires from the key either
        else
            event->ignore();
        return true;
    }

private:
    bool Admits(QWidget* widget) const
    {
        if (TzLiveWindow::IsLive(widget))
            return true;
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != m_modalBefore && widget->window() == modal;
    }

    AfterExchange& m_after;
    QPointer<QWidget> m_modalBefore;
};

AfterExchange* s_after = nullptr;
InputGate* s_gate = nullptr;

// The gate open for the life of the guard, also when an event handler throws.
class GateOpen {
public:
    explicit GateOpen(InputGate& gate) : m_gate(gate) { m_gate.Open(QApplication::activeModalWidget()); }
    ~GateOpen() { m_gate.Close(); }
    GateOpen(const GateOpen&) = delete;
    GateOpen& operator=(const GateOpen&) = delete;

private:
    InputGate& m_gate;
};

} // namespace

void TzExchangeWait::Install()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || s_gate)
        return;
    s_after = new AfterExchange;
    s_gate = new InputGate(*s_after);
    tzcomm::SetWaitHook(&TzExchangeWait::Pump);
}

void TzExchangeWait::Remove()
{
    if (tzcomm::GetWaitHook() == &TzExchangeWait::Pump)
        tzcomm::SetWaitHook(nullptr);
    delete s_gate;
    delete s_after;  // a quit asked meanwhile has no loop left to end
    s_gate = nullptr;
    s_after = nullptr;
}

void TzExchangeWait::Pump()
{
    // Only the user-interface thread pumps its events and touches its widgets; a wait of
    // a worker's exchange (the Solt jog) passes here untouched.
    if (!s_gate || !qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    s_after->Begin();
    TzIdleController::Hold idle;
    GateOpen gate(*s_gate);
    try {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } catch (const TzCommError& refused) {
        // Something run meanwhile tried an exchange of its own; the one under way goes on.
        CommTrace::Write("Refused during an exchange: %s\n", refused.GetMessage().c_str());
    }
}
