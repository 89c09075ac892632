#pragma once
// Tavrin as a user has it installed, for the tests that start the whole program in the
// test process: an install folder with a motor database that the settings name, the
// serial port "COM3" mapped to a (simulated) line with a short response time-out, and the
// program's event loop run until something has happened.

#include "platform/Settings.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <string>

namespace tztest {

inline void InstallProgram(const TempDir& install, const std::string& line, int responseMs = 150)
{
    CreateMotorDatabase(install.File("Motors.mdb"));
    platform::Settings machine(platform::Settings::Scope::Machine);
    machine.SetString("", "Install", install.Path().string());
    machine.Sync();
    platform::Settings user(platform::Settings::Scope::User);
    user.SetString("", "Kandor Filename", "Motors.mdb");
    user.SetString("Serial Port", "Port", "COM3");
    user.SetString("Serial Port Map", "COM3", line);
    user.SetInt("Serial Port", "Response Timeout", responseMs);
    user.Sync();
}

// Lets the event loop run until the condition holds (at most `ms`); whether it holds.
inline bool RunEventsUntil(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace tztest
