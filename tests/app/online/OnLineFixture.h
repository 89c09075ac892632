#pragma once
// The on-line connection as a user has it: the application's serial settings name "COM3",
// which the per-user port map sends to a simulated VexaA drive at node 1 on a
// pseudo-terminal; the object factory makes VexaA drives; every message box is recorded.
// Settings and the global data manager that reads them last as long as the test.

#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/DriveComm.h"
#include "framework/model/TzIdleController.h"
#include "platform/Settings.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimDriveLink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

// What a scan and an attach of the simulated VexaA drive read besides the page values.
inline void SetVexaAValues(SimAsciiDrive& drive)
{
    const std::pair<const char*, const char*> values[] = {
        {"VER", "2.14"},      {"STE", " P00000READY0"}, {"SET951", "Drive"},  {"SET960", "0"},
        {"SET953", "Counts"}, {"SET952", "1.0"},         {"SET955", "RPM"},    {"SET954", "1.0"},
        {"SET957", "Revs/s/s"}, {"SET956", "1.0"},       {"SET206", "41667"},  {"SET207", "20833"},
        {"MDM78", "62"},      {"SET007", "12"},          {"SET950", "ORM-A1-0100"}, {"SET412", "0"},
        {"SET123", "0000"}, // the tuning mode every attach of the tuningless page reads
    };
    for (const auto& [command, value] : values)
        drive.SetValue(command, value);
}

struct OnLineFixture : ::testing::Test {
    static constexpr int kResponseMs = 150;

    ScopedConfigHome home;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimAsciiDrive drive{1, "310"};  // after the line, whose thread answers from it
    SimDrive sim{SimFraming::Ascii};
    TzMorvaneApp app;

    OnLineFixture()
    {
        SetVexaAValues(drive);
        sim.SetResponder(drive.Responder());
        MapPort("COM3", sim.Path());
        app.SetPortName("COM3");
        app.SetResponseTimeout(kResponseMs);
    }
    ~OnLineFixture() override
    {
        if (app.HasOnLine())
            app.GetOnLine().Shutdown();
        TzIdleController::DestroyInstance();
        // Its settings keys belong to this test's config folder, which goes with the test.
        TzGlobalDataMgr::DestroyInstance();
    }

    static void MapPort(const std::string& name, const std::string& device)
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(TzMorvaneApp::kPortMapSection, name, device);
        user.Sync();
    }

    TzOnLine& OnLine() { return app.GetOnLine(); }

    // The texts of the drive's frames received since the last ClearLog, command and data.
    std::vector<std::string> Sent() const { return CommandsOf(sim); }
    // Those of them that begin with one of `starts`.
    std::vector<std::string> SentOf(std::initializer_list<const char*> starts) const
    {
        std::vector<std::string> picked;
        for (const std::string& command : Sent())
            for (const char* start : starts)
                if (command.rfind(start, 0) == 0)
                    picked.push_back(command);
        return picked;
    }

    // Idle notifications until the scan has ended (at most `steps`).
    void RunScan(int steps = 20)
    {
        for (int i = 0; i < steps && OnLine().IsScanning(); ++i)
            TzIdleController::Instance()->DoIdle();
    }
};

} // namespace tztest
