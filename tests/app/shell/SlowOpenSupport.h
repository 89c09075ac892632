#pragma once
// A workspace file that takes the program more than a second to open, so that its meter
// shows, and the user who presses the meter's Cancel as soon as it does.

#include "framework/views/TzProgressMeter.h"
#include "platform/Database.h"
#include "platform/MessagePump.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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

// What went of the workspace between two runs of the window's events once Cancel was pressed.
struct TeardownSteps {
    std::size_t atThePress = 0;  // what the open had built
    std::size_t mostAtOnce = 0;  // the most of it that went between two runs of the events
    std::vector<std::size_t> left;  // what was still there at each run, then at the end
};

// Runs `open` while the user presses the Cancel of the main window's progress meter as soon
// as it shows (and `when` holds, where given), once; true when the meter showed with its
// Cancel to press. The user's timer of 20 ms stands for the desktop's questions. With
// `left` (what the open has built and not yet taken down) and `steps`, each run of the
// window's events from the press to the end of `open` (platform::PumpPendingMessages) notes
// what is left: a teardown that lets the window answer takes the workspace down a few
// parts between two runs; one that left the events waiting takes it all at once.
inline bool PressMeterCancelDuring(QWidget& mainWindow, const std::function<void()>& open,
                                   const std::function<bool()>& when = {},
                                   const std::function<std::size_t()>& left = {}, TeardownSteps* steps = nullptr)
{
    bool pressed = false;
    const bool noting = steps && left;
    std::function<void()> pump;
    pump = platform::SetMessagePump([&] {
        if (pressed && noting)
            steps->left.push_back(left());
        pump();
    });
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (pressed)
            return;
        auto* meter = mainWindow.findChild<TzProgressMeter*>();
        if (!meter || (when && !when()))
            return;
        for (QPushButton* button : meter->findChildren<QPushButton*>())
            if (button->isVisible() && button->isEnabled() && button->text().contains(QStringLiteral("Cancel"))) {
                if (noting) {
                    steps->atThePress = left();
                    steps->left.push_back(steps->atThePress);
                }
                pressed = true;
                button->click();
            }
    });
    user.start(20);
    open();
    user.stop();
    platform::SetMessagePump(pump);
    if (noting && pressed) {
        steps->left.push_back(left());
        for (std::size_t i = 1; i < steps->left.size(); ++i)
            if (steps->left[i] < steps->left[i - 1])
                steps->mostAtOnce = std::max(steps->mostAtOnce, steps->left[i - 1] - steps->left[i]);
    }
    return pressed;
}

} // namespace tztest
