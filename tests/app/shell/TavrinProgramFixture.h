#pragma once
// Tavrin as a user starts it: a motor database and an install folder in the settings, the
// serial port "COM3" mapped to a simulated VexaA drive at node 1 on a pseudo-terminal, and
// the program object that the test starts (InitInstance) and that ends with the test.

#include "app/shell/TzMorvaneApp.h"
#include "platform/Settings.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/SimDrive.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace tztest {

class TavrinProgram : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CreateMotorDatabase(m_install.File("Motors.mdb"));
        SetMachineValue("Install", m_install.Path().string());
        SetUserValue("", "Kandor Filename", "Motors.mdb");
        SetUserValue("Serial Port", "Port", "COM3");
        SetUserValue("Serial Port Map", "COM3", m_sim.Path());
        platform::Settings user(platform::Settings::Scope::User);
        user.SetInt("Serial Port", "Response Timeout", 150);
        user.Sync();
        SetVexaAValues(m_drive);
        m_sim.SetResponder(m_drive.Responder());
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        ShellTest::TearDown();
    }

    // Lets the program's event loop run until the condition holds (at most 10 s).
    static bool RunUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    TempDir m_install;
    SimDrive m_sim{SimFraming::Ascii};
    SimAsciiDrive m_drive{1, "310"};
    std::unique_ptr<TzMorvaneApp> m_app;
};

} // namespace tztest
