#pragma once
// What a window manager does when a person clicks a window's close box: another client of
// the X server sends the top-level window the WM_PROTOCOLS message WM_DELETE_WINDOW. The
// program on the xcb platform (tests/app/outside/X11Environment.cpp) takes it as the close
// request of the window system, the road no call of close() from the code takes.

#include "tests/app/outside/XcbAtom.h"

#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <ostream>

namespace tztest {

// Who manages the screen while the program runs.
enum class Manager { kNone, kOpenbox };
inline const char* NameOf(Manager manager) { return manager == Manager::kNone ? "NoWindowManager" : "Openbox"; }
inline void PrintTo(Manager manager, std::ostream* out) { *out << NameOf(manager); }

class WindowManager {
public:
    WindowManager() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~WindowManager() { xcb_disconnect(m_connection); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool IsOpen() const { return xcb_connection_has_error(m_connection) == 0; }

    // Asks the widget's top-level window to close as its close box does; false when there
    // is no display or the window has no X window.
    bool AskToClose(QWidget& widget)
    {
        QWidget* top = widget.window();
        if (!IsOpen() || !top->windowHandle())
            return false;
        return AskToClose(static_cast<xcb_window_t>(top->winId()));
    }
    // The same by the X window alone: from any thread, the program's own untouched (a drive's
    // thread asks while the program waits on its reply).
    bool AskToClose(xcb_window_t window)
    {
        if (!IsOpen())
            return false;
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Atom("WM_PROTOCOLS");
        event.data.data32[0] = Atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
        return true;
    }

    // Whether the X server shows the window mapped (on screen unless covered), as another
    // client sees it.
    bool IsMapped(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool mapped = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(reply);
        return mapped;
    }

private:
    xcb_atom_t Atom(const char* name) { return XcbAtom(m_connection, name); }

    xcb_connection_t* m_connection;
};

} // namespace tztest
