#include "app/online/TzExchangeWait.h"

#include "comm/CommTrace.h"
#include "comm/TzCommError.h"
#include "comm/WaitHook.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzIdleController.h"
#include "framework/views/TzLiveWindow.h"

#include <QApplication>
#include <QBasicTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>
#include <utility>

namespace {

// What is refused outside the live windows, not kept: a close asked by the code (its caller
// learns at once that the window stays) and a drag, whose data belongs to the moment of the
// drop. A close the window system asks for (the user's close box) is kept as a request.
bool IsRefused(QEvent::Type type)
{
    switch (type) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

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
        return true;
    default:
        return IsRefused(type);
    }
}

// The widget an event for `watched` acts on: the widget itself, the top-level widget of a
// window, or the widget a shortcut or an action belongs to.
QWidget* WidgetOf(QObject* watched)
{
    if (auto* widget = qobject_cast<QWidget*>(watched))
        return widget;
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
        return nullptr;
    }
    for (QObject* up = watched ? watched->parent() : nullptr; up; up = up->parent())
        if (auto* widget = qobject_cast<QWidget*>(up))
            return widget;
    return nullptr;
}

// What stays from the first wait of an exchange until the program is back in one of its
// event loops, outside every wait: the busy cursor, the user's input kept meanwhile, and
// a request to quit that came meanwhile (quitting closes every window, which must not
// happen inside an exchange). The first timer event dispatched outside a wait marks the
// return (timers run only from an event loop, never from code between two exchanges; a
// timer of its own makes sure one comes), and so does user input outside a wait, which
// then goes behind the input kept before it.
//
// The kept input is handled in the order it came, each event as the user gave it, to the
// window or widget it came to: a key goes to the widget that has the focus once it is
// handled, as it would have without the wait. Handling one may start an exchange, whose
// waits keep the input that comes then behind the rest, or open a box, whose event loop
// goes on with the rest.
class AfterExchange : public QObject {
public:
    ~AfterExchange() override
    {
        if (m_filtering)
            qApp->removeEventFilter(this);
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    void Begin()
    {
        if (m_busy)
            return;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_busy = true;
        m_watch.start(0, this);
        Filter(true);
    }
    void Quit() { m_quit = true; }

    // Keeps a copy of the event for after the exchange; the event itself is taken.
    void Keep(QObject* target, QEvent* event)
    {
        m_kept.push_back({target, std::unique_ptr<QEvent>(event->clone())});
        event->accept();
    }
    // Keeps the window system's request to close the widget for after the exchange.
    void KeepClose(QWidget* widget) { m_kept.push_back({widget, nullptr}); }
    bool HasKept() const { return !m_kept.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (tzcomm::InsideWaitHook())
            return false;
        if (event->type() == QEvent::Timer) {
            End();
            return false;
        }
        // The box the kept input waits for is answered: the input goes on.
        if (m_blockedBy && watched == m_blockedBy && event->type() == QEvent::Hide)
            m_watch.start(0, this);
        // Input of the user that came after what is kept goes behind it; input that the
        // handling of a kept event gives rise to (a window's event passed on to its widget)
        // is that event's own. While the kept input waits for a box, the box takes its own.
        const QEvent::Type type = event->type();
        if ((!IsUserInput(type) && type != QEvent::MouseMove) || m_handling != 0 || !HasKept() || m_blockedBy)
            return false;
        // The focus widget's answer about a key, and a close, come after the kept input.
        if (type == QEvent::ShortcutOverride || IsRefused(type)) {
            End();
            return false;
        }
        Keep(watched, event);
        End();
        return true;
    }
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != m_watch.timerId())
            QObject::timerEvent(event);
        else if (!m_busy)
            m_watch.stop();
    }

private:
    // Counts a kept event under way, also when its handler throws.
    class Handling {
    public:
        explicit Handling(int& count) : m_count(++count) {}
        ~Handling() { --m_count; }
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

    private:
        int& m_count;
    };
    struct Kept {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };

    void Filter(bool on)
    {
        if (on == m_filtering)
            return;
        m_filtering = on;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }
    void End()
    {
        if (m_busy) {
            m_busy = false;
            m_watch.stop();
            QApplication::restoreOverrideCursor();
        }
        HandleKept();
        if (!m_busy && m_kept.empty())
            Filter(false);
        if (!m_busy && std::exchange(m_quit, false))
            QCoreApplication::quit();
    }
    // Also from a box that a kept event opened: its event loop goes on with the rest.
    void HandleKept()
    {
        m_blockedBy = nullptr;
        while (!m_kept.empty() && !tzcomm::InsideWaitHook()) {
            if (!m_kept.front().target) {
                m_kept.pop_front();
                continue;
            }
            // A box that came since (the lost line's question) blocks the window: Qt would
            // drop the input there, so it waits, and what came after it, until the box is
            // answered.
            if ((m_blockedBy = BlockerOf(m_kept.front().target)))
                return;
            Kept next = std::move(m_kept.front());
            m_kept.pop_front();
            Handling handling(m_handling);
            if (!next.event) {
                if (auto* widget = qobject_cast<QWidget*>(next.target.data()); widget && widget->isVisible())
                    widget->close();
            } else if (next.event->type() == QEvent::KeyPress && next.event->spontaneous())
                PressKey(next.target, *static_cast<QKeyEvent*>(next.event.get()));
            else
                Deliver(next.target, next.event.get());
        }
    }
    // The modal box that blocks the input of the target's window; null when none does.
    static QWidget* BlockerOf(QObject* target)
    {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* widget = WidgetOf(target);
        QWidget* top = widget ? widget->window() : nullptr;
        if (!modal || !top || top == modal || modal->isAncestorOf(top))
            return nullptr;
        return modal;
    }
    // Straight to the application, as the window system delivered it: a sent event would
    // lose its mark of the user's own.
    static void Deliver(QObject* target, QEvent* event) { QCoreApplication::instance()->notify(target, event); }
    // A key of the window system goes its way now: the focus widget is asked whether it
    // takes the key itself, then the key goes to the widget with the focus after that
    // answer or, when the focus widget leaves it, is sent as a key the application looks
    // up among the shortcuts first. (A key sent to a widget, not the window system's, is
    // asked about by the application itself.)
    static void PressKey(const QPointer<QObject>& target, QKeyEvent& press)
    {
        const auto like = [&press](QEvent::Type type) {
            return QKeyEvent(type, press.key(), press.modifiers(), press.nativeScanCode(), press.nativeVirtualKey(),
                             press.nativeModifiers(), press.text(), press.isAutoRepeat(), press.count());
        };
        QKeyEvent question = like(QEvent::ShortcutOverride);
        question.setTimestamp(press.timestamp());
        QCoreApplication::sendEvent(target, &question);
        if (!target)
            return;
        if (question.isAccepted()) {
            Deliver(target, &press);
            return;
        }
        QKeyEvent sent = like(QEvent::KeyPress);
        sent.setTimestamp(press.timestamp());
        QCoreApplication::sendEvent(target, &sent);
    }

    bool m_busy = false;
    bool m_quit = false;
    bool m_filtering = false;
    int m_handling = 0;  // kept events being handled, one inside the other
    QPointer<QWidget> m_blockedBy;  // the box the kept input waits for
    QBasicTimer m_watch;
    std::deque<Kept> m_kept;
};

// Keeps the input of every window but the live ones while the hook runs, for after the
// exchange; refuses a close or a drag there.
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
        const QEvent::Type type = event->type();
        if (type == QEvent::Quit && watched == qApp) {
            m_after.Quit();
            return true;
        }
        // A move with a button held belongs to the press before it, and any move after kept
        // input goes behind it; a bare move only hovers.
        const bool move = type == QEvent::MouseMove &&
                          (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton || m_after.HasKept());
        if (!IsUserInput(type) && !move)
            return false;
        QWidget* widget = WidgetOf(watched);
        // The input of a widget's window goes on to one of its widgets: judged by that one.
        auto* window = qobject_cast<QWindow*>(watched);
        QWidget* receiver = window && widget ? ReceiverOf(*widget, *window, *event) : widget;
        if (receiver && Admits(receiver, *event)) {
            if (window)
                FollowPress(*event, false, receiver);
            return false;
        }
        // A window that is no widget's passes its events on to its widgets, judged there.
        if (!widget && type != QEvent::Shortcut)
            return false;
        // Whether the focus widget takes a key itself is asked when the key is handled, not
        // now: the answer may act (an open drop-down list takes the pick that Return or
        // Enter makes on that question). Taken here, the key comes on as a key, which is
        // kept.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (IsRefused(type)) {
            // A window's own close reaches its widget, which refuses it; the user's close box
            // closes the window once the exchange is over.
            if (!qobject_cast<QWidget*>(watched))
                return false;
            // A window whose close gives a stop closes at once (TzLiveWindow), asked by its
            // close box or by a stop given meanwhile (a tab's close button).
            if (type == QEvent::Close && TzLiveWindow::ClosesAtOnce(widget))
                return false;
            if (type == QEvent::Close && event->spontaneous())
                m_after.KeepClose(widget);
            event->ignore();
            return true;
        }
        if (window)
            FollowPress(*event, true, nullptr);
        m_after.Keep(watched, event);
        return true;
    }

private:
    // Which way the window's press went, for its release and moves; a release with no
    // button left ends it.
    void FollowPress(const QEvent& event, bool kept, QWidget* receiver)
    {
        if (event.type() == QEvent::MouseButtonPress) {
            m_pressKept = kept;
            m_pressed = receiver;
        } else if (event.type() == QEvent::MouseButtonRelease &&
                   static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton) {
            m_pressKept = false;
            m_pressed = nullptr;
        }
    }
    bool Admits(QWidget* widget, const QEvent& event) const
    {
        if (TzLiveWindow::IsLive(widget) || TzLiveWindow::GivesStop(widget, event))
            return true;
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != m_modalBefore && widget->window() == modal;
    }
    // The widget that the window's event goes on to, as the window hands it on: a key to
    // the focus widget, the mouse to the widget under it (the release and the moves of a
    // press to the one pressed, an open list or menu taking the mouse); a release whose
    // press was kept goes with it.
    QWidget* ReceiverOf(QWidget& top, QWindow& window, const QEvent& event) const
    {
        if (event.isSinglePointEvent()) {
            const auto& pointer = static_cast<const QSinglePointEvent&>(event);
            const QEvent::Type type = event.type();
            const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
            if (!press && m_pressKept)
                return &top;
            if (QWidget* grabber = QWidget::mouseGrabber())
                return grabber;
            if (!press && m_pressed)
                return m_pressed;
            QWidget* over = QApplication::activePopupWidget();
            if (!over || over == &top)
                over = &top;
            const QPoint at = over->mapFromGlobal(pointer.globalPosition().toPoint());
            QWidget* child = over->childAt(at);
            return child ? child : over;
        }
        if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
            if (QWidget* grabber = QWidget::keyboardGrabber())
                return grabber;
            if (QWidget* popup = QApplication::activePopupWidget())
                return popup->focusWidget() ? popup->focusWidget() : popup;
            auto* focus = qobject_cast<QWidget*>(window.focusObject());
            return focus ? focus : &top;
        }
        return &top;
    }

    AfterExchange& m_after;
    QPointer<QWidget> m_modalBefore;
    bool m_pressKept = false;      // the last press given to a window was kept
    QPointer<QWidget> m_pressed;  // or went on to this widget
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
    TzIdleController::SetInputWaiting([] { return s_after && s_after->HasKept(); });
}

void TzExchangeWait::Remove()
{
    if (tzcomm::GetWaitHook() == &TzExchangeWait::Pump)
        tzcomm::SetWaitHook(nullptr);
    TzIdleController::SetInputWaiting({});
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
    // What runs meanwhile (a person's keys, another page's poll) derives from nothing the
    // exchange's own step derives from.
    const TzDerivedWrite::Apart apart;
    try {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } catch (const TzCommError& refused) {
        // Something run meanwhile tried an exchange of its own; the one under way goes on.
        CommTrace::Write("Refused during an exchange: %s\n", refused.GetMessage().c_str());
    }
}
