#pragma once
// Tavrin as a user starts it: an empty motor database in the install folder, the serial
// port "COM3" mapped to a simulated drive on a pseudo-terminal, the response time-out of
// the serial settings, and the program's own event loop run until a condition holds.

#include "app/shell/TzMorvaneApp.h"
#include "platform/Settings.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/SimDrive.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace tztest {

class ProgramTest : public ShellTest {
protected:
    explicit ProgramTest(int responseMs) : m_responseMs(responseMs) {}

    void SetUp() override
    {
        ShellTest::SetUp();
        CreateMotorDatabase(m_install.File("Motors.mdb"));
        SetMachineValue("Install", m_install.Path().string());
        SetUserValue("", "Kandor Filename", "Motors.mdb");
        SetUserValue("Serial Port", "Port", "COM3");
        SetUserValue("Serial Port Map", "COM3", m_sim.Path());
        platform::Settings user(platform::Settings::Scope::User);
        user.SetInt("Serial Port", "Response Timeout", m_responseMs);
        user.Sync();
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        // A responder of the derived fixture goes before the line's thread stops.
        m_sim.SetResponder({});
        ShellTest::TearDown();
    }

    // Lets the program's event loop run until the condition holds (at most 20 s).
    static bool RunUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    TempDir m_install;
    SimDrive m_sim{SimFraming::Ascii};
    std::unique_ptr<TzMorvaneApp> m_app;

private:
    int m_responseMs;
};

} // namespace tztest
