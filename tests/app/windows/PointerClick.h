#pragma once
// A person's click on an X11 display: the pointer moved to a point of the screen and its
// first button pressed and released there, through the server's XTEST extension, so that
// the window the server finds at that point gets the click, whichever window the program
// meant it for; the pointer moved with a button held, a right-click; a key pressed as the
// keyboard gives it, to the window with the input focus.
// And the order in which the server stacks the top-level windows.

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tztest {

class PointerClick {
public:
    PointerClick() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection) != 0)
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(m_connection, &Extension());
        m_hasTest = test && test->present;
    }
    ~PointerClick() { xcb_disconnect(m_connection); }
    PointerClick(const PointerClick&) = delete;
    PointerClick& operator=(const PointerClick&) = delete;

    // Whether the display takes clicks from this client.
    bool IsOpen() const { return xcb_connection_has_error(m_connection) == 0 && m_hasTest; }

    // Moves the pointer to the point of the screen and clicks the button there (the first
    // unless told; 3 is the right button).
    bool Click(int x, int y, std::uint8_t button = 1) { return Press(x, y, button) && Release(button); }
    // The two halves of a click: the button pressed at the point and held, then let go
    // wherever the pointer is.
    bool Press(int x, int y, std::uint8_t button = 1)
    {
        if (!IsOpen())
            return false;
        FakeInput(kMotion, 0, x, y);
        FakeInput(kButtonPress, button, 0, 0);
        return xcb_flush(m_connection) > 0;
    }
    bool Release(std::uint8_t button = 1)
    {
        if (!IsOpen())
            return false;
        FakeInput(kButtonRelease, button, 0, 0);
        return xcb_flush(m_connection) > 0;
    }
    // Moves the pointer to the point, the buttons held as they are (a step of a drag).
    bool Move(int x, int y)
    {
        if (!IsOpen())
            return false;
        FakeInput(kMotion, 0, x, y);
        return xcb_flush(m_connection) > 0;
    }
    // Whether this client, another than the program, can take the pointer now: no client
    // keeps it grabbed. The grab taken to find out is given back at once.
    bool PointerFree()
    {
        if (xcb_connection_has_error(m_connection) != 0)
            return false;
        xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
            m_connection,
            xcb_grab_pointer(m_connection, 0, m_root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
            nullptr);
        const bool free = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        if (free) {
            xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
            xcb_flush(m_connection);
        }
        return free;
    }

    // Everything given so far has been taken by the server: the reply to one more request
    // comes after it.
    void Sync()
    {
        if (xcb_connection_has_error(m_connection) == 0)
            std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // Presses and releases the key of the key symbol (0xff0d Return) on the keyboard.
    bool Key(std::uint32_t keysym) { return KeyDown(keysym) && KeyUp(keysym); }
    // The two halves of a key's stroke: the key pressed and held, then let go.
    bool KeyDown(std::uint32_t keysym) { return FakeKey(kKeyPress, keysym); }
    bool KeyUp(std::uint32_t keysym) { return FakeKey(kKeyRelease, keysym); }

    // The top-level windows as the server stacks them, the lowest first.
    std::vector<xcb_window_t> Stacking()
    {
        std::vector<xcb_window_t> windows;
        if (xcb_connection_has_error(m_connection) != 0)
            return windows;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return windows;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        windows.assign(children, children + xcb_query_tree_children_length(tree));
        std::free(tree);
        return windows;
    }
    // Whether the server stacks window `upper` above window `lower` (both top-level windows
    // of the program, or the frames a window manager put them in).
    bool Above(xcb_window_t upper, xcb_window_t lower)
    {
        const std::vector<xcb_window_t> windows = Stacking();
        const auto up = std::find(windows.begin(), windows.end(), OnTheRoot(upper));
        const auto low = std::find(windows.begin(), windows.end(), OnTheRoot(lower));
        return up != windows.end() && low != windows.end() && up > low;
    }

private:
    // The child of the root that holds the window: the window itself, or a manager's frame.
    xcb_window_t OnTheRoot(xcb_window_t window)
    {
        while (window != 0) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
            const xcb_window_t parent = tree ? tree->parent : 0;
            std::free(tree);
            if (parent == 0 || parent == m_root)
                return window;
            window = parent;
        }
        return window;
    }

    // The first key code whose keys give the symbol; 0 when none does.
    std::uint8_t KeycodeOf(std::uint32_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        const std::uint8_t first = setup->min_keycode;
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - first + 1);
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, first, count), nullptr);
        if (!mapping)
            return 0;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        const int perCode = mapping->keysyms_per_keycode;
        std::uint8_t code = 0;
        for (int i = 0; i < count * perCode && code == 0; ++i)
            if (symbols[i] == keysym)
                code = static_cast<std::uint8_t>(first + i / perCode);
        std::free(mapping);
        return code;
    }

    static constexpr std::uint8_t kMotion = 6, kButtonPress = 4, kButtonRelease = 5, kKeyPress = 2, kKeyRelease = 3;

    bool FakeKey(std::uint8_t type, std::uint32_t keysym)
    {
        const std::uint8_t code = IsOpen() ? KeycodeOf(keysym) : 0;
        if (code == 0)
            return false;
        FakeInput(type, code, 0, 0);
        return xcb_flush(m_connection) > 0;
    }

    static xcb_extension_t& Extension()
    {
        static xcb_extension_t s_test = {"XTEST", 0};
        return s_test;
    }

    // The extension's FakeInput request (minor opcode 2): an event of the type, with its
    // detail (the button or key code), at the root's point for a motion.
    void FakeInput(std::uint8_t type, std::uint8_t detail, int x, int y)
    {
        struct Request {
            std::uint8_t majorOpcode;
            std::uint8_t minorOpcode;
            std::uint16_t length;
            std::uint8_t type;
            std::uint8_t detail;
            std::uint8_t pad0[2];
            std::uint32_t time;
            xcb_window_t root;
            std::uint8_t pad1[8];
            std::int16_t rootX;
            std::int16_t rootY;
            std::uint8_t pad2[7];
            std::uint8_t deviceId;
        } request {};
        static_assert(sizeof(Request) == 36);
        request.type = type;
        request.detail = detail;
        request.root = m_root;
        request.rootX = static_cast<std::int16_t>(x);
        request.rootY = static_cast<std::int16_t>(y);
        static const xcb_protocol_request_t kind = {2, &Extension(), 2, 1};
        iovec parts[4] = {};
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof(request);
        parts[3].iov_base = nullptr;
        parts[3].iov_len = 0;
        xcb_send_request(m_connection, 0, parts + 2, &kind);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    bool m_hasTest = false;
};

} // namespace tztest
