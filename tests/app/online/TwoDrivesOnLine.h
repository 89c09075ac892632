#pragma once
// Two simulated drives of one family on the program's line, at nodes 2 and 3 (a drive at
// node 1 ends the scan), named "Drive-2" and "Drive-3", each over the VexaA values with the
// family's own answers; the scan's user settings look for the family there. And the
// program's two drives once its first scan found them.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "platform/Settings.h"
#include "tests/support/EventWait.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tztest {

struct TwoDrivesOnLine {
    // Both drives made, the line answered from them, the scan's settings for the family's
    // word ("VexaA", "Brenn").
    void Install(SimDrive& line, const std::string& scanWord, const std::function<void(SimAsciiDrive&)>& answers)
    {
        for (auto* drive : {&first, &second}) {
            *drive = std::make_unique<SimAsciiDrive>(drive == &first ? 2 : 3, "310");
            SetVexaAValues(**drive);
            answers(**drive);
            (*drive)->SetValue("SET951", drive == &first ? "Drive-2" : "Drive-3");
        }
        line.SetResponder([this](const std::string& frame) {
            std::string answer = first->Respond(frame);
            return answer.empty() ? second->Respond(frame) : answer;
        });
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(TzScanInfo::kSection, "Scan" + scanWord, "1");
        user.SetString(TzScanInfo::kSection, scanWord + "NodeFrom", "2");
        user.SetString(TzScanInfo::kSection, scanWord + "NodeTo", "3");
        ASSERT_TRUE(user.Sync());
    }

    // The drives the program's first scan found, by node number; the messages shown are in
    // the failure when they are not two.
    static std::vector<TzObject*> Found(TzMorvaneApp& app, const MessageRecorder& messages)
    {
        TzOnLine& online = app.GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 30000));
        std::vector<TzObject*> drives = online.GetChildren();
        EXPECT_EQ(drives.size(), 2u) << ::testing::PrintToString(messages.Texts());
        std::sort(drives.begin(), drives.end(),
                  [](TzObject* a, TzObject* b) { return a->GetNodeNum() < b->GetNodeNum(); });
        return drives.size() == 2u ? drives : std::vector<TzObject*>{};
    }

    // The program started as a user starts it (with the arguments, its name first), its window
    // sized, and the two drives its first scan found (none when it found other than two).
    static std::vector<TzObject*> Started(std::unique_ptr<TzMorvaneApp>& app, const MessageRecorder& messages,
                                          const std::vector<std::string>& arguments = {"Tavrin"})
    {
        app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(app->InitInstance(arguments));
        app->GetMainFrame()->resize(1280, 800);
        return Found(*app, messages);
    }

    // The program's drives found again, as a new scan attaches them (every page of them
    // unread), by node number.
    static std::vector<TzObject*> FoundAgain(TzMorvaneApp& app)
    {
        TzOnLine& online = app.GetOnLine();
        online.Refresh();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 30000));
        std::vector<TzObject*> drives = online.GetChildren();
        std::sort(drives.begin(), drives.end(),
                  [](TzObject* a, TzObject* b) { return a->GetNodeNum() < b->GetNodeNum(); });
        return drives;
    }

    std::unique_ptr<SimAsciiDrive> first;
    std::unique_ptr<SimAsciiDrive> second;
};

} // namespace tztest
