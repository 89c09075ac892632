// Tavrin as a user starts it, with a simulated VexaA drive at firmware 526 on the port the
// settings name: the drive's "Oscilloscope" node offers its registered menu and opens the
// oscilloscope window (one "ESC"); "Arm Trigger" arms the capture with the settings of
// parameter 958, the window polls until the drive holds the capture, reads its blocks and
// plots it; "ScopeData.csv" saved and opened again shows the same samples; closing the
// window saves the drive's parameters; "Re-Collection" reads the capture the drive still
// holds once more; the drive copied into a saved ".tdb" and opened again keeps its scope
// settings and node.

#include "app/factory/DriveCommand.h"
#include "app/online/TzOnLine.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzSnapShotChart.h"
#include "app/views/TzSnapShotDialog.h"
#include "app/views/TzSnapShotTuningDialog.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "drives/scope/VexaAChannelRow.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzChannelSetup.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzGraphDisplay.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/SimScopeRecorder.h"

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QLineSeries>
#include <QPushButton>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tavrin_scope_end_to_end_test {
namespace {

using namespace tztest;

constexpr const char* k958 = "00000030200000064510012008000100";

class TavrinScope : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET958", k958);
        m_drive.SetValue("SET959", "0000006400000000000000640000000000000064000000000000006400000000");
        m_drive.SetValue("MDM78", "125"); // the base sample interval: 0.125 ms steps
        // Block b holds samples 10 b to 10 b + 9 of the four channels, channel k's sample j
        // being 100 k + j.
        m_sim.SetResponder(m_recorder.Over(m_drive));
    }

    // The program started with the drive on the line and its "Oscilloscope" window open: the
    // scope node, or null after a failure.
    VexaAScopeNodeMgr* OpenTheWindow()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        EXPECT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        TzTreeItem* online = m_app->GetOnLineNodeMgr()->GetNode();
        EXPECT_EQ(online->childCount(), 1) << ::testing::PrintToString(m_messages.Texts());
        QTreeWidgetItem* item = online->childCount() == 1 ? Child(online->child(0), "Oscilloscope") : nullptr;
        auto* node = item ? dynamic_cast<VexaAScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)) : nullptr;
        if (!node)
            return nullptr;
        node->DoCommand(VexaScopeNodeMgr::kProperties);
        return node->GetScopeView() ? node : nullptr;
    }

    SimScopeRecorder m_recorder;
    std::vector<std::string>& m_armTexts = m_recorder.arms;
    std::string m_saveAs;
    TzChannelOption* m_pick = nullptr;
    // What the snapshot window showed: its title, each trace's legend and point count, the
    // scale entries and the A-B readout after one press.
    struct Shown {
        std::string title;
        std::vector<std::pair<std::string, qsizetype>> traces;
        std::vector<std::string> scales;
        std::string readout;
    };
    std::vector<Shown> m_shown;
    std::vector<Shown> m_tact;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7; // No to the setup wizard
        if (auto* tact = dynamic_cast<TzSnapShotTuningDialog*>(&dialog)) {
            Shown shown{dialog.windowTitle().toStdString(), {}, {}, {}};
            for (QAbstractSeries* series : tact->Chart()->chart()->series())
                if (auto* line = qobject_cast<QLineSeries*>(series); line && line->objectName().startsWith("Channel"))
                    shown.traces.emplace_back(line->name().toStdString(), line->count());
            if (auto* readout = dialog.findChild<QLabel*>(QStringLiteral("tactTime")))
                shown.readout = readout->text().toStdString();
            m_tact.push_back(shown);
            dialog.accept();
            return static_cast<int>(QDialog::Accepted);
        }
        if (auto* snap = dynamic_cast<TzSnapShotDialog*>(&dialog)) {
            Shown shown{dialog.windowTitle().toStdString(), {}, {}, {}};
            for (QAbstractSeries* series : snap->Chart()->chart()->series())
                if (auto* line = qobject_cast<QLineSeries*>(series);
                    line && line->objectName().startsWith("Channel") && line->isVisible())
                    shown.traces.emplace_back(line->name().toStdString(), line->count());
            auto* scale = dialog.findChild<QComboBox*>(QStringLiteral("scale"));
            for (int i = 0; scale && i < scale->count(); ++i)
                shown.scales.push_back(scale->itemText(i).toStdString());
            if (auto* ab = dialog.findChild<QPushButton*>(QStringLiteral("pairAB")))
                ab->click();
            snap->RefreshReadouts();
            if (auto* readout = dialog.findChild<QLabel*>(QStringLiteral("readoutAB")))
                shown.readout = readout->text().toStdString();
            m_shown.push_back(shown);
            dialog.accept();
            return static_cast<int>(QDialog::Accepted);
        }
        if (auto* setup = dynamic_cast<TzChannelSetup*>(&dialog); setup && m_pick) {
            // The user ticks the signal in the channel set-up and presses OK.
            if (QTreeWidgetItem* choice = setup->FindItem(m_pick))
                choice->setCheckState(0, Qt::Checked);
            setup->accept();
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

// The points of each trace of the window's chart.
std::vector<int> Traces(VexaScopeNodeMgr& node)
{
    std::vector<int> points;
    TzGraph* graph = node.GetScopeView()->GetGraphControl()->GetGraph();
    for (int i = 0; i < graph->GetComponentCount(); ++i)
        points.push_back(graph->GetComponent(i)->GetDataCount());
    return points;
}

TEST_F(TavrinScope, ACaptureOnTheOscilloscopeNodeIsPlottedSavedAndOpenedAgain)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Oscilloscope");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaAScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    VexaAScope* scope = node->GetScope();
    ASSERT_NE(scope, nullptr);

    // The registered menu: "Properties..." and the capture commands, enabled on line.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    std::vector<bool> enabled;
    const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                collect(action->menu());
            else if (!action->isSeparator()) {
                ids.push_back(action->data().toUInt());
                enabled.push_back(action->isEnabled());
            }
        }
    };
    collect(popup);
    EXPECT_EQ(ids, (std::vector<unsigned>{32782, 19826, 19827, 19828, 19838}));
    EXPECT_TRUE(std::all_of(enabled.begin(), enabled.end(), [](bool on) { return on; }));

    // Opening: one "ESC", then the window with its fourteen groups.
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(node->GetScopeView(), nullptr);
    std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ESC"), 1) << ::testing::PrintToString(sent);
    EXPECT_EQ(node->GetFrame()->windowTitle().toStdString(), drive->GetName()->GetValue() + " - Oscilloscope");
    TzPropertiesGrid* grid = node->GetScopeView()->GetGrid();
    ASSERT_NE(grid, nullptr);
    int groups = 0;
    int collapsed = 0;
    for (TzGridRow* row : grid->GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(row)) {
            ++groups;
            collapsed += group->IsCollapsed() ? 1 : 0;
        }
    EXPECT_EQ(groups, 14);
    EXPECT_EQ(collapsed, 5);
    for (int col : {3, 5, 6})
        EXPECT_TRUE(grid->isColumnHidden(col)) << col;
    EXPECT_GT(RowOf(*grid, "Sample Period"), 0);
    EXPECT_EQ(scope->GetScopeConfig().GetValue(), k958);

    // "Arm Trigger": the arm text of 958, then the idle polls read and plot the capture.
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(m_armTexts.size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_armTexts.front(), "00010203" "001" "08" "1E" "2" "5" "0064");
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Awaiting Trigger");
    ASSERT_TRUE(RunEventsUntil([&] { return node->GetScopeView()->GetLastShown()[3]; }))
        << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    std::vector<std::vector<double>> captured(4, std::vector<double>(300));
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(node->GetScopeView()->GetLastShown()[static_cast<std::size_t>(k)]) << k;
        scope->GetChannelData(k, captured[static_cast<std::size_t>(k)]);
    }
    // Channel D records the position error (signal 3 of 958 is the current command, raw
    // through the drive's current scale); the raw words came in order.
    EXPECT_NE(captured[0][299], captured[0][0]);
    sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MOT1D"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "MOT1E"), sent.end());

    // "ScopeData.csv" saved and opened again: the same 300 samples of every channel.
    const std::string csv = m_install.File("ScopeData.csv");
    ASSERT_TRUE(node->GetScopeView()->SaveData(csv)) << ::testing::PrintToString(m_messages.Texts());
    for (int k = 0; k < 4; ++k)
        scope->SetChannelData(k, std::vector<double>(300, 0.0));
    ASSERT_TRUE(node->GetScopeView()->OpenData(csv)) << ::testing::PrintToString(m_messages.Texts());
    for (int k = 0; k < 4; ++k) {
        std::vector<double> reopened(300);
        scope->GetChannelData(k, reopened);
        for (std::size_t j = 0; j < 300; ++j)
            ASSERT_NEAR(reopened[j], captured[static_cast<std::size_t>(k)][j], 1e-3) << k << " " << j;
    }
    // "Re-Collection" asks the drive, which still holds its capture ("TOK"): the blocks are
    // read again, in place of the samples opened from the file, and plotted; then the scope
    // idles ("ESC").
    m_messages.Clear();
    m_sim.ClearLog();
    for (int k = 0; k < 4; ++k)
        scope->SetChannelData(k, std::vector<double>(300, 0.0));
    node->GetScopeView()->GetGraphControl()->GetGraph()->KillData();
    node->DoCommand(VexaScopeNodeMgr::kReCollection);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    sent = CommandsOf(m_sim);
    ASSERT_EQ(sent.size(), 32u) << ::testing::PrintToString(sent);
    EXPECT_EQ(sent.front(), "MOT");
    EXPECT_EQ(sent[1], "MOT00");
    EXPECT_EQ(sent[30], "MOT1D");
    EXPECT_EQ(sent.back(), "ESC");
    EXPECT_EQ(Traces(*node), std::vector<int>(4, 300));
    for (int k = 0; k < 4; ++k) {
        std::vector<double> again(300);
        scope->GetChannelData(k, again);
        EXPECT_EQ(again, captured[static_cast<std::size_t>(k)]) << k;
    }

    // The scope log of two captures: "Run Continuous" goes on capturing, but "ScopeLog.txt"
    // holds the rows of the first two only, numbered 0 to 599.
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(m_install.Path());
    VexaAScope::SetScopeLog(2, {});
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kRunContinuous);
    const auto reads = [&] {
        const std::vector<std::string> commands = CommandsOf(m_sim);
        return std::count(commands.begin(), commands.end(), "MOT1D");
    };
    EXPECT_TRUE(RunEventsUntil([&] { return reads() >= 3; }));
    node->DoCommand(VexaScopeNodeMgr::kStopTriggering);
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    VexaAScope::SetScopeLog(0, {});
    std::ifstream log("ScopeLog.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    std::filesystem::current_path(was);
    ASSERT_EQ(lines.size(), 600u);
    EXPECT_EQ(lines.front().substr(0, 2), "0,");
    EXPECT_EQ(lines.back().substr(0, 4), "599,");

    // Channel A's signal picked in the channel set-up: the code reaches 958 and the cell.
    VexaABChannelRow* channelA = nullptr;
    for (TzGridRow* row : grid->GetRows())
        if (auto* channel = dynamic_cast<VexaAChannelRow*>(row); channel && !channelA && channel->IsScopeView())
            channelA = channel;
    ASSERT_NE(channelA, nullptr);
    m_pick = scope->GetChannelOptionList()->FindOption(8);
    ASSERT_NE(m_pick, nullptr);
    channelA->OnClickedButton(4);
    m_pick = nullptr;
    EXPECT_EQ(scope->GetInputSignal(0).GetInternalValue(), 8u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(scope->GetScopeConfig().GetValue().substr(30, 2), "08");
    EXPECT_EQ(channelA->OptionText(), "Commutation Angle");
    EXPECT_EQ(scope->GetChannelUnits(0), "Degrees");

    // Closing the window on line: no capture is armed, so no "ESC"; the parameters saved.
    m_sim.ClearLog();
    node->GetFrame()->close();
    // The close reads and saves the parameters over the line: slow on a loaded machine.
    ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return node->GetScopeView() == nullptr; }, 30000));
    sent = CommandsOf(m_sim);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ESC"), 0) << ::testing::PrintToString(sent);
    const auto read = std::find(sent.begin(), sent.end(), "SET007");
    ASSERT_NE(read, sent.end()) << ::testing::PrintToString(sent);
    EXPECT_TRUE(std::any_of(read, sent.end(), [](const std::string& c) { return c.rfind("STR007", 0) == 0; }))
        << ::testing::PrintToString(sent);

    // Copied into a new off-line database, saved and opened again.
    scope->GetSamplesPerDivision().SetAsString("64", TzValueOrigin::Given);
    const std::string edited = scope->GetScopeConfig().GetValue();
    EXPECT_EQ(edited.substr(22, 2), "40");
    m_saveAs = m_install.File("Scope.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    VexaAScope* storedScope = stored->GetScopePage();
    ASSERT_NE(storedScope, nullptr);
    storedScope->GetScopeConfig().Refresh(false);
    EXPECT_EQ(storedScope->GetScopeConfig().GetValue(), edited);
    EXPECT_EQ(storedScope->GetSamplesPerDivision().GetInternalValue(), 64u);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<VexaAScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Oscilloscope")));
    ASSERT_NE(storedNode, nullptr);
    // Off line the capture commands are greyed.
    TzCmdUI ui;
    storedNode->OnCmdMsg(VexaScopeNodeMgr::kArmTrigger, &ui);
    EXPECT_FALSE(ui.enabled);
    // Off line "Re-Collection" cannot ask the drive: its command says so, then the message
    // that no capture is held follows; a capture opened from the file stays on the chart.
    storedNode->DoCommand(VexaScopeNodeMgr::kProperties);
    ASSERT_NE(storedNode->GetScopeView(), nullptr);
    const std::vector<std::string> offLine = {TzAppStrings::Load(DriveCommand::kOffLineText),
                                              "All Channel Data are cleared, Please retrigger!"};
    m_messages.Clear();
    storedNode->DoCommand(VexaScopeNodeMgr::kReCollection);
    EXPECT_EQ(m_messages.Texts(), offLine);
    ASSERT_TRUE(storedNode->GetScopeView()->OpenData(csv)) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Traces(*storedNode), std::vector<int>(4, 300));
    m_messages.Clear();
    storedNode->DoCommand(VexaScopeNodeMgr::kReCollection);
    EXPECT_EQ(m_messages.Texts(), offLine);
    EXPECT_EQ(Traces(*storedNode), std::vector<int>(4, 300));
}

TEST_F(TavrinScope, PresetsReCollectionAndSnapShotAnswerFromTheOscilloscopeNode)
{
    VexaAScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    VexaAScope* scope = node->GetScope();

    // "Short Angle 1": the short-angle-search signals, 12 ms, rising edge on 148.
    node->DoCommand(VexaScopeNodeMgr::kShortAngle1);
    EXPECT_EQ(scope->GetTriggerModeAttr().GetAsString(), "Rising Edge");
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(m_armTexts.size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_armTexts.back(), "48009394094601E110001");
    // Armed: "Run Continuous" does nothing; "Stop Triggering" aborts.
    node->DoCommand(VexaScopeNodeMgr::kRunContinuous);
    EXPECT_EQ(m_armTexts.size(), 1u);
    node->DoCommand(VexaScopeNodeMgr::kStopTriggering);
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");

    // The aborted capture never finished, so the drive holds none: "Re-Collection" asks it,
    // says so and reads no block.
    m_messages.Clear();
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kReCollection);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"All Channel Data are cleared, Please retrigger!"});
    EXPECT_EQ(CommandsOf(m_sim), std::vector<std::string>{"MOT"});

    // "Snap Shot" with every channel disabled, then with them enabled: the window shows the
    // four traces of the last capture.
    m_messages.Clear();
    for (int k = 0; k < 4; ++k)
        scope->EnableChannel(k, false);
    node->DoCommand(VexaScopeNodeMgr::kSnapShot);
    for (int k = 0; k < 4; ++k)
        scope->EnableChannel(k, true);
    node->DoCommand(VexaScopeNodeMgr::kSnapShot);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"All Channel are disabled, Please enable channel!"});
    EXPECT_EQ(scope->GetLastSnapShot().channelCount, 4);
    EXPECT_EQ(scope->GetLastSnapShot().captions[3], "Ch D: SAS Monitor Trigger");
    EXPECT_EQ(scope->GetLastSnapShot().Points(), 300);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].title, "Scope Snap Shot");
    ASSERT_EQ(m_shown[0].traces.size(), 4u);
    EXPECT_EQ(m_shown[0].traces[3], (std::pair<std::string, qsizetype>{"Ch D: SAS Monitor Trigger", 300}));
    EXPECT_EQ(m_shown[0].scales,
              (std::vector<std::string>{"Auto", "Same As Ch A", "Same As Ch B", "Same As Ch C", "Same As Ch D"}));
    EXPECT_EQ(m_shown[0].readout.rfind("Ch B - Ch A : Diff. time = ", 0), 0u) << m_shown[0].readout;

    // "Tact Time": a capture of Master Position / Position Error, then its window. The
    // command's samples (0 to 299) end at the last point; the error (100 and up) stays
    // above the in-position size, so cursor B stays at the left and the time is negative.
    m_armTexts.clear();
    node->DoCommand(VexaScopeNodeMgr::kTactTime);
    ASSERT_EQ(m_armTexts.size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(RunEventsUntil([&] { return !m_tact.empty(); })) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_tact.front().title, "Tact Time Snap Shot");
    ASSERT_EQ(m_tact.front().traces.size(), 2u);
    EXPECT_EQ(m_tact.front().traces[1].second, 300);
    EXPECT_EQ(scope->GetSnapShotTuning().GetStartIndex(), 299);
    EXPECT_EQ(scope->GetSnapShotTuning().GetEndIndex(), 0);
    EXPECT_EQ(m_tact.front().readout.rfind("Tact time = -", 0), 0u) << m_tact.front().readout;
    EXPECT_EQ(scope->GetSnapShotTuning().settleThreshold, TzSnapShotTuning::kDefaultThreshold);
}

// "Open..." of a file whose settings differ from the drive's in every value: parameter 958
// goes to the drive once for each value, each frame changing that value's characters only, in
// this order: Sample Period, Samples per division, Trigger Signal, Trigger Mode, Trigger
// Threshold, Pretrigger, then the signals of channels A to D. A value the file holds as the
// drive does, or does not give, sends nothing.
TEST_F(TavrinScope, OpeningAScopeFileWritesEachChangedSettingOnceInItsOrder)
{
    VexaAScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    VexaAScope* scope = node->GetScope();
    ASSERT_EQ(scope->GetScopeConfig().GetValue(), k958);
    ASSERT_NE(scope->GetTriggerOptionList()->FindOption(2), nullptr);
    for (unsigned code : {8u, 2u, 1u, 0u})
        ASSERT_NE(scope->GetChannelOptionList()->FindOption(code), nullptr) << code;

    const auto write = [&](const std::string& name, const std::string& settings) {
        const std::string path = m_install.File(name);
        std::ofstream out(path, std::ios::binary);
        out << settings << "Time (ms) , [8] A (x) , [2] B (x) , [1] C (x) , [0] D (x)\r\n";
        for (int row = 0; row < 3; ++row)
            out << row << " , 1.000 , 2.000 , 3.000 , 4.000\r\n";
        return path;
    };
    const auto open = [&](const std::string& path) {
        TzFileDialog::Chooser previous = TzFileDialog::SetChooser([&](const TzFileDialog::Request&) { return path; });
        m_sim.ClearLog();
        m_messages.Clear();
        node->GetScopeView()->GetButton(TzScopeView::kOpen)->click();
        TzFileDialog::SetChooser(std::move(previous));
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        return SentWith("CHP958");
    };
    // A file of no settings and the drive's own signals on channels A and B, opened first:
    // the settings it does not give stay as the drive holds them, channels C and D are off.
    {
        const std::string path = m_install.File("Bare.csv");
        std::ofstream(path, std::ios::binary)
            << "Sample Period\r\nSamples per division\r\nTrigger Signal\r\nTrigger Mode\r\n"
               "Trigger Threshold\r\nPretrigger\r\nTime (ms) , [0] A (x) , [1] B (x)\r\n0 , 1.000 , 2.000\r\n";
        EXPECT_EQ(open(path), std::vector<std::string>{});
        EXPECT_EQ(scope->GetScopeConfig().GetValue(), k958);
        EXPECT_FALSE(scope->IsChannelEnabled(2));
        for (int k = 0; k < 4; ++k)
            scope->EnableChannel(k, true);
    }
    const std::string changed = write("Changed.csv", "Sample Period , 2.000\r\nSamples per division , 64\r\n"
                                                     "Trigger Signal , [2] x\r\nTrigger Mode , [2] Rising Edge\r\n"
                                                     "Trigger Threshold , 200\r\nPretrigger , 30\r\n");
    const std::vector<std::string> frames = open(changed);

    // The characters of each value in 958, in the order they go, and what they become.
    const struct Field {
        int start;
        int length;
        const char* text;
    } fields[] = {{24, 2, "10"}, {22, 2, "40"}, {19, 3, "002"}, {18, 1, "2"}, {9, 8, nullptr},
                  {17, 1, "3"},  {30, 2, "08"}, {28, 2, "02"},  {7, 2, "01"}, {5, 2, "00"}};
    const std::string final = scope->GetScopeConfig().GetValue();
    std::vector<std::string> expected;
    std::string text = k958;
    for (const Field& field : fields) {
        const std::string value = final.substr(static_cast<std::size_t>(field.start), static_cast<std::size_t>(field.length));
        if (field.text) {
            EXPECT_EQ(value, field.text) << field.start;
        }
        text.replace(static_cast<std::size_t>(field.start), static_cast<std::size_t>(field.length), value);
        expected.push_back("CHP958" + text);
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(text, final);
    // The threshold the file holds, in the units of its trigger signal.
    EXPECT_EQ(scope->GetTriggerThresholdAttr().GetAsString(), "200");
    EXPECT_EQ(m_drive.Value("SET958"), final);

    // The same file again: the drive holds every value, nothing goes.
    EXPECT_EQ(open(changed), std::vector<std::string>{});
    // A file that changes the Pretrigger only: one frame.
    const std::vector<std::string> one = open(write(
        "Pretrigger.csv", "Sample Period , 2.000\r\nSamples per division , 64\r\nTrigger Signal , [2] x\r\n"
                          "Trigger Mode , [2] Rising Edge\r\nTrigger Threshold , 200\r\nPretrigger , 70\r\n"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.front(), "CHP958" + final.substr(0, 17) + "7" + final.substr(18));
}

}  // namespace
}  // namespace tavrin_scope_end_to_end_test
