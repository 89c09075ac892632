#pragma once
// A workspace file that takes the program more than a second to open, so that its meter
// shows, and the user who presses the meter's Cancel as soon as it does.

#include "framework/views/TzProgressMeter.h"
#include "platform/Database.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace tztest {

// The workspace file `from` written to `to` with 30,000 folders added under its root.
inline void WriteWideWorkspace(const std::string& from, const std::string& to)
{
    {
        std::ifstream in(from, std::ios::binary);
        std::ofstream(to, std::ios::binary | std::ios::trunc)
            << std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    platform::Database::Open(to).ExecScript(
        "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 30001) "
        "INSERT INTO Objects (Class, Instance) SELECT -181, i FROM n;"
        "INSERT INTO Integers (Object, Attribute, Value) SELECT r.Object, -1, c.Object FROM Objects r "
        "JOIN Objects c ON c.Class = -181 AND c.Instance > 1 WHERE r.Class = -181 AND r.Instance = 1;");
}

// The longest the window may leave an event unanswered once the user pressed Cancel: a
// moment of the sanitizer build (the program itself takes a fraction of it).
inline constexpr std::chrono::milliseconds kCancelMoment{500};

// Runs `open` while the user presses the Cancel of the main window's progress meter as soon
// as it shows (and `when` holds, where given), once; true when the meter showed with its
// Cancel to press. `longestAfter`, where given, gets the longest wait of the window's event
// loop (the user's timer of 20 ms, as a question of the desktop comes in) from the press to
// the end of `open`: how long the window left an event unanswered once the user cancelled.
inline bool PressMeterCancelDuring(QWidget& mainWindow, const std::function<void()>& open,
                                   const std::function<bool()>& when = {},
                                   std::chrono::steady_clock::duration* longestAfter = nullptr)
{
    bool pressed = false;
    std::chrono::steady_clock::time_point last;
    std::chrono::steady_clock::duration longest{};
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        const auto now = std::chrono::steady_clock::now();
        if (pressed) {
            longest = std::max(longest, now - last);
            last = now;
        }
        auto* meter = mainWindow.findChild<TzProgressMeter*>();
        if (pressed || !meter || (when && !when()))
            return;
        for (QPushButton* button : meter->findChildren<QPushButton*>())
            if (button->isVisible() && button->isEnabled() && button->text().contains(QStringLiteral("Cancel"))) {
                pressed = true;
                last = std::chrono::steady_clock::now();
                button->click();
            }
    });
    user.start(20);
    open();
    user.stop();
    if (pressed)
        longest = std::max(longest, std::chrono::steady_clock::now() - last);
    if (longestAfter)
        *longestAfter = longest;
    return pressed;
}

} // namespace tztest
