// Tavrin as a user starts it, with a simulated Quen axis or Travex drive on the port the
// settings name. The Quen axis's "Oscilloscope" node opens its window through the registered
// menu: the signals of a new scope, the VexaNB "Short Angle" presets, "Arm Trigger" with the
// read of 1000 samples from firmware 257, the snapshot captions with units, and the ".tdb"
// that keeps 958. The Travex window's "4th Regulator Gains" shows the Plx settings that the
// drive keeps in 1.20 to 1.22, and its "Short Angle" buttons do nothing.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/shell/TzMainFrame.h"
#include "app/views/TzSnapShotChart.h"
#include "app/views/TzSnapShotDialog.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/support/SimScopeRecorder.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAbstractSeries>
#include <QChart>
#include <QDialog>
#include <QFileDialog>
#include <QLineSeries>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace tavrin_linear_scope_end_to_end_test {
namespace {

using namespace tztest;

class TavrinLinearScope : public TavrinProgram {
protected:
    // The drive: arms acknowledged, the poll "TOK" at once, block b with channel k's sample j
    // being 1000 k + 10 b + j as doubles.
    void Simulate(const char* modelCode, const char* version)
    {
        SetLinearDriveValues(m_drive, modelCode, "1.18");
        m_drive.SetValue("VER", version);
        m_sim.SetResponder([this](const std::string& frame) {
            const std::string command = frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : std::string();
            if (command.rfind("MOT", 0) != 0)
                return m_drive.Respond(frame);
            const std::string argument = command.substr(3);
            if (argument.size() > 2) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_armTexts.push_back(argument);
                return Ctl(0x06);
            }
            if (argument.empty())
                return AsciiReply(1, "TOK");
            const int block = std::stoi(argument, nullptr, 16);
            return AsciiReply(1, DoubleScopeBlock(block, 1000.0));
        });
    }
    std::vector<std::string> ArmTexts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_armTexts;
    }
    // Starts the program; the "Oscilloscope" node of the one drive found, its window opened
    // by the menu's "Properties..." (one "ESC").
    VexaScopeNodeMgr* OpenScope(QTreeWidgetItem*& driveItem)
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        EXPECT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        EXPECT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
        QTreeWidgetItem* item = Child(driveItem, "Oscilloscope");
        auto* node = item ? dynamic_cast<VexaScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)) : nullptr;
        if (!node)
            return nullptr;
        m_app->GetWorkspaceView()->setCurrentItem(item);
        QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
        std::vector<unsigned> ids;
        for (QAction* action : popup ? CommandActions(popup) : std::vector<QAction*>{})
            ids.push_back(action->data().toUInt());
        EXPECT_EQ(ids, (std::vector<unsigned>{32782, 19826, 19827, 19828, 19838}));
        m_sim.ClearLog();
        EXPECT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
        const std::vector<std::string> sent = CommandsOf(m_sim);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "ESC"), 1) << ::testing::PrintToString(sent);
        return node->GetScopeView() ? node : nullptr;
    }
    // The header texts of a group's rows.
    static std::vector<std::string> RowsOf(TzPropertiesGrid& grid, const std::string& group)
    {
        std::vector<std::string> names;
        bool inside = false;
        for (TzGridRow* row : grid.GetRows()) {
            if (auto* header = dynamic_cast<TzGroupRow*>(row)) {
                inside = header->GetStaticHeader()->GetHeaderName() == group;
                continue;
            }
            auto* attributeRow = dynamic_cast<TzAttributeRow*>(row);
            if (!inside || !attributeRow)
                continue;
            auto* own = dynamic_cast<TzStaticHeader*>(row->GetHeader());
            names.push_back(own ? own->GetHeaderName() : attributeRow->GetAttribute()->GetName());
        }
        return names;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_armTexts;
    std::string m_saveAs;
    std::vector<std::pair<std::string, qsizetype>> m_traces;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* snap = dynamic_cast<TzSnapShotDialog*>(&dialog)) {
            for (QAbstractSeries* series : snap->Chart()->chart()->series())
                if (auto* line = qobject_cast<QLineSeries*>(series);
                    line && line->objectName().startsWith("Channel") && line->isVisible())
                    m_traces.emplace_back(line->name().toStdString(), line->count());
            dialog.accept();
            return static_cast<int>(QDialog::Accepted);
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_F(TavrinLinearScope, AQuenAxisCapturesAThousandSamplesFromFirmware257AndItsFileKeeps958)
{
    Simulate("400", "1.01");
    QTreeWidgetItem* driveItem = nullptr;
    VexaScopeNodeMgr* node = OpenScope(driveItem);
    ASSERT_NE(node, nullptr);
    auto* drive = dynamic_cast<QuenDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->FirmwareVersion(), 257u);
    VexaAScope& scope = *node->GetScope();
    EXPECT_EQ(scope.GetClass(), -991);
    EXPECT_EQ(scope.GetCapture().GetPoints(), 1000);

    // A new Quen scope's four signals.
    const std::string config = scope.GetScopeConfig().GetValue();
    const char* legends[] = {"Velocity Feedback", "Velocity Command", "Current Feedback", "Current Command"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(scope.GetChannelLegend(k), legends[k]) << k;

    // "Short Angle 1" and "2": the VexaNB presets, 15 ms, D 146, trigger 146 or 147.
    node->DoCommand(VexaScopeNodeMgr::kShortAngle2);
    EXPECT_EQ(scope.GetTriggerSignalAttr().GetInternalValue(), 147u);
    node->DoCommand(VexaScopeNodeMgr::kShortAngle1);
    EXPECT_EQ(scope.GetInputSignal(3).GetInternalValue(), 146u);
    EXPECT_EQ(scope.GetTriggerSignalAttr().GetInternalValue(), 146u);
    EXPECT_EQ(scope.GetSamplePeriod().GetAsString(), "15.000");
    // Back to the new scope's settings for the capture.
    ASSERT_TRUE(scope.GetScopeConfig().SetValue(config, TzValueOrigin::Given));

    // "Arm Trigger": 100 blocks; the read goes up to "MOT63" and plots 1000 samples a channel.
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(ArmTexts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(ArmTexts().front().substr(13, 2), "64") << ArmTexts().front();
    ASSERT_TRUE(RunEventsUntil([&] { return node->GetScopeView()->GetLastShown()[3]; }, 60000))
        << ::testing::PrintToString(m_messages.Texts());
    const std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MOT63"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "MOT64"), sent.end());
    for (int k = 0; k < 4; ++k) {
        std::vector<double> samples(1000);
        scope.GetChannelData(k, samples);
        EXPECT_DOUBLE_EQ(samples[999], 1000.0 * k + 999) << k;
    }

    // "Snap Shot": the captions carry the signals' units.
    node->DoCommand(VexaScopeNodeMgr::kSnapShot);
    ASSERT_EQ(m_traces.size(), 4u);
    EXPECT_EQ(m_traces[0].first, "Ch A: " + scope.GetChannelLegend(0) + " [" + scope.GetChannelUnits(0) + "]");
    EXPECT_NE(scope.GetChannelUnits(0), "");

    // Closing saves; an edit reaches 958; the saved copy keeps it and the node.
    node->GetFrame()->close();
    ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return node->GetScopeView() == nullptr; }, 30000));
    scope.GetSamplesPerDivision().SetAsString("64", TzValueOrigin::Given);
    const std::string edited = scope.GetScopeConfig().GetValue();
    EXPECT_EQ(edited.substr(22, 2), "40");
    auto* stored = dynamic_cast<QuenDrive*>(CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(driveItem),
                                                              VexaNetworkNodeMgr::kCopyToOffLineAndSave, m_saveAs,
                                                              "Scope Quen.tdb", false));
    ASSERT_NE(stored, nullptr);
    VexaAScope* storedScope = stored->GetScopePage();
    ASSERT_NE(storedScope, nullptr);
    storedScope->GetScopeConfig().Refresh(false);
    EXPECT_EQ(storedScope->GetScopeConfig().GetValue(), edited);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<QuenScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Oscilloscope")));
    ASSERT_NE(storedNode, nullptr);
    TzCmdUI ui;
    storedNode->OnCmdMsg(VexaScopeNodeMgr::kArmTrigger, &ui);
    EXPECT_FALSE(ui.enabled);
}

TEST_F(TavrinLinearScope, TheTravexWindowShowsThePlxSettingsAndItsShortAngleButtonsDoNothing)
{
    Simulate("306", "1.20");
    QTreeWidgetItem* driveItem = nullptr;
    VexaScopeNodeMgr* node = OpenScope(driveItem);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(dynamic_cast<TravexDrive*>(m_app->GetOnLine().GetChildren().front()), nullptr);
    VexaAScope& scope = *node->GetScope();
    EXPECT_EQ(scope.GetClass(), -788);
    TzPropertiesGrid& grid = *node->GetScopeView()->GetGrid();

    // Parameters 1.20 to 1.22 of the tuning page, under the names of what they hold.
    EXPECT_EQ(RowsOf(grid, "4th Regulator Gains"),
              (std::vector<std::string>{"Plx Linear Motor Select", "Plx Encoder Resolution Selection",
                                        "Plx Pallet Offset Select from Enc Comms",
                                        "4th Current Command LPF Bandwidth"}));
    std::vector<int> ids;
    for (TzGridRow* row : grid.GetRows())
        if (auto* own = dynamic_cast<TzStaticHeader*>(row->GetHeader());
            own && own->GetHeaderName().rfind("Plx ", 0) == 0)
            ids.push_back(dynamic_cast<TzAttributeRow*>(row)->GetAttribute()->GetAttribute());
    EXPECT_EQ(ids, (std::vector<int>{120, 121, 122}));

    // A new Travex scope: signals 0, 1, 2, 3, 32 samples per division; "Short Angle" changes nothing.
    const std::string before = scope.GetScopeConfig().GetValue();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(scope.GetInputSignal(k).GetInternalValue(), static_cast<unsigned>(k)) << k;
    EXPECT_EQ(scope.GetSamplesPerDivision().GetInternalValue(), 32u);
    node->DoCommand(VexaScopeNodeMgr::kShortAngle1);
    node->DoCommand(VexaScopeNodeMgr::kShortAngle2);
    EXPECT_EQ(scope.GetScopeConfig().GetValue(), before);
}

}  // namespace
}  // namespace tavrin_linear_scope_end_to_end_test
