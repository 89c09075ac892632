#pragma once
// What the service-information end-to-end tests share: the main window's window of a
// title, a grab of the main window when a variable names the file, and the service
// writes that reached the simulated drive.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/SimDriveLink.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdlib>
#include <string>
#include <vector>

namespace tztest {

inline QMdiSubWindow* WindowTitled(TzMorvaneApp& app, const std::string& title)
{
    for (QMdiSubWindow* window : app.GetMainFrame()->MdiArea()->subWindowList())
        if (window->windowTitle().toStdString() == title)
            return window;
    return nullptr;
}

// The main window with its open windows at 1280x800, kept where the variable says.
inline void ShotIfAsked(const char* variable, QWidget* frame)
{
    const char* shot = std::getenv(variable);
    if (!shot || !frame)
        return;
    QWidget* window = frame->window();
    window->resize(1280, 800);
    window->show();
    RunEventsUntil([] { return false; }, 300);
    window->grab().save(QString::fromUtf8(shot));
}

// The service write ("ETC15") and the parameter writes the drive received.
inline std::vector<std::string> ServiceWrites(const SimDrive& sim)
{
    std::vector<std::string> sent;
    for (const std::string& command : CommandsOf(sim))
        if (command.rfind("ETC15", 0) == 0 || command.rfind("CHP", 0) == 0)
            sent.push_back(command);
    return sent;
}

} // namespace tztest
