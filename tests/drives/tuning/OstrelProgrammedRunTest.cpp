// The "Tuning with Programmed Run" rows of a connected Ostrel axis's tuningless and gain
// tuning nodes: each opens the application's tact-time window of the tuning mode the drive
// holds at that moment, offscreen.

#include "app/shell/TzMorvaneApp.h"
#include "comm/OstrelComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/OstrelTuningless.h"
#include "drives/tuning/TzTuningNodes.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/tuning/TuningTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ostrel_programmed_run_test {
namespace {

using namespace tztest;

using OstrelOnLine = NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice>;
constexpr unsigned kProgrammedRun = 61791;

bool RowEnabled(TzNodeMgr& node, unsigned id)
{
    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    bool enabled = false;
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row); command && command->GetCommand() == id)
            enabled = command->IsEnabled();
        delete row;
    }
    return enabled;
}

// Both nodes' "Tuning with Programmed Run" open the tact-time window of the mode the drive
// holds now (read afresh), and send nothing themselves.
TEST(OstrelProgrammedRun, BothNodesOpenTheWindowOfTheDrivesTuningMode)
{
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    TzMorvaneApp app;
    tuning::RegisterTuningWindows(app);
    using Kind = TzMorvaneApp::TuningKind;
    OstrelTuninglessNodeMgr tuninglessNode(&PageOf<OstrelTuningless>(*on.drive), nullptr, nullptr);
    OstrelTuningNodeMgr tuningNode(&PageOf<OstrelTuning>(*on.drive), nullptr, nullptr);
    for (TzNodeMgr* node : {static_cast<TzNodeMgr*>(&tuninglessNode), static_cast<TzNodeMgr*>(&tuningNode)}) {
        EXPECT_TRUE(RowEnabled(*node, kProgrammedRun));
        for (const auto& [mode, kind] : {std::pair{"0000", Kind::TactTime}, std::pair{"0001", Kind::TuninglessTactTime},
                                         std::pair{"0002", Kind::TuninglessTactTime}}) {
            SCOPED_TRACE(mode);
            app.CloseTuningWindows("Ostrel");
            on.link.drive.SetValue("SET123", mode);
            on.link.Clear();
            node->DoCommand(kProgrammedRun);
            EXPECT_NE(app.GetTuningWindow("Ostrel", kind), nullptr);
            EXPECT_EQ(app.GetTuningWindow("Ostrel", kind == Kind::TactTime ? Kind::TuninglessTactTime : Kind::TactTime),
                      nullptr);
            const std::vector<std::string> sent = on.link.Commands();
            EXPECT_TRUE(Has(sent, "SET123")) << "the mode is read afresh";
            EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const std::string& c) { return c.rfind("TAS", 0) == 0; }));
        }
    }
    app.CloseTuningWindows("Ostrel");
}

}  // namespace
}  // namespace ostrel_programmed_run_test
