#pragma once
// A workspace file that takes the program more than a second to open, so that its meter
// shows, and the user who presses the meter's Cancel as soon as it does.

#include "framework/views/TzProgressMeter.h"
#include "platform/Database.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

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

// Runs `open` while the user presses the Cancel of the main window's progress meter as soon
// as it shows (and `when` holds, where given), once; true when the meter showed with its
// Cancel to press.
inline bool PressMeterCancelDuring(QWidget& mainWindow, const std::function<void()>& open,
                                   const std::function<bool()>& when = {})
{
    bool pressed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* meter = mainWindow.findChild<TzProgressMeter*>();
        if (pressed || !meter || (when && !when()))
            return;
        for (QPushButton* button : meter->findChildren<QPushButton*>())
            if (button->isVisible() && button->isEnabled() && button->text().contains(QStringLiteral("Cancel"))) {
                pressed = true;
                button->click();
            }
    });
    user.start(20);
    open();
    user.stop();
    return pressed;
}

} // namespace tztest
