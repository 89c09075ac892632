// An outside test tool as a test script uses it against a running Tavrin in its test mode:
// another process, which finds a view's window by its caption on the X11 display, sends
// it the request message and reads the answer from the shared block "SharedMem".
//
//   outside_test_tool get <form> <caption> <row> <column>         prints the cell's text
//   outside_test_tool set <form> <caption> <row> <column> <text>  sets the cell's text
//
// <form> is "type" (the message number is the client message's type, the request in the
// first two data words) or "word" (the number is the first data word, the request in the
// next two). Exit codes: 0 done, 2 usage, 3 no display, 4 no window of that caption,
// 5 no block or no answer in time. The tool waits at most ten seconds for each step.

#include "tests/app/outside/XcbAtom.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t kRequestMessage = 49124;
constexpr std::size_t kBlockSize = 255;
constexpr const char* kBlockName = "/SharedMem";
constexpr std::uint32_t kCopyCell = 1;
constexpr std::uint32_t kSetCell = 2;
// Written before a copy request: a cell's answer overwrites it (its text ends with a zero).
constexpr char kPending = '\x01';

bool WaitFor(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class Block {
public:
    ~Block()
    {
        if (m_bytes)
            ::munmap(const_cast<char*>(m_bytes), kBlockSize);
    }
    // Opens the block the program made; false while there is none.
    bool Open()
    {
        const int fd = ::shm_open(kBlockName, O_RDWR, 0);
        if (fd < 0)
            return false;
        void* address = ::mmap(nullptr, kBlockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        if (address == MAP_FAILED)
            return false;
        m_bytes = static_cast<volatile char*>(address);
        return true;
    }
    volatile char* Bytes() const { return m_bytes; }
    void Write(const std::string& text)
    {
        const std::size_t size = std::min(text.size(), kBlockSize - 1);
        for (std::size_t i = 0; i < size; ++i)
            m_bytes[i] = text[i];
        m_bytes[size] = '\0';
    }
    std::string Text() const
    {
        std::string text;
        for (std::size_t i = 0; i < kBlockSize && m_bytes[i] != '\0'; ++i)
            text.push_back(m_bytes[i]);
        return text;
    }

private:
    volatile char* m_bytes = nullptr;
};

class X11Link {
public:
    X11Link() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~X11Link() { xcb_disconnect(m_connection); }
    bool IsOpen() const { return xcb_connection_has_error(m_connection) == 0; }

    // The window of that caption, the innermost one when a window inside another has the
    // same caption (a view inside the top-level window it stands in); 0 when there is none.
    xcb_window_t Find(const std::string& caption)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        xcb_window_t found = 0;
        int foundDepth = -1;
        for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
            Walk(screens.data->root, 0, caption, found, foundDepth);
        return found;
    }

    void Send(xcb_window_t window, bool numberAsType, std::uint32_t type, std::uint32_t argument)
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        if (numberAsType) {
            event.type = kRequestMessage;
            event.data.data32[0] = type;
            event.data.data32[1] = argument;
        } else {
            event.type = Atom("TAVRIN_TEST_TOOL");
            event.data.data32[0] = kRequestMessage;
            event.data.data32[1] = type;
            event.data.data32[2] = argument;
        }
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        // A round trip: the server has handled the message before the tool goes on (a set does
        // not wait for an answer, and a server that sees the connection close first drops what
        // it had not read of it).
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_atom_t Atom(const char* name) { return tztest::XcbAtom(m_connection, name); }

    std::string Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1024), nullptr);
        std::string text;
        if (reply) {
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return text;
    }

    void Walk(xcb_window_t window, int depth, const std::string& caption, xcb_window_t& found, int& foundDepth)
    {
        if (!m_name) {
            m_name = Atom("_NET_WM_NAME");
            m_utf8 = Atom("UTF8_STRING");
        }
        if (depth > foundDepth && Property(window, m_name, m_utf8) == caption) {
            found = window;
            foundDepth = depth;
        }
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const std::vector<xcb_window_t> list(children, children + xcb_query_tree_children_length(tree));
        std::free(tree);
        for (xcb_window_t child : list)
            Walk(child, depth + 1, caption, found, foundDepth);
    }

    xcb_connection_t* m_connection;
    xcb_atom_t m_name = 0;
    xcb_atom_t m_utf8 = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool get = args.size() == 5 && args[0] == "get";
    const bool set = args.size() == 6 && args[0] == "set";
    if ((!get && !set) || (args[1] != "type" && args[1] != "word")) {
        std::fprintf(stderr, "usage: %s get|set type|word <caption> <row> <column> [<text>]\n", argv[0]);
        return 2;
    }
    const bool numberAsType = args[1] == "type";
    const std::uint32_t argument =
        (static_cast<std::uint32_t>(std::stoul(args[3])) << 16) | (static_cast<std::uint32_t>(std::stoul(args[4])) & 0xFFFF);

    X11Link display;
    if (!display.IsOpen()) {
        std::fprintf(stderr, "no X11 display\n");
        return 3;
    }
    xcb_window_t window = 0;
    if (!WaitFor([&] { return (window = display.Find(args[2])) != 0; })) {
        std::fprintf(stderr, "no window \"%s\"\n", args[2].c_str());
        return 4;
    }
    // The program makes the block at the first request it answers.
    Block block;
    if (!block.Open()) {
        display.Send(window, numberAsType, kCopyCell, argument);
        if (!WaitFor([&] { return block.Open(); })) {
            std::fprintf(stderr, "no block\n");
            return 5;
        }
    }
    if (set) {
        block.Write(args[5]);
        display.Send(window, numberAsType, kSetCell, argument);
        return 0;
    }
    block.Bytes()[0] = kPending;
    block.Bytes()[1] = '\0';
    display.Send(window, numberAsType, kCopyCell, argument);
    if (!WaitFor([&] { return block.Bytes()[0] != kPending; })) {
        std::fprintf(stderr, "no answer\n");
        return 5;
    }
    std::fputs(block.Text().c_str(), stdout);
    return 0;
}
