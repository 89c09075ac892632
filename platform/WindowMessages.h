#pragma once
// Numbered window messages that another process sends to one of our windows. On the X11
// platform such a message is a client message event of 32-bit format sent to the window:
// either the event's message type is the number and the first two data words are the two
// parameters, or the first data word is the number and the next two are the parameters.
// The receiver takes them out of the application's native events (the xcb platform) and
// hands them to its handler; any other event passes on untouched.
//
// Such a message is not answered: the sender learns the outcome from what the handler
// leaves behind (for the outside test tool, the shared block).

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

struct WindowMessage {
    std::uint32_t window = 0;  // the X11 window the message was sent to
    std::uint32_t first = 0;   // first parameter
    std::uint32_t second = 0;  // second parameter
};

// The message numbered `number` that the xcb event carries; nothing for any other event.
std::optional<WindowMessage> DecodeX11WindowMessage(const void* xcbEvent, std::uint32_t number);

class WindowMessageReceiver : public QAbstractNativeEventFilter {
public:
    // The handler's answer tells whether the message was taken (it then goes no further).
    using Handler = std::function<bool(const WindowMessage&)>;

    // Receives the messages numbered `number` from the running application's native
    // events while it exists (nothing when there is no application).
    WindowMessageReceiver(std::uint32_t number, Handler handler);
    ~WindowMessageReceiver() override;
    WindowMessageReceiver(const WindowMessageReceiver&) = delete;
    WindowMessageReceiver& operator=(const WindowMessageReceiver&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t m_number;
    Handler m_handler;
    bool m_installed = false;
};

} // namespace platform
