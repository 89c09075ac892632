#pragma once
// Tavrin as a user starts it, with a simulated Fenn drive of the Kest protocol (firmware
// 1.51, indexing) at node 1 on the port the settings name; the start-up scan looks for no
// family, so a test scans the Fenn line itself (ScanFenn). The program object ends with
// the test; its file dialogs save as m_saveAs and answer other questions No.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/TzDrive.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/SimDrive.h"

#include <QDialog>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tztest {

class FennProgram : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallProgram(m_install, m_sim.Path());
        TzScanInfo scan;
        for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
            scan.At(i).scan = 0;
        scan.Write();
        m_drive.SetValue("0020", "0133");     // firmware 1.51
        m_drive.SetValue("1790", "01");       // .1
        m_drive.SetValue("0000", "00000001"); // product type: indexing
        m_drive.SetValue("0CF0", "00000000"); // the status word: "Drive Enabled" off
        m_drive.SetValue("0610", "00");       // "Host Control Mode" Normal: no panel recorded
        m_sim.SetResponder(m_drive.Responder());
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        m_sim.SetResponder({});
        ShellTest::TearDown();
    }
    // Starts the program, waits for its start-up scan and scans node 1 of the Fenn line:
    // the drive found, or null (the reason in `message`).
    TzDrive* ScanFenn(std::string& message)
    {
        m_app = std::make_unique<TzMorvaneApp>();
        if (!m_app->InitInstance({"Tavrin"}))
            return nullptr;
        TzOnLine& online = m_app->GetOnLine();
        if (!RunEventsUntil([&] { return !online.IsScanning(); }))
            return nullptr;
        TzObject* attached = nullptr;
        online.ScanNode(1, attached, message, TzOnLine::kFennScanType);
        return dynamic_cast<TzDrive*>(attached);
    }
    // With the variable set, the main window shows at 1280 x 800 (before the windows to be
    // seen open), and SaveShot saves it as it stands to the file the variable names.
    void ShowForShot(const char* variable)
    {
        if (!std::getenv(variable) || !m_app || !m_app->GetMainFrame())
            return;
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->show();
        RunEventsUntil([] { return false; }, 300);
    }
    void SaveShot(const char* variable)
    {
        const char* shot = std::getenv(variable);
        if (!shot || !m_app || !m_app->GetMainFrame())
            return;
        ShowForShot(variable);
        m_app->GetMainFrame()->grab().save(QString::fromUtf8(shot));
    }
    bool Sent(const std::string& request) const
    {
        const std::vector<std::string> requests = m_drive.Requests();
        return std::find(requests.begin(), requests.end(), request) != requests.end();
    }

    TempDir m_install;
    SimKestDrive m_drive{1};
    SimDrive m_sim{SimFraming::Kest};
    std::unique_ptr<TzMorvaneApp> m_app;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

} // namespace tztest
