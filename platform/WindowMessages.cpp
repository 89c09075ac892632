/*
 * Picks client messages with a given number out of the application's native events and offers them
 * to a handler. Qt calls nativeEventFilter with each native event; it unpacks the event through
 * DecodeX11WindowMessage and returns the handler's answer. A receiver built before the application
 * exists is not installed later.
 */
#include "platform/WindowMessages.h"

#include <QByteArray>
#include <QCoreApplication>

#include <xcb/xcb.h>

#include <utility>

namespace platform {

std::optional<WindowMessage> DecodeX11WindowMessage(const void* xcbEvent, std::uint32_t number)
{
    if (!xcbEvent)
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    // The top bit marks an event that a client sent, as every client message is.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return std::nullopt;
    const auto* client = static_cast<const xcb_client_message_event_t*>(xcbEvent);
    // Only format 32 makes the data 32-bit words, as the reads below assume.
    if (client->format != 32)
        return std::nullopt;
    const std::uint32_t* words = client->data.data32;
    // The type is tested first: if both it and words[0] equal the number, words 0 and 1 are the
    // parameters.
    if (client->type == number)
        return WindowMessage{client->window, words[0], words[1]};
    if (words[0] == number)
        return WindowMessage{client->window, words[1], words[2]};
    return std::nullopt;
}

WindowMessageReceiver::WindowMessageReceiver(std::uint32_t number, Handler handler)
    : m_number(number), m_handler(std::move(handler))
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installNativeEventFilter(this);
        m_installed = true;
    }
}

WindowMessageReceiver::~WindowMessageReceiver()
{
    // The application may have gone first; its filters went with it.
    if (m_installed)
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
}

bool WindowMessageReceiver::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Under another event type the pointer is no xcb event and must not reach the decoder's cast.
    if (eventType != "xcb_generic_event_t" || !m_handler)
        return false;
    const std::optional<WindowMessage> decoded = DecodeX11WindowMessage(message, m_number);
    return decoded && m_handler(*decoded);
}

} // namespace platform
