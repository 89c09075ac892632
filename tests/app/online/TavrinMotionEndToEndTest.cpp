// Tavrin as a user starts it, with a simulated VexaA drive on the line: the "Indexing"
// node's control window starts and stops an index and homing with the drive's exact
// frames and its teaching window writes a jogged position into the unlocked entries; the
// "Control Panel" folder holds its three panels, whose "Velocity Control" window stops a
// capture, jogs only an enabled drive, releases a held button when the window loses the
// focus, test-runs until the drive is done, and stops, disables and saves when it closes;
// the drive copied into a saved ".tdb" and opened again has its folder and its table. The
// "Homing" and "Follower" nodes show their rows and write the drive. A
// VexaN drive's folder holds the velocity control panel alone and greys the enable
// commands.

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motion/AnalogHoming.h"
#include "drives/motion/ControlPanelFolder.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/FollowerPage.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/IndexingPanelNodeMgr.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "drives/tuning/TzGainTuning.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/SimDriveLink.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <algorithm>
#include <filesystem>

namespace tavrin_motion_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

class TavrinMotion : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.AnswerEveryRead("0");
        m_drive.SetValue("SET007", "1"); // "Save Powerup", written back as it reads
        for (int i = 0; i < 128; ++i) {
            char read[16];
            std::snprintf(read, sizeof read, "XET%05d", 2000 + i);
            m_drive.SetValue(read, "0000");
        }
        for (const char* command : {"XCE5&2", "XCE0&3", "XCE0&0", "XCE0&1", "JOG+", "JOG-"})
            m_drive.AddAcknowledged(command);
        m_drive.AddUntilDone("ETC");
        m_drive.AddUntilDone("STR");
    }

    void Start()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        TzOnLine& online = m_app->GetOnLine();
        ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
        ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        m_driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    }

    static std::vector<std::string> Captions(QTreeWidgetItem* item)
    {
        std::vector<std::string> captions;
        for (int i = 0; item && i < item->childCount(); ++i)
            captions.push_back(item->child(i)->text(0).toStdString());
        return captions;
    }
    std::vector<unsigned> MenuIds(QTreeWidgetItem* item)
    {
        return tztest::ContextMenuIds(*m_app->GetWorkspaceView(), item);
    }
    // What reached the drive besides the status and value reads of the idle refreshes.
    Texts Sent() const
    {
        Texts sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command != "STE" && command.rfind("MDM", 0) != 0 && command.rfind("XET", 0) != 0 &&
                command.rfind("SET", 0) != 0)
                sent.push_back(command);
        return sent;
    }
    Texts SentWithSaves() const
    {
        Texts sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command != "STE" && command.rfind("MDM", 0) != 0 && command.rfind("XET", 0) != 0 &&
                (command.rfind("SET", 0) != 0 || command == "SET007"))
                sent.push_back(command);
        return sent;
    }

    // The frames that reached the drive, without their start and end bytes.
    Texts Frames() const { return BareFrames(m_sim); }

    static Texts Names(const std::vector<TzAttribute*>& attributes)
    {
        Texts names;
        for (TzAttribute* a : attributes)
            names.push_back(a->GetName());
        return names;
    }

    // The drive on the line copied into a new ".tdb", which is closed and opened again: the
    // stored drive and its tree item (null when a step failed).
    void SaveAndReopen(const char* file, VexaADrive*& stored, TzTreeItem*& storedItem)
    {
        m_saveAs = m_install.File(file);
        TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(m_driveItem);
        ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
        ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
        ASSERT_TRUE(m_app->CloseDatabase());
        ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
        TzKestFolder* root = m_app->GetOffLineRoot();
        ASSERT_TRUE(root && root->GetChildren().size() == 1u);
        stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
        ASSERT_NE(stored, nullptr);
        storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    }
    // The node of the page with that caption under the reopened drive's "Mode
    // Configuration"; null when a step failed.
    TzNodeMgr* StoredModeNode(const char* file, const char* caption)
    {
        VexaADrive* stored = nullptr;
        TzTreeItem* storedItem = nullptr;
        SaveAndReopen(file, stored, storedItem);
        QTreeWidgetItem* item = Child(Child(storedItem, "Mode Configuration"), caption);
        return item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
    }

    QTreeWidgetItem* m_driveItem = nullptr;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7; // No to the setup wizard
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_F(TavrinMotion, TheIndexingNodeAndTheControlPanelFolderOperateTheDriveAndTheSavedFileKeepsThem)
{
    Start();
    auto* drive = dynamic_cast<VexaADrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);

    // ---- the "Indexing" node and its control window --------------------------------------
    QTreeWidgetItem* indexItem = Child(Child(m_driveItem, "Mode Configuration"), "Indexing");
    ASSERT_NE(indexItem, nullptr);
    auto* indexNode = dynamic_cast<motion::IndexNodeMgr*>(TzWorkspaceView::NodeMgrOf(indexItem));
    ASSERT_NE(indexNode, nullptr);
    EXPECT_EQ(MenuIds(indexItem), (std::vector<unsigned>{32782, 32825}));
    motion::IndexTable* table = indexNode->GetIndex();
    ASSERT_NE(table, nullptr);

    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(motion::MotionNodeMgr::kIndexingControlPanel));
    int at = 0;
    ASSERT_TRUE(indexNode->FindIcon(motion::IndexNodeMgr::kControlIcon, at));
    TzPropertiesView* control = indexNode->GetPropsView(at);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetServicesGrid()->GetRows().size(), 7u);
    // A second request brings the same window forward.
    indexNode->DoCommand(motion::MotionNodeMgr::kIndexingControlPanel);
    int again = 0;
    ASSERT_TRUE(indexNode->FindIcon(motion::IndexNodeMgr::kControlIcon, again));
    EXPECT_EQ(indexNode->GetPropsView(again), control);

    ASSERT_TRUE(table->IndexNumber().SetAsString("5", TzValueOrigin::Given));
    m_sim.ClearLog();
    indexNode->DoCommand(motion::MotionNodeMgr::kStartIndex);
    EXPECT_EQ(Frames(), Texts{"01#XCE5&2:B"});
    // 128 is refused with the bound (as the grid checks a typed text); the next start
    // still sends 5.
    m_messages.Clear();
    EXPECT_FALSE(table->IndexNumber().Validate("128"));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Texts().front().find("Value cannot be more than 127"), std::string::npos)
        << m_messages.Texts().front();
    m_sim.ClearLog();
    indexNode->DoCommand(motion::MotionNodeMgr::kStartIndex);
    EXPECT_EQ(Frames(), Texts{"01#XCE5&2:B"});
    ASSERT_TRUE(table->IndexNumber().SetAsString("0", TzValueOrigin::Given));
    const struct {
        unsigned command;
        const char* frame;
    } frames[] = {
        {motion::MotionNodeMgr::kStopIndex, "01#XCE0&3:7"},   {motion::MotionNodeMgr::kStartHoming, "01#XCE0&0:4"},
        {motion::MotionNodeMgr::kStopHoming, "01#XCE0&1:5"},  {motion::MotionNodeMgr::kEnableDrive, "01#SVRON:6"},
        {motion::MotionNodeMgr::kDisableDrive, "01#SVROF:E"},
    };
    for (const auto& f : frames) {
        m_sim.ClearLog();
        indexNode->DoCommand(f.command);
        EXPECT_EQ(Frames(), Texts{f.frame}) << f.command;
    }
    // A start the drive refuses ("Data value out of range", as often as the line tries)
    // goes to the comm warning history once; the node does not send it again.
    ASSERT_NE(m_app->GetCommWarnHistory(), nullptr);
    const qsizetype warningsBefore = m_app->GetCommWarnHistory()->Lines().size();
    m_sim.ClearLog();
    m_drive.Refuse({0x1E, 0x1E, 0x1E, 0x1E});
    indexNode->DoCommand(motion::MotionNodeMgr::kStartIndex);
    const Texts refused = Sent();
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(std::count(refused.begin(), refused.end(), "XCE0&2"), static_cast<long>(refused.size()))
        << ::testing::PrintToString(refused);
    ASSERT_EQ(m_app->GetCommWarnHistory()->Lines().size(), warningsBefore + 1);
    EXPECT_NE(m_app->GetCommWarnHistory()->Lines().front().indexOf(QStringLiteral("Data value out of range")), -1);
    m_sim.ClearLog();
    ASSERT_TRUE(IdleRounds().RunFor(2));
    EXPECT_TRUE(Sent().empty()) << ::testing::PrintToString(Sent());

    // ---- the teaching window ----------------------------------------------------------------
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(motion::MotionNodeMgr::kIndexingTeachingPanel) ||
                (indexNode->DoCommand(motion::MotionNodeMgr::kIndexingTeachingPanel), true));
    int teachAt = 0;
    ASSERT_TRUE(indexNode->FindIcon(motion::IndexNodeMgr::kTeachingIcon, teachAt));
    TzPropertiesView* teaching = indexNode->GetPropsView(teachAt);
    ASSERT_NE(teaching, nullptr);
    const Texts reads = CommandsOf(m_sim);
    for (const char* read : {"XET04000", "XET04127"})
        EXPECT_NE(std::find(reads.begin(), reads.end(), read), reads.end()) << read;
    int locked = 0;
    for (int i = 0; i < table->EntryCount(); ++i)
        locked += !table->At(i).positionDisplay->GetEnabled();
    EXPECT_EQ(locked, 128);
    // The follower position as the status pane last read it.
    m_drive.SetValue("MDM04", "1234");
    ASSERT_NE(table->FollowerPosition(), nullptr);
    table->FollowerPosition()->Refresh(true);
    m_sim.ClearLog();
    indexNode->DoCommand(motion::MotionNodeMgr::kTeachPositions);
    EXPECT_EQ(Sent(), Texts{}) << "all locked: nothing";
    table->At(3).positionDisplay->SetEnabled(true);
    table->At(7).positionDisplay->SetEnabled(true);
    indexNode->DoCommand(motion::MotionNodeMgr::kTeachPositions);
    EXPECT_EQ(Sent(), (Texts{"XHP040031234", "XHP040071234"}));
    EXPECT_EQ(table->At(3).positionDisplay->GetInternalAsString(), "1234");
    EXPECT_EQ(table->At(4).positionDisplay->GetInternalAsString(), "0");
    // Closing it disables the drive.
    m_sim.ClearLog();
    ASSERT_TRUE(indexNode->GetPropsFrame(teachAt)->close());
    ASSERT_TRUE(IdleRounds().RunFor(2));
    EXPECT_EQ(Sent(), Texts{"SVROF"});

    // ---- the "Control Panel" folder -------------------------------------------------------
    QTreeWidgetItem* folderItem = Child(m_driveItem, "Control Panel");
    ASSERT_NE(folderItem, nullptr);
    EXPECT_EQ(Captions(folderItem), (Texts{"Velocity Control", "Indexing Control", "Indexing Teaching"}));
    auto* folderNode = dynamic_cast<motion::ControlPanelFolderNodeMgr*>(TzWorkspaceView::NodeMgrOf(folderItem));
    ASSERT_NE(folderNode, nullptr);
    TzNodeMgr::s_Indent = 4;
    std::string report;
    folderNode->Report(report);
    TzNodeMgr::s_Indent = 0;
    EXPECT_EQ(report, "    Control Panel\r\n");
    QTreeWidgetItem* velocityItem = Child(folderItem, "Velocity Control");
    EXPECT_EQ(MenuIds(velocityItem), std::vector<unsigned>{32782});
    auto* panelNode = dynamic_cast<motion::IndexingControlPanelNodeMgr*>(
        TzWorkspaceView::NodeMgrOf(Child(folderItem, "Indexing Control")));
    ASSERT_NE(panelNode, nullptr);
    EXPECT_EQ(panelNode->GetObject()->GetName()->GetValue(), "Indexing Control");
    // The panel node's window closes silently.
    panelNode->DoDefaultAction();
    ASSERT_NE(panelNode->GetPropsView(), nullptr);
    m_sim.ClearLog();
    ASSERT_TRUE(panelNode->GetPropsFrame()->close());
    ASSERT_TRUE(IdleRounds().RunFor(2));
    EXPECT_EQ(Sent(), Texts{});

    // ---- the velocity control window ------------------------------------------------------
    auto* velocityNode = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(velocityItem));
    ASSERT_NE(velocityNode, nullptr);
    m_sim.ClearLog();
    velocityNode->DoDefaultAction();
    TzJogControlView* jogView = velocityNode->GetJogView();
    ASSERT_NE(jogView, nullptr);
    EXPECT_EQ(Sent().empty() ? std::string() : Sent().front(), "ESC") << "the capture stops first";
    TzJogControlServicesView* pane = jogView->GetScopeServicesView();
    ASSERT_NE(pane, nullptr);
    CSizableChildFrame* frame = velocityNode->GetJogFrame();
    ASSERT_NE(frame, nullptr);
    RunEventsUntil([&] { return frame->isVisible(); }, 1000);

    QToolButton* forward = pane->GetButton(TzJogControlServicesView::kForward);
    QToolButton* jogOn = pane->GetButton(TzJogControlServicesView::kJogOn);
    m_sim.ClearLog();
    QTest::mousePress(forward, Qt::LeftButton);
    QTest::mouseRelease(forward, Qt::LeftButton);
    EXPECT_EQ(Sent(), Texts{}) << "a disabled drive does not jog";
    QTest::mouseClick(jogOn, Qt::LeftButton);
    EXPECT_EQ(Sent(), Texts{"JOG0"});
    m_sim.ClearLog();
    QTest::mousePress(forward, Qt::LeftButton);
    const Texts pressed = Frames();
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), "01#JOG+:9"), pressed.end()) << ::testing::PrintToString(pressed);
    QTest::mouseRelease(forward, Qt::LeftButton);
    EXPECT_EQ(Sent(), (Texts{"JOG+", "JOG0"}));
    // Held while the window loses the activation: the release goes once.
    m_sim.ClearLog();
    QTest::mousePress(forward, Qt::LeftButton);
    QEvent deactivate(QEvent::ActivationChange);
    QCoreApplication::sendEvent(pane, &deactivate);
    QTest::mouseRelease(forward, Qt::LeftButton);
    EXPECT_EQ(Sent(), (Texts{"JOG+", "JOG0"}));
    // Escape disables the drive.
    m_sim.ClearLog();
    QTest::keyClick(pane, Qt::Key_Escape);
    EXPECT_EQ(Sent(), Texts{"SVROF"});
    // Test Run polls "ETC" until the drive is done.
    m_sim.ClearLog();
    velocityNode->DoCommand2(jog::kTestRun, jog::Pressed);
    const Texts run = Sent();
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.front(), "ETC13");
    // A continuous jog has no release; Jog Off ends it.
    velocityNode->DoCommand2(jog::kJogEnable, jog::Pressed); // disabled: "JOG0" enables
    m_sim.ClearLog();
    velocityNode->DoCommand2(jog::kContinuousJogForward, jog::Pressed);
    velocityNode->DoCommand2(jog::kContinuousJogForward, jog::Released);
    velocityNode->DoCommand2(jog::kJogDisable, jog::Pressed);
    EXPECT_EQ(Sent(), (Texts{"JOG+", "SVROF"}));

    // Set Position: the relative motor position reads 0 from there.
    m_drive.SetValue("MDM24", "5000");
    velocityNode->DoCommand2(motion::VelocityControlPanelNodeMgr::kSetPosition, jog::Pressed);
    auto* tuning = dynamic_cast<TzGainTuning*>(drive->GetTuning());
    ASSERT_NE(tuning, nullptr);
    TzAttribute* relative = tuning->Find(tuning::Ref{"Motor Feedback Position", -1});
    ASSERT_NE(relative, nullptr);
    EXPECT_EQ(dynamic_cast<TzValAttribute*>(relative)->GetValue(), 0);
    // The enable commands are grey and unchecked while the window's node is in charge.
    for (unsigned command : {42500u, 32850u}) {
        TzCmdUI ui;
        ASSERT_TRUE(velocityNode->OnCmdMsg(command, &ui));
        EXPECT_FALSE(ui.enabled) << command;
        EXPECT_FALSE(ui.checked) << command;
    }
    // A second double-click restores the minimised window.
    frame->showMinimized();
    velocityNode->DoDefaultAction();
    EXPECT_EQ(velocityNode->GetJogFrame(), frame);
    EXPECT_FALSE(frame->isMinimized());

    // Closing it on an enabled drive: stop, disable, then the save.
    velocityNode->DoCommand2(jog::kJogEnable, jog::Pressed);
    m_sim.ClearLog();
    ASSERT_TRUE(frame->close());
    // The frame deletes itself once closed; the view tells its node as it goes.
    RunEventsUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return velocityNode->GetJogView() == nullptr;
        },
        2000);
    EXPECT_EQ(velocityNode->GetJogView(), nullptr);
    const Texts closing = SentWithSaves();
    EXPECT_EQ(Texts(closing.begin(), closing.begin() + std::min<std::size_t>(closing.size(), 4)),
              (Texts{"JOG0", "SVROF", "SET007", "STR0071"}))
        << ::testing::PrintToString(closing);

    // ---- saved and opened again -------------------------------------------------------------
    m_saveAs = m_install.File("Motion.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(m_driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    motion::IndexTable* storedTable = motion::MotionNodeMgr::IndexOf(stored);
    ASSERT_NE(storedTable, nullptr);
    storedTable->At(3).position->Refresh(false);
    EXPECT_EQ(storedTable->At(3).position->GetInternalAsString(), "1234");
    storedTable->At(4).position->Refresh(false);
    EXPECT_EQ(storedTable->At(4).position->GetInternalAsString(), "0");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_EQ(Captions(Child(storedItem, "Control Panel")),
              (Texts{"Velocity Control", "Indexing Control", "Indexing Teaching"}));
    // Off line a tool window opens without command rows and sends nothing.
    auto* storedIndex = dynamic_cast<motion::IndexNodeMgr*>(
        TzWorkspaceView::NodeMgrOf(Child(Child(storedItem, "Mode Configuration"), "Indexing")));
    ASSERT_NE(storedIndex, nullptr);
    m_sim.ClearLog();
    storedIndex->DoCommand(motion::MotionNodeMgr::kIndexingControlPanel);
    int storedAt = 0;
    ASSERT_TRUE(storedIndex->FindIcon(motion::IndexNodeMgr::kControlIcon, storedAt));
    EXPECT_TRUE(storedIndex->GetPropsView(storedAt)->GetServicesGrid()->GetRows().empty());
    storedIndex->DoCommand(motion::MotionNodeMgr::kStartIndex);
    EXPECT_EQ(Sent(), Texts{});
}

// A VexaA drive at firmware 514 (version 2.2): the "Homing" node offers "Properties..."
// alone; its window shows the short row order with the polarity flag (read from the
// drive, the composite not at all); a written "Auto Start Homing on Enable" asks for a
// reset at the next idle; "Homing Velocity" reaches the drive, a value beyond its range
// does not; the drive saved into a ".tdb" and opened again holds the written values.
TEST_F(TavrinMotion, TheHomingNodeShowsTheFirmwaresRowsWritesTheDriveAndTheSavedFileKeepsThem)
{
    m_drive.SetValue("VER", "2.2");
    m_drive.SetValue("XET01006", "1");
    m_drive.SetValue("XET01000", "1");
    m_drive.SetValue("XET01001", "2");
    Start();
    auto* drive = dynamic_cast<VexaADrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->GetVersion(), 514u);
    QTreeWidgetItem* homingItem = Child(Child(m_driveItem, "Mode Configuration"), "Homing");
    ASSERT_NE(homingItem, nullptr);
    auto* homingNode = dynamic_cast<motion::HomingNodeMgr*>(TzWorkspaceView::NodeMgrOf(homingItem));
    ASSERT_NE(homingNode, nullptr);
    EXPECT_EQ(MenuIds(homingItem), (std::vector<unsigned>{32782}));

    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(motion::MotionNodeMgr::kProperties));
    TzPropertiesView* view = homingNode->GetPropsView();
    ASSERT_NE(view, nullptr);
    Texts rows;
    for (TzGridRow* row : view->GetParamGrid()->GetRows())
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row); attributeRow && attributeRow->GetAttribute())
            rows.push_back(attributeRow->GetAttribute()->GetName());
    const Texts expected = {"Homing Type", "Auto Start Homing on Enable", "Homing Velocity",
                            "Homing Acceleration/Deceleration", "Offset Move Distance", "Stop Home Deceleration",
                            "Home Sensor Polarity", "Home Position", "Creep Velocity", "Home Current",
                            "Moving Distance After Home Sensor", "Home Current Time", "Homing Time Limit"};
    EXPECT_EQ(rows, expected);
    const Texts commands = CommandsOf(m_sim);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "XET01006"), 1) << ::testing::PrintToString(commands);
    auto* homing = dynamic_cast<motion::AnalogHoming*>(homingNode->GetObject());
    ASSERT_NE(homing, nullptr);
    EXPECT_EQ(homing->Flag().GetAsString(), "Inactive-Going Transition(NC)");
    ASSERT_EQ(view->GetServicesGrid()->GetRows().size(), 1u);

    // A written auto start asks at the next idle moment; a refresh does not.
    m_messages.Clear();
    ASSERT_TRUE(homing->Attr("Auto Start Homing on Enable").Refresh(true));
    EXPECT_FALSE(drive->IsResetPromptPending());
    ASSERT_TRUE(homing->Attr("Auto Start Homing on Enable").SetAsString("Active", TzValueOrigin::Given));
    EXPECT_TRUE(drive->IsResetPromptPending());
    m_messages.Answer(platform::MsgAnswer::kNo);
    ASSERT_TRUE(RunEventsUntil([&] { return !drive->IsResetPromptPending(); }));
    EXPECT_EQ(m_messages.Texts(),
              Texts{"The drive must be reset to make your change take effect. Reset drive now?"});

    m_sim.ClearLog();
    ASSERT_TRUE(homing->Attr("Homing Velocity").Validate("200"));
    ASSERT_TRUE(homing->Attr("Homing Velocity").SetAsString("200", TzValueOrigin::Given));
    const Texts frames = Frames();
    EXPECT_NE(std::find(frames.begin(), frames.end(), "01#XHP01002200:3"), frames.end())
        << ::testing::PrintToString(frames);
    m_messages.Clear();
    m_sim.ClearLog();
    EXPECT_FALSE(homing->Attr("Homing Velocity").Validate("6001"));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Texts().front().find("Value cannot be more than 6000"), std::string::npos);
    EXPECT_EQ(Sent(), Texts{});

    // ---- saved and opened again -------------------------------------------------------------
    auto* storedNode = dynamic_cast<motion::HomingNodeMgr*>(StoredModeNode("Homing.tdb", "Homing"));
    ASSERT_NE(storedNode, nullptr);
    auto* storedHoming = dynamic_cast<motion::AnalogHoming*>(storedNode->GetObject());
    ASSERT_NE(storedHoming, nullptr);
    storedHoming->Refresh();
    EXPECT_EQ(storedHoming->Attr("Homing Velocity").GetInternalAsString(), "200");
    EXPECT_EQ(storedHoming->Attr("Auto Start Homing on Enable").GetAsString(), "Active");
    EXPECT_TRUE(static_cast<TzBoolAttribute&>(storedHoming->Flag()).GetValue());
    EXPECT_EQ(Names(storedNode->GetProperties()->GetGroups().front()->GetProperties()), expected);
}

// A VexaA drive at firmware 300 (version 1.44): the "Follower" node offers "Properties..."
// alone; its window shows the follower rows and the four filters, the open collector
// filter as the drive holds it; a typed ratio writes its two counts, a refused one writes
// nothing; the drive saved into a ".tdb" and opened again holds the ratio.
TEST_F(TavrinMotion, TheFollowerNodeWritesARatioAsItsTwoCountsAndTheSavedFileKeepsIt)
{
    m_drive.SetValue("VER", "1.44");
    for (const auto& [read, value] : {std::pair{"SET305", "4"}, {"SET306", "1"}, {"SET307", "4"}, {"SET308", "1"},
                                      {"SET309", "4"}, {"SET310", "1"}, {"SET313", "1063"}, {"SET300", "0000"}})
        m_drive.SetValue(read, value);
    Start();
    auto* drive = dynamic_cast<VexaADrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->GetVersion(), 300u);
    QTreeWidgetItem* followerItem = Child(Child(m_driveItem, "Mode Configuration"), "Follower");
    ASSERT_NE(followerItem, nullptr);
    auto* followerNode = dynamic_cast<motion::FollowerNodeMgr*>(TzWorkspaceView::NodeMgrOf(followerItem));
    ASSERT_NE(followerNode, nullptr);
    EXPECT_EQ(MenuIds(followerItem), (std::vector<unsigned>{32782}));

    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(motion::FollowerNodeMgr::kProperties));
    TzPropertiesView* view = followerNode->GetPropsView();
    ASSERT_NE(view, nullptr);
    Texts rows;
    for (TzGridRow* row : view->GetParamGrid()->GetRows())
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row); attributeRow && attributeRow->GetAttribute())
            rows.push_back(attributeRow->GetAttribute()->GetName());
    EXPECT_EQ(rows, (Texts{"Command Type", "Controller Output Type", "Gear Ratio Change", "1st Gear Ratio",
                           "2nd Gear Ratio", "3rd Gear Ratio", "Low Speed Line Drive Input", "Open Collector Input",
                           "High Speed Line Drive Input", "Position Command Pulse On-Duty"}));
    ASSERT_EQ(view->GetServicesGrid()->GetRows().size(), 1u);
    auto* follower = dynamic_cast<motion::FollowerPage*>(followerNode->GetObject());
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Attr("Open Collector Input").GetAsString(), "0.300");
    EXPECT_EQ(follower->Attr("1st Gear Ratio").GetAsString(), "1:4");

    m_sim.ClearLog();
    ASSERT_TRUE(follower->Attr("1st Gear Ratio").Validate("2:8"));
    Texts sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP3062"), sent.end()) << ::testing::PrintToString(sent);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP3058"), sent.end()) << ::testing::PrintToString(sent);
    EXPECT_EQ(follower->Attr("1st Gear Ratio").GetAsString(), "2:8");
    m_messages.Clear();
    m_sim.ClearLog();
    for (const char* refused : {"0:8", "a:8"})
        EXPECT_FALSE(follower->Attr("1st Gear Ratio").Validate(refused)) << refused;
    EXPECT_EQ(m_messages.Texts().back(), "1st Gear Ratio: Invalid Ratio Format");
    EXPECT_EQ(Sent(), Texts{});
    EXPECT_EQ(follower->Attr("1st Gear Ratio").GetAsString(), "2:8");

    // ---- saved and opened again -------------------------------------------------------------
    auto* storedNode = dynamic_cast<motion::FollowerNodeMgr*>(StoredModeNode("Follower.tdb", "Follower"));
    ASSERT_NE(storedNode, nullptr);
    auto* storedFollower = dynamic_cast<motion::FollowerPage*>(storedNode->GetObject());
    ASSERT_NE(storedFollower, nullptr);
    storedFollower->Refresh();
    EXPECT_EQ(storedFollower->Attr("1st Gear Ratio").GetAsString(), "2:8");
    EXPECT_EQ(storedFollower->Attr("Digital Filter").GetAsString(), "1063");
    // Off line the save does nothing.
    m_sim.ClearLog();
    storedNode->DoCommand(motion::VexaAFollowerNode().saveCommand);
    EXPECT_EQ(Sent(), Texts{});
}

// The same program with a VexaN drive on the line.
class TavrinMotionVexaN : public TavrinMotion {
protected:
    void SetUp() override
    {
        TavrinMotion::SetUp();
        const std::pair<const char*, const char*> values[] = {
            {"SET702", "305"},  {"VER", "2.10"},    {"SET951", "Line N"}, {"STE", " P00000READY0"},
            {"SET003", "0701"}, {"SET005", "0100"}, {"SET002", "0000"},   {"SET006", "0000"},
            {"SET009", "0000"}, {"SET011", "0000"}, {"SET032", "0000"},   {"SET123", "0000"},
            {"SET127", "0000"}, {"SET217", "0000"}, {"SET224", "0000"},   {"SET231", "0000"},
            {"SET300", "0000"}, {"SET321", "A000"}, {"SET341", "0000"},   {"SET422", "1100"},
            {"SET428", "0000"}, {"SET438", "0111"}, {"SET439", "0000"},   {"SET510", "0000"},
            {"SET536", "0000"}, {"SET104", "0"},    {"SET406", "1"},      {"SET221", "500"},
            {"SET222", "200"},  {"SET223", "2"},
        };
        for (const auto& [command, value] : values)
            m_drive.SetValue(command, value);
    }
};

TEST_F(TavrinMotionVexaN, TheNetworkFolderHoldsTheVelocityControlPanelAloneAndGreysTheEnableCommands)
{
    Start();
    ASSERT_NE(dynamic_cast<VexaNDrive*>(m_app->GetOnLine().GetChildren().front()), nullptr);
    QTreeWidgetItem* folderItem = Child(m_driveItem, "Control Panel");
    ASSERT_NE(folderItem, nullptr);
    EXPECT_EQ(Captions(folderItem), Texts{"Velocity Control"});
    TzNodeMgr* folderNode = TzWorkspaceView::NodeMgrOf(folderItem);
    ASSERT_NE(folderNode, nullptr);
    for (unsigned command : {42500u, 32850u}) {
        TzCmdUI ui;
        ASSERT_TRUE(folderNode->OnCmdMsg(command, &ui));
        EXPECT_FALSE(ui.enabled) << command;
        EXPECT_FALSE(ui.checked) << command;
    }
    // The jog window jogs the network drive with its own commands. The panel's menu offers
    // "Properties..." alone, which it does not handle.
    QTreeWidgetItem* velocityItem = Child(folderItem, "Velocity Control");
    auto* velocityNode = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(velocityItem));
    ASSERT_NE(velocityNode, nullptr);
    EXPECT_EQ(MenuIds(velocityItem), std::vector<unsigned>{motion::MotionNodeMgr::kProperties});
    TzCmdUI properties;
    EXPECT_FALSE(velocityNode->OnCmdMsg(motion::MotionNodeMgr::kProperties, &properties) && properties.enabled);
    velocityNode->DoDefaultAction();
    ASSERT_NE(velocityNode->GetJogView(), nullptr);
    velocityNode->DoCommand2(jog::kJogEnable, jog::Pressed);
    m_sim.ClearLog();
    velocityNode->DoCommand2(jog::kJogReverse, jog::Pressed);
    velocityNode->DoCommand2(jog::kJogReverse, jog::Released);
    EXPECT_EQ(Sent(), (Texts{"JOG-", "JOG0"}));
}

}  // namespace
}  // namespace tavrin_motion_end_to_end_test
