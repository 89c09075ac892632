#include "platform/WindowMessages.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <memory>
#include <vector>

namespace window_messages_test {
namespace {

using platform::WindowMessage;

constexpr std::uint32_t kNumber = 49124;

xcb_client_message_event_t ClientMessage(std::uint32_t window, std::uint32_t type, std::vector<std::uint32_t> words,
                                         std::uint8_t format = 32, bool sent = true)
{
    xcb_client_message_event_t event {};
    event.response_type = static_cast<std::uint8_t>(XCB_CLIENT_MESSAGE | (sent ? 0x80 : 0));
    event.format = format;
    event.window = window;
    event.type = type;
    for (std::size_t i = 0; i < words.size() && i < 5; ++i)
        event.data.data32[i] = words[i];
    return event;
}

TEST(WindowMessages, TheNumberAsTheMessageTypeOrAsTheFirstWordCarriesTheTwoParameters)
{
    struct Case {
        const char* what;
        xcb_client_message_event_t event;
        bool decoded;
        std::uint32_t first;
        std::uint32_t second;
    };
    const Case cases[] = {
        {"type", ClientMessage(0x2a00007, kNumber, {1, 0x00030002}), true, 1, 0x00030002},
        {"first word", ClientMessage(0x2a00007, 0, {kNumber, 2, 0x00010001}), true, 2, 0x00010001},
        {"first word, any type", ClientMessage(0x2a00007, 301, {kNumber, 3, 0xFFFF0000}), true, 3, 0xFFFF0000},
        {"not sent by a client", ClientMessage(0x2a00007, kNumber, {1, 2}, 32, false), true, 1, 2},
        {"another number", ClientMessage(0x2a00007, 301, {302, 1, 2}), false, 0, 0},
        {"bytes, not words", ClientMessage(0x2a00007, kNumber, {1, 2}, 8), false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto message = platform::DecodeX11WindowMessage(&c.event, kNumber);
        ASSERT_EQ(message.has_value(), c.decoded) << c.what;
        if (!message)
            continue;
        EXPECT_EQ(message->window, 0x2a00007u) << c.what;
        EXPECT_EQ(message->first, c.first) << c.what;
        EXPECT_EQ(message->second, c.second) << c.what;
    }

    // Another kind of event (a key press here) of the same size is no message.
    xcb_key_press_event_t key {};
    key.response_type = XCB_KEY_PRESS;
    key.event = 0x2a00007;
    EXPECT_FALSE(platform::DecodeX11WindowMessage(&key, kNumber));
    EXPECT_FALSE(platform::DecodeX11WindowMessage(nullptr, kNumber));
}

TEST(WindowMessages, TheReceiverTakesWhatItsHandlerTakesWhileItExists)
{
    std::unique_ptr<QCoreApplication> application;
    int argc = 1;
    char name[] = "test_platform";
    char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);

    std::vector<std::uint32_t> windows;
    auto receiver = std::make_unique<platform::WindowMessageReceiver>(kNumber, [&](const WindowMessage& message) {
        windows.push_back(message.window);
        return message.window == 7;  // only its own window's messages are taken
    });
    qintptr result = 0;
    xcb_client_message_event_t taken = ClientMessage(7, kNumber, {1, 0});
    xcb_client_message_event_t passed = ClientMessage(8, kNumber, {1, 0});
    xcb_client_message_event_t other = ClientMessage(7, 301, {302, 0});
    EXPECT_TRUE(dispatcher->filterNativeEvent("xcb_generic_event_t", &taken, &result));
    EXPECT_FALSE(dispatcher->filterNativeEvent("xcb_generic_event_t", &passed, &result));
    EXPECT_FALSE(dispatcher->filterNativeEvent("xcb_generic_event_t", &other, &result));
    // The events of another platform are not looked into.
    EXPECT_FALSE(dispatcher->filterNativeEvent("windows_generic_MSG", &taken, &result));
    EXPECT_EQ(windows, (std::vector<std::uint32_t>{7, 8}));

    receiver.reset();
    EXPECT_FALSE(dispatcher->filterNativeEvent("xcb_generic_event_t", &taken, &result));
    EXPECT_EQ(windows.size(), 2u);
}

}  // namespace
}  // namespace window_messages_test
