#pragma once
// Tavrin as a user starts it, without its start-up scan, with a simulated drive of a chosen
// protocol (framing) on the port "COM3" of the settings: a test starts the program on that
// line with a new database open and scans the node of its drive itself. The program and
// the line end with the test.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "tests/app/online/GaltLine.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace tztest {

class LineProgram : public ShellTest {
protected:
    // The program with the machine's serial line left alone.
    class App : public TzMorvaneApp {
    public:
        void StartFirstScan() override {}
    };

    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
    }
    void TearDown() override
    {
        if (m_app) {
            if (m_app->HasOnLine())
                m_app->GetOnLine().Shutdown();
            m_app->ExitInstance();
        }
        m_app.reset();
        if (m_line)
            m_line->SetResponder({});
        ShellTest::TearDown();
    }

    // The program with `framing` on "COM3", a new database open and the line's protocols
    // bound to the port (the DF1 master with short time-outs); false when it did not start.
    bool StartOnLine(SimFraming framing, SimDrive::Responder responder)
    {
        m_line = std::make_unique<SimDrive>(framing);
        m_line->SetResponder(std::move(responder));
        SetUserValue(TzMorvaneApp::kPortMapSection, "COM3", m_line->Path());
        m_app = std::make_unique<App>();
        if (!m_app->InitInstance({"Tavrin"}))
            return false;
        m_app->OnFileNew();
        OpenDf1Line(*m_app, 150);
        return true;
    }
    // StartOnLine, then the drive at `node` scanned as `scanType`.
    TzObject* StartAndScan(SimFraming framing, SimDrive::Responder responder, int node, int scanType)
    {
        if (!StartOnLine(framing, std::move(responder)))
            return nullptr;
        TzObject* attached = nullptr;
        std::string message;
        EXPECT_EQ(m_app->GetOnLine().ScanNode(node, attached, message, scanType), TzOnLine::NoRemark) << message;
        return attached;
    }

    TempDir m_install;
    std::unique_ptr<SimDrive> m_line;
    std::unique_ptr<App> m_app;
};

} // namespace tztest
