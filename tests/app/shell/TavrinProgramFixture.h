#pragma once
// Tavrin as a user starts it: a motor database and an install folder in the settings, the
// serial port "COM3" mapped to a simulated VexaA drive at node 1 on a pseudo-terminal, and
// the program object that the test starts (InitInstance) and that ends with the test.

#include "app/shell/TzMorvaneApp.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/SimDrive.h"

#include <memory>

namespace tztest {

class TavrinProgram : public ShellTest {
protected:
    // `responseMs`: the response time-out of the serial settings.
    explicit TavrinProgram(int responseMs = 150) : m_responseMs(responseMs) {}

    void SetUp() override
    {
        ShellTest::SetUp();
        InstallProgram(m_install, m_sim.Path(), m_responseMs);
        SetVexaAValues(m_drive);
        m_sim.SetResponder(m_drive.Responder());
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        // A responder of a derived fixture goes before the line's thread stops.
        m_sim.SetResponder({});
        ShellTest::TearDown();
    }

    TempDir m_install;
    SimAsciiDrive m_drive{1, "310"};  // after the line, whose thread answers from it
    SimDrive m_sim{SimFraming::Ascii};
    std::unique_ptr<TzMorvaneApp> m_app;

private:
    int m_responseMs;
};

} // namespace tztest
