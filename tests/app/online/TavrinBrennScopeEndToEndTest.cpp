// Tavrin as a user starts it, with a Brenn drive of firmware 1.29 found by the serial line's
// scan: its "Oscilloscope" node's menu, the window with the drive's tuning groups (no moving
// average filter, no vibration suppression below 1.30), "Arm Trigger" and the capture of 300
// samples a channel plotted, "Snap Shot" with both channels, "Tact Time" refused without a
// frame, and the drive copied into a saved ".tdb" and opened again with its scope settings.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/views/TzSnapShotChart.h"
#include "app/views/TzSnapShotDialog.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/scope/BrennScope.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "framework/model/TzChannelOption.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzGraphDisplay.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/SimScopeRecorder.h"

#include <QAction>
#include <QDialog>
#include <QLineSeries>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tavrin_brenn_scope_end_to_end_test {
namespace {

using namespace tztest;

class TavrinBrennScope : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        // Block b holds samples 25 b to 25 b + 24 of both channels, channel k's sample j
        // being 1000 k + j.
        m_recorder.channels = 2;
        m_recorder.wordsPerChannel = 25;
        m_recorder.channelStep = 1000;
        m_sim.SetResponder(m_recorder.Over(m_drive));
    }
    int Count(const std::string& command) const
    {
        const std::vector<std::string> sent = CommandsOf(m_sim);
        return static_cast<int>(std::count(sent.begin(), sent.end(), command));
    }

    SimScopeRecorder m_recorder;
    std::string m_saveAs;
    // What the snapshot window showed: its title and each visible trace's name and points.
    std::vector<std::pair<std::string, qsizetype>> m_traces;
    std::string m_snapTitle;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* snap = dynamic_cast<TzSnapShotDialog*>(&dialog)) {
            m_snapTitle = dialog.windowTitle().toStdString();
            for (QAbstractSeries* series : snap->Chart()->chart()->series())
                if (auto* line = qobject_cast<QLineSeries*>(series);
                    line && line->objectName().startsWith("Channel") && line->isVisible())
                    m_traces.emplace_back(line->name().toStdString(), line->count());
            dialog.accept();
            return static_cast<int>(QDialog::Accepted);
        }
        return AnswerNoOrSaveAs(dialog, m_saveAs);
    }};
};

TEST_F(TavrinBrennScope, TheScannedDrivesOscilloscopePlotsBothChannelsAndOpensItsSnapShot)
{
    m_drive.SetValue("SET702", "0"); // no drive of the analog line at startup
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));

    SetSerialDriveValues(m_drive, "1.29.0");
    m_drive.SetValue("SET702", "200");
    TzObject* attached = nullptr;
    std::string message;
    online.ScanNode(1, attached, message, 4);
    auto* drive = dynamic_cast<BrennDrive*>(attached);
    ASSERT_NE(drive, nullptr) << message << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, drive);
    ASSERT_NE(driveItem, nullptr);
    QTreeWidgetItem* item = Child(driveItem, "Oscilloscope");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<BrennScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    auto* scope = dynamic_cast<BrennScope*>(node->GetScope());
    ASSERT_NE(scope, nullptr);

    // The registered menu: "Properties..." and the four commands, enabled on line.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    bool allEnabled = true;
    const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                collect(action->menu());
            } else if (!action->isSeparator()) {
                ids.push_back(action->data().toUInt());
                allEnabled = allEnabled && action->isEnabled();
            }
        }
    };
    collect(popup);
    EXPECT_EQ(ids, (std::vector<unsigned>{32782, 19826, 19827, 19828, 19838}));
    EXPECT_TRUE(allEnabled);

    // "Properties...": one "ESC", then the window with the groups of a drive below 1.30.
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(node->GetScopeView(), nullptr);
    EXPECT_EQ(Count("ESC"), 1) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(node->GetFrame()->windowTitle().toStdString(), drive->GetName()->GetValue() + " - Oscilloscope");
    TzPropertiesGrid* grid = node->GetScopeView()->GetGrid();
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> groups;
    std::vector<std::string> collapsed;
    std::vector<std::string> names;
    for (TzGridRow* row : grid->GetRows()) {
        if (auto* group = dynamic_cast<TzGroupRow*>(row)) {
            groups.push_back(group->GetStaticHeader()->GetHeaderName());
            if (group->IsCollapsed())
                collapsed.push_back(groups.back());
        } else if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row)) {
            names.push_back(attributeRow->GetAttribute()->GetName());
        }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"Channel A", "Channel B", "Sweep Parameters", "Major Tuning Parameters",
                                                "Main Velocity Regulator Gains", "Main Position Regulator Gains",
                                                "Main Current Regulator Gains", "2nd Regulator Gains",
                                                "3rd Regulator Gains", "4th Regulator Gains"}));
    EXPECT_EQ(collapsed, (std::vector<std::string>{"Main Current Regulator Gains", "2nd Regulator Gains",
                                                   "3rd Regulator Gains", "4th Regulator Gains"}));
    for (const char* name : {"Trigger Source", "Trigger Position", "I/O Monitoring Type", "Vff", "System Gain"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(std::find(names.begin(), names.end(), "Moving Average Filter"), names.end());
    // From 1.23 the channels offer "Absolute Single - Turn", not yet the 1.30 signals.
    ASSERT_NE(scope->GetChannelOptionList(), nullptr);
    EXPECT_EQ(scope->GetChannelOptionList()->GetChannelOptions().size(), 27u);
    ASSERT_NE(scope->GetChannelOptionList()->FindOption(34), nullptr);
    EXPECT_EQ(scope->GetChannelOptionList()->FindOption(35), nullptr);

    // "Arm Trigger": the arm text, then the idle polls read blocks 0 to 11 and plot both.
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(m_recorder.arms, (std::vector<std::string>{"0001001051E250064"})) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Awaiting Trigger");
    ASSERT_TRUE(RunEventsUntil([&] { return node->GetScopeView()->GetLastShown()[1]; }))
        << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    EXPECT_EQ(Count("MOT0B"), 1);
    EXPECT_EQ(Count("MOT0C"), 0) << "channel B was full";
    TzGraph* graph = node->GetScopeView()->GetGraphControl()->GetGraph();
    ASSERT_EQ(graph->GetComponentCount(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(graph->GetComponent(k)->GetDataCount(), 300) << k;
        std::vector<double> samples(300);
        scope->GetChannelData(k, samples);
        EXPECT_EQ(samples.front(), 1000 * k);
        EXPECT_EQ(samples.back(), 1000 * k + 299);
    }

    // "Snap Shot": both channels, 300 points each, named by their signals.
    node->DoCommand(VexaScopeNodeMgr::kSnapShot);
    EXPECT_EQ(m_snapTitle, "Scope Snap Shot") << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_traces, (std::vector<std::pair<std::string, qsizetype>>{{"Ch1: Velocity Feedback", 300},
                                                                       {"Ch2: Velocity Command", 300}}));

    // "ScopeData.csv" saved and opened again: the same 300 samples a channel.
    const std::string csv = m_install.File("ScopeData.csv");
    ASSERT_TRUE(node->GetScopeView()->SaveData(csv)) << ::testing::PrintToString(m_messages.Texts());
    for (int k = 0; k < 2; ++k)
        scope->SetChannelData(k, std::vector<double>(300, 0.0));
    ASSERT_TRUE(node->GetScopeView()->OpenData(csv)) << ::testing::PrintToString(m_messages.Texts());
    for (int k = 0; k < 2; ++k) {
        std::vector<double> reopened(300);
        scope->GetChannelData(k, reopened);
        EXPECT_EQ(reopened.front(), 1000 * k);
        EXPECT_EQ(reopened.back(), 1000 * k + 299);
    }
    // The file names the trigger signal as the trigger list does, after its code.
    std::string triggerLine;
    {
        std::ifstream saved(csv);
        for (std::string line; std::getline(saved, line);)
            if (line.rfind("Trigger Signal", 0) == 0)
                triggerLine = line;
    }
    ASSERT_NE(scope->GetTriggerOptionList()->FindOption(1), nullptr);
    const std::string trigger = "[1] " + scope->GetTriggerOptionList()->FindOption(1)->GetName();
    EXPECT_NE(triggerLine.find(trigger), std::string::npos) << triggerLine;
    // A file of one channel switches no channel off: both stay on, and the next file's two
    // channels are plotted again.
    const std::string single = m_install.File("OneChannel.csv");
    {
        std::ifstream saved(csv);
        std::ofstream out(single);
        for (std::string line; std::getline(saved, line);) {
            if (line.rfind("Time (ms)", 0) == 0 || (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))))
                line = line.substr(0, line.find(',', line.find(',') + 1));
            out << line << "\n";
        }
    }
    ASSERT_TRUE(node->GetScopeView()->OpenData(single)) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_TRUE(scope->IsChannelEnabled(0));
    EXPECT_TRUE(scope->IsChannelEnabled(1));
    scope->EnableChannel(1, false);
    EXPECT_TRUE(scope->IsChannelEnabled(1)) << "set-enabled does nothing";
    ASSERT_TRUE(node->GetScopeView()->OpenData(csv)) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(node->GetScopeView()->GetGraphControl()->GetGraph()->GetComponentCount(), 2);

    // "Velocity Cont.": both channels, the sweep and a rising trigger at 10 on the command.
    node->DoCommand(VexaScopeNodeMgr::kVelocityControl);
    EXPECT_EQ(scope->GetScopeConfig().GetValue(), "000000000" "0000000A" "1" "2" "001" "1E" "19" "00" "00" "01");

    // "Tact Time": the drive has no tact-time capture; nothing goes out.
    m_sim.ClearLog();
    m_messages.Clear();
    node->DoCommand(VexaScopeNodeMgr::kTactTime);
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"The command is not supported by this firmware version."}));
    EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_FALSE(scope->IsArmed());

    // A slower sample period, then the drive saved into a ".tdb" and opened again.
    ASSERT_TRUE(scope->GetSamplePeriod().SetAsString("2.0", TzValueOrigin::Given));
    const std::string settings = scope->GetScopeConfig().GetValue();
    EXPECT_EQ(settings.substr(24, 2), "0A");
    m_saveAs = m_install.File("BrennScope.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<BrennDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    auto* storedScope = dynamic_cast<BrennScope*>(stored->GetChild(BrennScope::kClassId));
    ASSERT_NE(storedScope, nullptr);
    storedScope->Refresh();
    EXPECT_EQ(storedScope->GetScopeConfig().GetValue(), settings);
    EXPECT_EQ(storedScope->GetSamplePeriod().GetAsString(), "2.0");
}

// The oscilloscope window of a scanned Brenn and of a scanned Pramo drive closed on line
// while a capture is armed: the capture is abandoned ("ESC") and nothing is written to the
// drive, "Save Powerup" least of all.
TEST_F(TavrinBrennScope, ClosingTheWindowOnLineStopsTheCaptureAndSavesNothing)
{
    for (const char* family : {"Brenn", "Pramo"}) {
        SCOPED_TRACE(family);
        SetSerialDriveValues(m_drive, "1.39.5", "200");
        m_drive.SetValue("SET702", std::string(family) == "Pramo" ? "0" : "200");
        m_drive.SetExtendedDigits(4);
        SetUserValue(TzScanInfo::kSection, std::string("Scan") + family, "1");
        SetUserValue(TzScanInfo::kSection, std::string(family) + "NodeTo", "1");
        TzObject* drive = StartWithOneDrive();
        ASSERT_NE(drive, nullptr);
        EXPECT_TRUE(std::string(family) == "Pramo" ? dynamic_cast<PramoDrive*>(drive) != nullptr
                                                   : dynamic_cast<BrennDrive*>(drive) != nullptr);
        QTreeWidgetItem* item = Child(m_app->GetOnLineNodeMgr()->GetNode()->child(0), "Oscilloscope");
        auto* node = dynamic_cast<VexaScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
        ASSERT_NE(node, nullptr);
        ASSERT_FALSE(ContextMenuIds(item).empty());
        ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
        ASSERT_NE(node->GetFrame(), nullptr);
        m_recorder.staysBusy = true;
        node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
        ASSERT_EQ(node->GetScope()->GetTriggerStatus().GetAsString(), "Awaiting Trigger");

        m_sim.ClearLog();
        node->GetFrame()->close();
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return node->GetScopeView() == nullptr; }, 30000));
        const std::vector<std::string> sent = CommandsOf(m_sim);
        EXPECT_EQ(Count("ESC"), 1) << ::testing::PrintToString(sent);
        for (const std::string& command : sent)
            for (const char* write : {"CHP", "XHP", "STR", "XTR"})
                EXPECT_NE(command.rfind(write, 0), 0u) << command;
        m_recorder.staysBusy = false;
        m_app->ExitInstance();
        m_app.reset();
    }
}

}  // namespace
}  // namespace tavrin_brenn_scope_end_to_end_test
