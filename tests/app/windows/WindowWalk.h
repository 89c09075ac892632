#pragma once
// A person who tries each control of a window once, through the X server (tests/app/outside/
// X11Environment.cpp, the server's XTEST extension, PointerClick.h): the window opened as a
// person opens it (a right-click or a click, then the entries of the menus that come, each
// clicked where it shows; or a call), then on each control a press, a move with the button
// held (a plot's point dragged, any other control left), the release, a right-click and
// Escape. After each step: another client of the server can take the pointer (nothing of
// the program kept it), every entry of a menu that showed kept the state its menu gave it
// through the program's own round of command states, the drive heard no frame the step did
// not ask for, and the program answers a window manager's ping (_NET_WM_PING) from the
// window. A button that acts while it is held (its press and its release each sent frames)
// and offers an accessible Press is pressed by that action too, between the release and the
// right-click, as a screen reader's user presses it: the action sends frames as well; then,
// where the program can silence the line, the person presses the button again, the line
// goes silent while it is held and, once the program waits on the line (its poll), the
// person lets go and presses Escape (a stop); once the program's question about the lost
// line is answered with the line back and the program is idle again, the window shows the
// drive's state. The walk runs on a timer of the event loop, so that it goes on inside the
// loop of a modal window or menu; each input waits for the program's answer to a ping sent
// after it, which comes once the program has handled the input. What goes wrong is a test
// failure that names the window, the control and the step.

#include "tests/app/outside/XcbAtom.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/app/windows/WindowManager.h"
#include "tests/support/EventWait.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <QXYSeries>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

// The whole walk (TAVRIN_WINDOW_WALK=whole, tools/run-window-walk.sh: every window, every
// control), or CI's (a window of each kind, a few controls of each).
inline bool Whole()
{
    const char* walk = std::getenv("TAVRIN_WINDOW_WALK");
    return walk && std::string(walk) == "whole";
}
// The controls walked of each window besides its plots (0: all).
inline int ControlsEach()
{
    return Whole() ? 0 : 3;
}

// Another client of the display beside the program: whether a window of the program answers
// a window manager's ping.
class OtherClient {
public:
    OtherClient() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (!IsOpen())
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_protocols = XcbAtom(m_connection, "WM_PROTOCOLS");
        m_ping = XcbAtom(m_connection, "_NET_WM_PING");
        // A client answers a ping on the root, to those who listen to its structure.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~OtherClient() { xcb_disconnect(m_connection); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool IsOpen() const { return xcb_connection_has_error(m_connection) == 0; }

    // Pings the program's top-level window as a window manager does; the ping's number.
    std::uint32_t Ping(xcb_window_t window)
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_protocols;
        event.data.data32[0] = m_ping;
        event.data.data32[1] = XCB_CURRENT_TIME;
        event.data.data32[2] = window;
        event.data.data32[3] = ++m_sent;  // the program sends the message back as it came
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
        return m_sent;
    }
    // Whether a window manager manages the screen: the root names its check window, and the
    // window, still there, names itself (a manager gone leaves the root's property behind).
    bool Managed()
    {
        const xcb_atom_t check = XcbAtom(m_connection, "_NET_SUPPORTING_WM_CHECK");
        const auto named = [&](xcb_window_t window) {
            xcb_window_t named = XCB_NONE;
            if (xcb_get_property_reply_t* reply = xcb_get_property_reply(
                    m_connection, xcb_get_property(m_connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
                if (xcb_get_property_value_length(reply) >= 4)
                    named = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
                std::free(reply);
            }
            return named;
        };
        const xcb_window_t window = named(m_root);
        return window != XCB_NONE && named(window) == window;
    }
    // Asks the window manager for the frame of a window of this client's, which it answers
    // once it has handled everything before the request.
    void AskTheManager()
    {
        if (m_asker == XCB_NONE) {
            m_asker = xcb_generate_id(m_connection);
            const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_asker, m_root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
            m_extents = XcbAtom(m_connection, "_NET_FRAME_EXTENTS");
            m_request = XcbAtom(m_connection, "_NET_REQUEST_FRAME_EXTENTS");
        }
        xcb_delete_property(m_connection, m_asker, m_extents);
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_asker;
        event.type = m_request;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
        m_managerAnswered = false;
    }
    // Whether the window manager has answered the last request (set its frame's property).
    bool ManagerAnswered()
    {
        Answered(0);
        return m_managerAnswered;
    }

    // Whether the answer to that ping has come.
    bool Answered(std::uint32_t ping)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (message->type == m_protocols && message->data.data32[0] == m_ping)
                    m_answered = std::max(m_answered, message->data.data32[3]);
            }
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (change->window == m_asker && change->atom == m_extents &&
                    change->state == XCB_PROPERTY_NEW_VALUE)
                    m_managerAnswered = true;
            }
            std::free(event);
        }
        return m_answered >= ping;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_ping = XCB_ATOM_NONE;
    std::uint32_t m_sent = 0;
    std::uint32_t m_answered = 0;
    xcb_window_t m_asker = XCB_NONE;  // the window whose frame the manager is asked for
    xcb_atom_t m_extents = XCB_ATOM_NONE;
    xcb_atom_t m_request = XCB_ATOM_NONE;
    bool m_managerAnswered = false;
};

// The text of a menu's entry as a person reads it: no mnemonic mark, no shortcut.
inline std::string EntryText(const QAction& action)
{
    QString text = action.text();
    text = text.left(text.indexOf(QLatin1Char('\t')) < 0 ? text.size() : text.indexOf(QLatin1Char('\t')));
    return text.remove(QLatin1Char('&')).trimmed().toStdString();
}

// How a window is opened: a click (or a right-click) at a point of the screen, then the
// entries of the menus that come, each clicked once its menu shows; or a call from the
// event loop.
struct Opening {
    std::function<QPoint()> at;  // where the first click goes, on the screen
    bool right = false;
    bool twice = false;  // a double-click there
    // The buttons of the window clicked once it opened, as a person readies it ("Jog On" of
    // a jog window, so that its Forward and Reverse jog while held).
    std::vector<std::string> ready;
    // A box of the program comes during the opening (the drive refused a read), and the
    // window opens all the same.
    bool asks = false;
    std::vector<std::string> entries;
    std::function<void()> call;
    // The button of the window that ends the walk, clicked once its controls are walked
    // ("OK" of a dialog whose answer the test goes on with); none: the close box.
    std::string finish;
    // The window is ended by Escape instead (a file dialog cancelled), and must close by it.
    bool escape = false;
};

// The title of the menu bar's menu, on the screen.
inline std::function<QPoint()> MenuBarTitle(QMenuBar* bar, const std::string& title)
{
    return [bar = QPointer<QMenuBar>(bar), title] {
        for (QAction* action : bar ? bar->actions() : QList<QAction*>{})
            if (EntryText(*action) == title)
                return bar->mapToGlobal(bar->actionGeometry(action).center());
        return QPoint(-1, -1);
    };
}

class WindowWalk : public QObject {
public:
    // What the walk asks of the program and of its drive.
    struct Program {
        QWidget* frame = nullptr;  // the main window
        // The program's own round of command states, as it runs on its timer.
        std::function<void()> updateCommands;
        // The windows on screen: top-level windows and the document windows of the frame.
        std::function<std::vector<QWidget*>()> windows;
        // Forgets what the drive heard; what it heard since that the step on the control did
        // not ask for (`focused`: the control that had the keyboard as the step began, which
        // the step takes it from; either is null once the step closed its window).
        std::function<void()> clearFrames;
        std::function<std::vector<std::string>(QWidget* control, QWidget* focused)> unasked;
        // The frames that act on the drive heard since it was forgotten, stops included.
        std::function<std::vector<std::string>()> heard;
        // The line goes silent; it answers again once the program's question about the lost
        // line is answered (null: the walk gives no stop on a silent line).
        std::function<void()> silence;
        // Whether the line is silent still (the program's question not answered yet).
        std::function<bool()> silent;
        // Whether the program waits on its line (inside the wait of an exchange).
        std::function<bool()> inWait;
        // What the window shows that is not the drive's state; empty where it shows it.
        std::function<std::string(QWidget& window)> stale;
        // Whether the program is inside an exchange with its drive, or holds input given
        // during one.
        std::function<bool()> busy;
        // The number of the program's boxes answered so far: an opening the program answers
        // with a box (why it opens nothing) is no window that failed to open.
        std::function<int()> boxes;
        // Whether the window only shows while the program waits (a progress window).
        std::function<bool(QWidget&)> passing;
        // Whether the window is a box of the program besides its message boxes (a notice),
        // which whoever answers the program's boxes answers.
        std::function<bool(QWidget&)> box;
    };

    WindowWalk(Program program, PointerClick& person) : m_program(std::move(program)), m_person(person)
    {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
        qApp->installEventFilter(this);
    }
    ~WindowWalk() override { qApp->removeEventFilter(this); }

    // Opens a window of the kind and walks `limit` of its controls (0: all, -1: none), one
    // kind of control after the other; opens it again when a step closed it (Escape on a dialog),
    // and closes it at the end as a window manager does. Returns once done; false when the
    // window never opened.
    bool Walk(const std::string& kind, Opening opening, int limit)
    {
        m_expectWindow = true;
        return Run(kind, std::move(opening), limit);
    }
    // Gives the opening's clicks, the menus that come checked, where no window is to open
    // (a node inserted); a window that opens all the same is walked (`limit` of its
    // controls, 0: all).
    void Choose(const std::string& kind, Opening opening, int limit = 0)
    {
        m_expectWindow = false;
        Run(kind, std::move(opening), limit);
    }

    // Whether the dialog is one the walk opened and walks: the other modal windows are
    // answered by whoever answers the program's boxes.
    bool Takes(const QDialog& dialog) const
    {
        return (m_expectWindow && (m_state == State::kFind || m_state == State::kOpenEntry)) || dialog.window() == Top();
    }

    int ControlsWalked() const { return m_controls; }
    int MenusChecked() const { return m_menus; }

private:
    bool Run(const std::string& kind, Opening opening, int limit)
    {
        m_kind = kind;
        m_opening = std::move(opening);
        m_limit = limit;
        m_index = 0;
        m_opened = false;
        m_failedToOpen = false;
        m_count = 0;
        m_finished = false;
        m_walkedBefore = m_walked;
        m_total.start();
        Begin(State::kOpen);
        m_timer.start(3);
        // Each wait of the walk has its own safeguard; this one only bounds a walk gone astray.
        EXPECT_TRUE(RunEventsAndDeletesUntil([this] { return m_state == State::kDone; }, 30 * 60000)) << Where();
        m_timer.stop();
        if (std::getenv("TAVRIN_WALK_TRACE"))
            std::fprintf(stderr, "walked %s: %zu of %zu controls, %lld ms\n", m_kind.c_str(), m_index, m_count,
                         static_cast<long long>(m_total.elapsed()));
        return m_opened;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The state each entry had as its menu came up, as the code that built it set it.
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                auto& states = m_shown[menu];
                states.clear();
                for (QAction* action : menu->actions())
                    if (!action->isSeparator() && !action->menu() && action->data().isValid())
                        states.emplace_back(action, action->isEnabled());
            }
        return QObject::eventFilter(watched, event);
    }

private:
    enum class State {
        kOpen, kOpenEntry, kFind, kFront, kReady, kPrepare, kActive, kMove, kRelease, kReleased, kAction,
        kActionDone, kActionCheck, kSilence, kSilenced, kSilenceWait, kSilenceCheck, kRightClick, kMenu, kEscape,
        kCheck, kAnswers, kClose, kDone
    };
    static constexpr int kSafeguardMs = 30000;  // a wait that ends at once when nothing is wrong

    void Note(const std::string& what) const
    {
        if (std::getenv("TAVRIN_WALK_TRACE"))
            std::fprintf(stderr, "  %s%s (%s)\n", Where().c_str(), what.c_str(),
                         QApplication::activeModalWidget()
                             ? QApplication::activeModalWidget()->windowTitle().toStdString().c_str()
                             : "no modal window");
    }

    std::string Where() const
    {
        return m_kind + (m_control ? ", " + m_controlName : std::string()) + ": ";
    }

    void Begin(State state)
    {
        m_state = state;
        m_since.start();
        m_ping = 0;
    }
    // The program has handled everything given so far: a ping sent after it is answered.
    void Synced()
    {
        m_person.Sync();
        if (m_program.frame && m_program.frame->windowHandle())
            m_ping = m_other.Ping(static_cast<xcb_window_t>(m_program.frame->winId()));
    }
    bool Waiting()
    {
        // Nothing is given while the program waits on its drive: input given then is kept
        // and handled after the exchange, and the walk's steps are one at a time.
        if (m_program.busy && m_program.busy()) {
            if (m_since.elapsed() < kSafeguardMs)
                return true;
            Note("the program stayed inside an exchange");
        }
        if (m_ping == 0 || m_other.Answered(m_ping)) {
            m_ping = 0;
            return false;
        }
        if (m_since.elapsed() < kSafeguardMs)
            return true;
        ADD_FAILURE() << Where() << "the program did not answer a ping";
        m_ping = 0;
        return false;
    }

    // Runs the call from the event loop once the program waits on no drive (a modal window
    // it opens has its own loop, where the walk goes on; one opened inside an exchange's
    // wait would get none of the walk's input).
    void CallWhenFree(std::function<void()> call)
    {
        m_called = false;
        QTimer::singleShot(10, this, [this, call] {
            if (m_program.busy && m_program.busy()) {
                CallWhenFree(call);
                return;
            }
            m_called = true;
            call();
        });
    }

    QWidget* Top() const { return m_window ? m_window->window() : nullptr; }
    bool WindowUp() const
    {
        return m_window && m_window->isVisible() && Top()->windowHandle() && Top()->windowHandle()->isExposed();
    }

    // The controls of the window a person can press: the plots, then one of each other kind
    // in turn.
    std::vector<QWidget*> Controls() const
    {
        std::map<int, std::vector<QWidget*>> byKind;
        std::vector<QWidget*> controls;
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() || widget->width() < 6 || widget->height() < 6 ||
                Shown(*widget).isEmpty() || !OnScreen(*widget))
                continue;
            const int kind = KindOf(*widget);
            if (kind == 0)
                controls.push_back(widget);
            else if (kind > 0)
                byKind[kind].push_back(widget);
        }
        for (std::size_t round = 0;; ++round) {
            bool any = false;
            for (auto& [kind, widgets] : byKind)
                if (round < widgets.size()) {
                    controls.push_back(widgets[round]);
                    any = true;
                }
            if (!any)
                break;
        }
        // Controls of a kind and name the walk has not taken in an earlier window first, so
        // that the few taken of each window are the window's own (a pane's buttons, not the
        // grid every page has).
        std::stable_partition(controls.begin(), controls.end(), [this](QWidget* control) {
            return KindOf(*control) == 0 || !m_walkedBefore.count(NameOf(*control));
        });
        return controls;
    }
    // The part of the control in sight (a scrolled control's viewport covers it).
    static QRegion Shown(QWidget& widget)
    {
        auto* scrolled = qobject_cast<QAbstractScrollArea*>(&widget);
        return scrolled ? scrolled->viewport()->visibleRegion() : widget.visibleRegion();
    }
    // Whether the middle of the control is on the screen, inside its top-level window.
    static bool OnScreen(QWidget& widget)
    {
        const QPoint middle = widget.mapToGlobal(widget.rect().center());
        const QRect screen = widget.screen() ? widget.screen()->geometry() : QRect();
        return screen.contains(middle) && widget.window()->geometry().contains(middle);
    }
    static int KindOf(QWidget& widget)
    {
        QWidget* parent = widget.parentWidget();
        const bool part = parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent));
        if (qobject_cast<QChartView*>(&widget))
            return 0;
        if (qobject_cast<QAbstractItemView*>(&widget))
            return part ? -1 : 1;
        if (qobject_cast<QComboBox*>(&widget))
            return 2;
        if (qobject_cast<QAbstractSpinBox*>(&widget))
            return 3;
        if (qobject_cast<QLineEdit*>(&widget))
            return part ? -1 : 4;
        if (qobject_cast<QTabBar*>(&widget))
            return 5;
        if (qobject_cast<QAbstractSlider*>(&widget) && !qobject_cast<QScrollBar*>(&widget))
            return 6;
        if (qobject_cast<QAbstractButton*>(&widget))
            return parent && qobject_cast<QTabBar*>(parent) ? -1 : 7;
        // A text editor or any other scrolled control that is not a container.
        if (qobject_cast<QAbstractScrollArea*>(&widget) && !qobject_cast<QMdiArea*>(&widget) &&
            !qobject_cast<QScrollArea*>(&widget))
            return 8;
        return -1;
    }
    static std::string NameOf(QWidget& widget)
    {
        std::string name = widget.metaObject()->className();
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(&widget))
            text = button->text();
        else if (!widget.accessibleName().isEmpty())
            text = widget.accessibleName();
        else if (!widget.objectName().isEmpty())
            text = widget.objectName();
        return text.isEmpty() ? name : name + " \"" + text.remove(QLatin1Char('&')).toStdString() + "\"";
    }

    // Where the press goes: on a plot, a point of its data (a marker where it has markers),
    // inside the cycle; elsewhere inside the control, clear of a spin box's arrows.
    QPoint PressPoint(QWidget& widget) const
    {
        if (auto* plot = qobject_cast<QChartView*>(&widget)) {
            QXYSeries* best = nullptr;
            for (QAbstractSeries* series : plot->chart()->series())
                if (auto* xy = qobject_cast<QXYSeries*>(series); xy && xy->isVisible() && xy->count() > 0)
                    if (!best || (qobject_cast<QScatterSeries*>(xy) && !qobject_cast<QScatterSeries*>(best)))
                        best = xy;
            if (best) {
                const QPointF value = best->at(best->count() > 2 ? 1 : 0);
                const QPoint inView = plot->mapFromScene(plot->chart()->mapToPosition(value, best));
                if (plot->viewport()->rect().contains(inView))
                    return plot->viewport()->mapToGlobal(inView);
            }
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
            const QRect area = view->viewport()->rect();
            return view->viewport()->mapToGlobal(area.center());
        }
        if (qobject_cast<QAbstractSpinBox*>(&widget))
            return widget.mapToGlobal(QPoint(widget.width() / 3, widget.height() / 2));
        return widget.mapToGlobal(widget.rect().center());
    }
    // Where the held button goes: a plot's point a little down and right, any other control
    // left off its edge.
    static QPoint MovePoint(QWidget& widget, const QPoint& pressed)
    {
        if (qobject_cast<QChartView*>(&widget))
            return pressed + QPoint(12, 12);
        const QRect screen = widget.screen() ? widget.screen()->geometry() : QRect(0, 0, 1280, 1024);
        const QPoint off = widget.mapToGlobal(QPoint(widget.width() + 12, widget.height() + 12));
        return QPoint(std::min(off.x(), screen.right() - 1), std::min(off.y(), screen.bottom() - 1));
    }

    // The windows on screen that were not before the opening, but for the program's
    // progress windows, which come and go with its exchanges, and its boxes, which whoever
    // answers the program's boxes answers; a modal one first.
    QWidget* Opened() const
    {
        QWidget* found = nullptr;
        for (QWidget* window : m_program.windows())
            if (!m_before.count(window) && window->isVisible() && window->window()->windowHandle() &&
                window->window()->windowHandle()->isExposed() && !qobject_cast<QMessageBox*>(window) &&
                !(m_program.box && m_program.box(*window)) && !(m_program.passing && m_program.passing(*window)))
                if (!found || window->isModal())
                    found = window;
        return found;
    }

    // The entries of the menu on screen that lost or won their enabled state in the
    // program's round of command states since the menu came up.
    void CheckMenu(QMenu& menu)
    {
        ++m_menus;
        m_program.updateCommands();
        const auto shown = m_shown.find(&menu);
        Note("a menu of " + std::to_string(menu.actions().size()) + " entries, " +
             std::to_string(shown == m_shown.end() ? -1 : int(shown->second.size())) + " with commands");
        if (shown == m_shown.end())
            return;
        for (const auto& [action, enabled] : shown->second)
            if (action && action->isEnabled() != enabled)
                ADD_FAILURE() << Where() << "the menu's entry \"" << EntryText(*action) << "\" came up "
                              << (enabled ? "enabled" : "greyed") << " and the command states made it "
                              << (action->isEnabled() ? "enabled" : "greyed");
    }

    void ClickEntry(QMenu& menu, const std::string& text)
    {
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && EntryText(*action) == text) {
                if (!action->isEnabled())
                    break;
                const QPoint at = menu.mapToGlobal(menu.actionGeometry(action).center());
                m_person.Click(at.x(), at.y());
                return;
            }
        ADD_FAILURE() << Where() << "no enabled entry \"" << text << "\" in the menu";
        m_failedToOpen = true;
        menu.close();
    }

    // Whether the control walked is a button that acts while it is held: its press sent
    // frames, and so did its release (the stop of what the press began).
    bool HeldButton() const
    {
        return m_program.heard && qobject_cast<QAbstractButton*>(m_control.data()) && m_pressSent > 0 &&
               m_releaseSent > 0;
    }
    // After a held button's own steps: a stop given on a silent line, where the program can
    // silence it.
    State AfterHeld() const
    {
        return m_program.silence && m_program.silent && m_program.inWait && WindowUp() ? State::kSilence
                                                                                       : State::kRightClick;
    }

    void Tick()
    {
        // The stop given while the program waits on the silent line, as a person gives it
        // then.
        if (m_state == State::kSilenceWait) {
            if (!m_program.inWait()) {
                if (m_since.elapsed() < kSafeguardMs)
                    return;
                ADD_FAILURE() << Where() << "the silent line brought no wait";
            }
            Note("the release and Escape, inside the wait");
            m_person.Release();
            m_person.Key(0xff1b);
            m_silenceSyncs = 0;
            Begin(State::kSilenceCheck);
            Synced();
            return;
        }
        if (Waiting())
            return;
        switch (m_state) {
        case State::kOpen: {
            m_before.clear();
            for (QWidget* window : m_program.windows())
                m_before.insert(window);
            m_window = nullptr;
            m_entry = 0;
            m_chosen = false;
            m_boxesBefore = m_program.boxes ? m_program.boxes() : 0;
            if (m_opening.call) {
                CallWhenFree(m_opening.call);
                Begin(State::kFind);
                return;
            }
            const QPoint at = m_opening.at();
            if (at.x() < 0) {
                ADD_FAILURE() << Where() << "nothing to click for the opening";
                Begin(State::kDone);
                return;
            }
            if (m_opening.right)
                m_person.Click(at.x(), at.y(), 3);
            else
                m_person.Click(at.x(), at.y());
            if (m_opening.twice)
                m_person.Click(at.x(), at.y());
            Begin(m_opening.entries.empty() ? State::kFind : State::kOpenEntry);
            Synced();
            return;
        }
        case State::kOpenEntry: {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible() || !menu->windowHandle() || !menu->windowHandle()->isExposed()) {
                if (m_since.elapsed() > kSafeguardMs) {
                    ADD_FAILURE() << Where() << "no menu came for \"" << m_opening.entries[m_entry] << "\"";
                    Begin(State::kDone);
                }
                return;
            }
            CheckMenu(*menu);
            ClickEntry(*menu, m_opening.entries[m_entry]);
            if (m_failedToOpen) {
                Begin(State::kDone);
                return;
            }
            Begin(++m_entry < m_opening.entries.size() ? State::kOpenEntry : State::kFind);
            Synced();
            return;
        }
        case State::kFind:
            if (QWidget* opened = Opened()) {
                m_window = opened;
                Note(std::string("opened ") + opened->metaObject()->className() + " \"" +
                     opened->windowTitle().toStdString() + "\"");
                m_opened = true;
                // A document window fills the main window's area, as a person makes it to see
                // it whole.
                if (auto* document = qobject_cast<QMdiSubWindow*>(opened))
                    document->showMaximized();
                Begin(State::kFront);
                Synced();
                return;
            }
            if (!m_opening.asks && m_program.boxes && m_program.boxes() > m_boxesBefore &&
                !QApplication::activeModalWidget()) {
                Note("the program answered the opening with a box");
                m_opened = true;
                Begin(State::kDone);
                return;
            }
            // A call opens its window once it runs; a choice that opens none ends once the
            // program has handled its input (a ping sent after it is answered).
            if (m_opening.call && !m_called && m_since.elapsed() < kSafeguardMs)
                return;
            if (!m_expectWindow && !m_chosen) {
                m_chosen = true;
                Synced();
                return;
            }
            if (!m_expectWindow || m_since.elapsed() > kSafeguardMs) {
                if (!m_opened && m_expectWindow)
                    ADD_FAILURE() << Where() << "no window opened";
                Begin(State::kDone);
            }
            return;
        case State::kFront:
            // What the person opened is in front once the program is done with the opening: a
            // box of it answered, the window system has given the main window back, and the
            // program has handled what came meanwhile.
            if (m_opening.asks && m_frontSyncs < 2) {
                const bool document = qobject_cast<QMdiSubWindow*>(m_window.data()) != nullptr;
                if ((QApplication::activeModalWidget() || (document && !m_program.frame->isActiveWindow())) &&
                    m_since.elapsed() < kSafeguardMs)
                    return;
                // Twice: what the activation posted runs, and then what that posted.
                ++m_frontSyncs;
                Synced();
                return;
            }
            m_frontSyncs = 0;
            // What the person opened is in front: the active document window of the main
            // window, or a window stacked above the main window.
            if (WindowUp()) {
                if (auto* document = qobject_cast<QMdiSubWindow*>(m_window.data())) {
                    EXPECT_EQ(document->mdiArea()->activeSubWindow(), document) << Where() << "the window opened behind";
                } else if (m_program.frame && Top() != m_program.frame) {
                    EXPECT_TRUE(m_person.Above(static_cast<xcb_window_t>(Top()->winId()),
                                               static_cast<xcb_window_t>(m_program.frame->winId())))
                        << Where() << "the window opened behind the main window";
                }
            }
            m_ready = 0;
            Begin(State::kReady);
            return;
        case State::kReady:
            // The opening's buttons, each clicked through the server where it shows.
            if (WindowUp() && m_ready < m_opening.ready.size()) {
                const std::string& text = m_opening.ready[m_ready++];
                QAbstractButton* found = nullptr;
                for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
                    if (button->isVisible() && button->isEnabled() &&
                        button->text().remove(QLatin1Char('&')).toStdString() == text)
                        found = button;
                if (!found) {
                    ADD_FAILURE() << Where() << "no button \"" << text << "\" to ready the window";
                    return;
                }
                Top()->raise();
                Top()->activateWindow();
                const QPoint at = found->mapToGlobal(found->rect().center());
                m_person.Click(at.x(), at.y());
                Synced();
                return;
            }
            Begin(State::kPrepare);
            return;
        case State::kPrepare: {
            // A box the last step brought up is answered by whoever answers the program's
            // boxes; the next step waits for it to go (a close asked meanwhile would go to a
            // window the box blocks, which drops it, as under a window manager).
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) && m_since.elapsed() < kSafeguardMs)
                return;
            if (!WindowUp()) {
                Note("the window went");
                // Opened again for the next control, or for the button that ends it.
                const bool finish = !m_opening.finish.empty() && !m_finished && m_count > 0;
                // A choice that opened a window opens it again all the same.
                m_expectWindow = m_expectWindow || m_count > 0;
                Begin(m_index < m_count || finish ? State::kOpen : State::kDone);
                return;
            }
            const std::vector<QWidget*> controls = Controls();
            // Every plot, and as many other controls as the walk takes.
            const auto plots = static_cast<std::size_t>(std::count_if(
                controls.begin(), controls.end(), [](QWidget* control) { return KindOf(*control) == 0; }));
            m_count = m_limit > 0   ? std::min<std::size_t>(controls.size(), plots + std::size_t(m_limit))
                      : m_limit < 0 ? 0
                                    : controls.size();
            if (m_index >= m_count) {
                // Ended by its button, or closed as its close box closes it (a document window
                // by its own close).
                QAbstractButton* finish = nullptr;
                for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
                    if (!m_opening.finish.empty() && button->isVisible() && button->isEnabled() &&
                        button->text().remove(QLatin1Char('&')).toStdString() == m_opening.finish)
                        finish = button;
                m_finished = true;
                if (m_opening.escape) {
                    Top()->raise();
                    Top()->activateWindow();
                    m_person.Key(0xff1b);
                    Begin(State::kClose);
                    Synced();
                    return;
                }
                if (finish) {
                    const QPoint at = finish->mapToGlobal(finish->rect().center());
                    m_person.Click(at.x(), at.y());
                } else if (auto* document = qobject_cast<QMdiSubWindow*>(m_window.data())) {
                    document->close();
                } else {
                    if (!m_opening.finish.empty())
                        ADD_FAILURE() << Where() << "no button \"" << m_opening.finish << "\"";
                    m_manager.AskToClose(*m_window);
                }
                Begin(State::kClose);
                return;
            }
            m_control = controls[m_index];
            m_controlName = NameOf(*m_control);
            Top()->raise();
            Top()->activateWindow();
            Begin(State::kActive);
            Synced();
            return;
        }
        case State::kActive:
            if (!WindowUp() || !m_control) {
                Begin(State::kPrepare);
                return;
            }
            // The window has the keyboard, as a click on it gives it (a safeguard: a window
            // that does not take it gets its steps all the same).
            if (!Top()->isActiveWindow() && QApplication::activeModalWidget() != Top() && m_since.elapsed() < 5000)
                return;
            m_program.clearFrames();
            m_focused = QApplication::focusWidget();
            m_pressed = PressPoint(*m_control);
            m_person.Press(m_pressed.x(), m_pressed.y());
            Begin(State::kMove);
            Synced();
            return;
        case State::kMove:
            m_pressSent = m_program.heard ? m_program.heard().size() : 0;
            if (m_control) {
                const QPoint to = MovePoint(*m_control, m_pressed);
                m_person.Move(to.x(), to.y());
            }
            Begin(State::kRelease);
            Synced();
            return;
        case State::kRelease:
            m_person.Release();
            Begin(State::kReleased);
            Synced();
            return;
        case State::kReleased:
            if (m_program.heard) {
                m_stepSent = m_program.heard();
                m_releaseSent = m_stepSent.size() - std::min(m_stepSent.size(), m_pressSent);
            }
            Begin(HeldButton() ? State::kAction : State::kRightClick);
            return;
        case State::kAction: {
            // The button's accessible Press, as an assistive tool gives it.
            auto* button = qobject_cast<QAbstractButton*>(m_control.data());
            QAccessibleInterface* accessible = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
            QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
            if (!WindowUp() || !button || !button->isEnabled() || !actions ||
                !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
                Begin(AfterHeld());
                return;
            }
            Note("its accessible Press");
            CallWhenFree([button = QPointer<QAbstractButton>(button)] {
                if (QAccessibleInterface* again = button ? QAccessible::queryAccessibleInterface(button) : nullptr)
                    if (QAccessibleActionInterface* actions = again->actionInterface())
                        actions->doAction(QAccessibleActionInterface::pressAction());
            });
            Begin(State::kActionDone);
            return;
        }
        case State::kActionDone: {
            // The action has run and its click has come (a push button's comes on a timer).
            auto* button = qobject_cast<QAbstractButton*>(m_control.data());
            if ((!m_called || (button && button->isDown())) && m_since.elapsed() < kSafeguardMs)
                return;
            Begin(State::kActionCheck);
            Synced();
            return;
        }
        case State::kActionCheck: {
            // What the action sent, after what the press and release sent.
            std::vector<std::string> sent = m_program.heard();
            sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(std::min(sent.size(), m_stepSent.size())));
            EXPECT_FALSE(sent.empty()) << Where() << "its accessible Press sent nothing, where its press and release sent "
                                       << ::testing::PrintToString(m_stepSent);
            Begin(AfterHeld());
            return;
        }
        case State::kSilence:
            // The person presses the button again, and holds it.
            Note("held again, the line silent, Escape during the wait");
            m_heardBefore = m_program.heard().size();
            Top()->raise();
            Top()->activateWindow();
            m_person.Press(m_pressed.x(), m_pressed.y());
            Begin(State::kSilenced);
            Synced();
            return;
        case State::kSilenced:
            // Once the drive has heard what the press sends (as the first press) and the
            // program waits on no exchange, the line goes silent: the program's next exchange
            // (its poll) waits on it, and asks about it once the wait is out (answered once
            // the line is back).
            if ((m_program.heard().size() < m_heardBefore + m_pressSent || m_program.inWait()) &&
                m_since.elapsed() < kSafeguardMs)
                return;
            m_program.silence();
            Begin(State::kSilenceWait);
            return;
        case State::kSilenceWait:
            return;
        case State::kSilenceCheck:
            // The line answers again (the program's question answered), the program is idle
            // again (no box, no wait) and has handled what that posted: the window shows the
            // drive as the stop left it.
            if ((m_program.silent() || QApplication::activeModalWidget() || m_program.inWait()) &&
                m_since.elapsed() < kSafeguardMs)
                return;
            if (m_silenceSyncs++ < 2) {
                Synced();
                return;
            }
            if (m_program.stale && WindowUp()) {
                const std::string stale = m_program.stale(*Top());
                Note("after the silent line: " + ::testing::PrintToString(m_program.heard()) + " " + stale);
                EXPECT_TRUE(stale.empty()) << Where() << "after a stop given on a silent line, once the line answered, "
                                           << "the window shows " << stale;
            }
            Begin(State::kRightClick);
            return;
        case State::kRightClick: {
            // On a plot, in the middle of its area (a menu of the plot is of the place there);
            // elsewhere where the press was.
            QPoint at = m_pressed;
            if (auto* plot = qobject_cast<QChartView*>(m_control.data()))
                at = plot->viewport()->mapToGlobal(plot->mapFromScene(plot->chart()->plotArea().center()));
            m_person.Click(at.x(), at.y(), 3);
            Begin(State::kMenu);
            Synced();
            return;
        }
        case State::kMenu:
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                CheckMenu(*menu);
            m_escapes = 0;
            [[fallthrough]];
        case State::kEscape:
            // Escape, and again while a menu or a list is still up.
            if (m_escapes == 0 || (QApplication::activePopupWidget() && m_escapes < 4)) {
                ++m_escapes;
                m_person.Key(0xff1b);
                Begin(State::kEscape);
                Synced();
                return;
            }
            Begin(State::kCheck);
            return;
        case State::kCheck: {
            // A window manager takes the pointer for a moment as it handles what the step
            // changed on the screen (a menu gone): the checks come once it has handled that.
            if (!m_managerAsked && m_other.Managed()) {
                m_managerAsked = true;
                m_other.AskTheManager();
                return;
            }
            if (m_managerAsked && !m_other.ManagerAnswered() && m_since.elapsed() < kSafeguardMs)
                return;
            m_managerAsked = false;
            Note("walked at " + std::to_string(m_pressed.x()) + "," + std::to_string(m_pressed.y()));
            ++m_controls;
            EXPECT_TRUE(QApplication::activePopupWidget() == nullptr) << Where() << "a popup stays after Escape";
            EXPECT_TRUE(m_person.PointerFree()) << Where() << "the pointer stays taken after the step";
            // A step that closed the window (Escape on a dialog) is checked all the same.
            const std::vector<std::string> unasked = m_program.unasked(m_control, m_focused);
            EXPECT_TRUE(unasked.empty()) << Where() << "the step did not ask for " << ::testing::PrintToString(unasked);
            // The window answers, where the step left it up.
            m_ping = WindowUp() ? m_other.Ping(static_cast<xcb_window_t>(Top()->winId())) : 0;
            const std::uint32_t ping = m_ping;
            Begin(State::kAnswers);
            m_ping = ping;
            return;
        }
        case State::kAnswers:
            m_walked.insert(m_controlName);
            ++m_index;
            m_control = nullptr;
            Begin(State::kPrepare);
            return;
        case State::kClose:
            if (!m_window || !m_window->isVisible()) {
                Begin(State::kDone);
                return;
            }
            if (m_since.elapsed() > kSafeguardMs) {
                Note("the window did not close");
                if (m_opening.escape)
                    ADD_FAILURE() << Where() << "Escape did not close the window";
                // How windows close is another suite's matter: the walk goes on.
                if (auto* dialog = qobject_cast<QDialog*>(m_window.data()))
                    dialog->reject();
                m_window->hide();
            }
            return;
        case State::kDone:
            return;
        }
    }

    Program m_program;
    PointerClick& m_person;
    OtherClient m_other;
    WindowManager m_manager;
    QTimer m_timer;
    QElapsedTimer m_since;
    QElapsedTimer m_total;
    State m_state = State::kDone;
    std::uint32_t m_ping = 0;
    std::string m_kind;
    Opening m_opening;
    int m_limit = 0;
    std::size_t m_entry = 0;
    std::size_t m_index = 0;
    std::size_t m_count = 0;
    bool m_opened = false;
    bool m_failedToOpen = false;
    bool m_expectWindow = true;
    int m_escapes = 0;
    int m_boxesBefore = 0;
    bool m_called = false;  // the opening's call has run
    bool m_finished = false;  // the window was ended by its button or its close box
    bool m_chosen = false;  // a choice's input went in, and the program was asked to answer
    std::set<QWidget*> m_before;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_focused;
    std::string m_controlName;
    QPoint m_pressed;
    std::size_t m_ready = 0;  // the opening's buttons clicked
    int m_frontSyncs = 0;  // the program handled what came with the opening's box
    bool m_managerAsked = false;  // the window manager was asked to answer before the checks
    int m_silenceSyncs = 0;  // the program handled what came after the stop on a silent line
    std::size_t m_heardBefore = 0;  // the frames heard before the press on the silent line
    std::size_t m_pressSent = 0;  // frames the drive heard for the step's press
    std::size_t m_releaseSent = 0;  // and after it, for the move and the release
    std::vector<std::string> m_stepSent;
    std::set<std::string> m_walked;  // the kinds and names of the controls walked
    std::set<std::string> m_walkedBefore;  // those walked before this window
    std::map<QMenu*, std::vector<std::pair<QPointer<QAction>, bool>>> m_shown;
    int m_controls = 0;
    int m_menus = 0;
};

} // namespace tztest
