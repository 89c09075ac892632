#pragma once
// A window manager on the test program's X11 display (tests/app/outside/X11Environment.cpp):
// openbox started as a child of the test program and ended by it. Start returns once the
// manager has taken the screen, that is once the root window's _NET_SUPPORTING_WM_CHECK
// names a window of the manager that names itself back; a manager that is not installed,
// exits or does not take the screen within the safeguard fails the start with the reason.

#include "tests/app/outside/XcbAtom.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tztest {

class OpenboxOnTheScreen {
public:
    OpenboxOnTheScreen() = default;
    ~OpenboxOnTheScreen() { Stop(); }
    OpenboxOnTheScreen(const OpenboxOnTheScreen&) = delete;
    OpenboxOnTheScreen& operator=(const OpenboxOnTheScreen&) = delete;

    bool Start(std::string& error)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection) != 0) {
            error = "no X11 display to manage";
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_check = XcbAtom(m_connection, "_NET_SUPPORTING_WM_CHECK");
        // Told of every change of the root's properties from here on, the manager's among them.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        if (Managed()) {
            error = "another window manager has the screen";
            return false;
        }
        m_manager = ::fork();
        if (m_manager == 0) {
            // The manager goes with the test program, however that ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (m_manager < 0) {
            error = std::string("openbox could not be started: ") + std::strerror(errno);
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Managed()) {
            int status = 0;
            if (::waitpid(m_manager, &status, WNOHANG) == m_manager) {
                m_manager = -1;
                error = WIFEXITED(status) && WEXITSTATUS(status) == 127
                            ? "openbox is not installed (tools/install-deps.sh installs the package openbox)"
                            : "openbox ended before it took the screen (status " + std::to_string(status) + ")";
                return false;
            }
            if (std::chrono::steady_clock::now() >= end) {
                error = "openbox did not take the screen within 30 s";
                return false;
            }
            // Woken by the next property change of the root; the short timeout only looks
            // again whether the manager is still alive.
            pollfd wait {xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&wait, 1, 200);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
                std::free(event);
        }
        return true;
    }

    void Stop()
    {
        if (m_manager > 0) {
            ::kill(m_manager, SIGTERM);
            int status = 0;
            ::waitpid(m_manager, &status, 0);
            m_manager = -1;
        }
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

private:
    // The window the property names on `window`, or 0.
    xcb_window_t CheckWindowOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t named = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            std::memcpy(&named, xcb_get_property_value(reply), 4);
        std::free(reply);
        return named;
    }
    // A manager's window names itself; what a manager that ended left on the root names no
    // window any more.
    bool Managed()
    {
        const xcb_window_t named = CheckWindowOf(m_root);
        return named != 0 && CheckWindowOf(named) == named;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_check = XCB_ATOM_NONE;
    pid_t m_manager = -1;
};

} // namespace tztest
