// The tree node of a Solt drive under "On-Line Drives" (a Solt drive attached to the line
// directly, as no scan probes Solt nodes) and of an off-line one: its page nodes and
// property page, its context menu from the menu table and the commands' states, the
// follower node, the velocity control panel with its jog worker and its jog released while
// the lost line's question is up, the factory reset and the drop rule.

#include "app/online/TzOnLineStorage.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "comm/SoltComm.h"
#include "drives/models/SoltDevice.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/SoltMenus.h"
#include "drives/models/SoltNodeMgr.h"
#include "drives/models/SoltStorage.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/FollowerPage.h"
#include "drives/motion/MotionMenus.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/DriveRecord.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/online/WorkspaceDouble.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/EventWait.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/ThreadWait.h"

#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <map>
#include <thread>

#include <sys/syscall.h>

namespace solt_node_mgr_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

struct SoltTree : OnLineFixture {
    WorkspaceDouble workspace{OnLine()};

    SoltTree()
    {
        SetSoltValues(drive);
        OnLine().SetupComm();
    }
    // A Solt drive at node 1 under the on-line root, as the boot-mode conversion makes it.
    SoltNodeMgr* AttachSolt()
    {
        AttachSoltDrive(OnLine());
        sim.ClearLog();
        return dynamic_cast<SoltNodeMgr*>(workspace.DriveNode());
    }
    Texts Sent()
    {
        Texts sent = CommandsOf(sim);
        sim.ClearLog();
        return sent;
    }
    static bool Enabled(TzNodeMgr& node, unsigned command)
    {
        TzCmdUI ui;
        EXPECT_TRUE(node.OnCmdMsg(command, &ui)) << command;
        return ui.enabled;
    }
    static void RunEvents(int ms) { tztest::RunEventsFor(ms); }
};

Texts Children(TzNodeMgr& node)
{
    Texts names;
    for (int i = 0; i < node.GetNode()->childCount(); ++i)
        names.push_back(node.GetNode()->child(i)->text(0).toStdString());
    return names;
}

Texts MenuTexts(QMenu* menu)
{
    Texts texts;
    for (QAction* action : menu->actions())
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
}

TEST_F(SoltTree, TheNodeShowsThePagesPropertiesAndMenu)
{
    SoltNodeMgr* node = AttachSolt();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(workspace.onLineItem->child(0)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 47);
    EXPECT_EQ(workspace.offers, Texts{"Connected to Solt Drive: \"Drive\" on node 1.\nWould you like to run a wizard "
                                      "to help you configure this drive?"});
    EXPECT_EQ(Children(*node), (Texts{"Mode Configuration", "Motor", "Tuning", "Encoders", "Digital Inputs",
                                      "Digital Outputs", "Analog Outputs", "Monitor", "Oscilloscope", "Faults",
                                      "ServiceInfo"}));

    Texts first;
    for (TzAttribute* attribute : node->GetProperties()->GetProperties())
        first.push_back(attribute->GetName());
    EXPECT_EQ(first, (Texts{"Name", "Power Input", "Auto Motor Iden", "Motor Model", "Command Polarity",
                            "Displayed Units", "Operation Mode", "Initial Current Bias"}));
    Texts groups;
    for (const auto& group : node->GetProperties()->GetGroups())
        groups.push_back(group->GetName());
    EXPECT_EQ(groups, (Texts{"Velocity Limits", "Acceleration Limits", "Communications", "Current Limits",
                             "Speed Functions", "Position Functions", "Motor Encoder Units", "Stopping Functions"}));
    EXPECT_EQ(node->GetStatuses()->GetProperties().at(2)->GetAttribute(), -1); // the status flag "Up to Speed"

    // The menu the tree opens: the registered one, each entry in the state the node gives it.
    RegisterSoltMenus();
    EXPECT_EQ(node->GetMenuID(), 306u);
    workspace.tree.setCurrentItem(node->GetNode());
    QMenu* menu = workspace.tree.PrepareContextMenu(node->GetNode());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuTexts(menu), (Texts{"Cut", "Copy", "Paste", "Delete", "-", "Drive Report", "Export",
                                      "Copy to Offline and Save", "-", "Upgrade Firmware...", "-", "Properties...",
                                      "Commands"}));
    QMenu* commands = menu->actions().back()->menu();
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(MenuTexts(commands), (Texts{"Velocity Control Panel...", "Reset Drive", "Reset to Factory Settings",
                                          "Save Parameters", "Setup Wizard..."}));
    std::map<std::string, bool> shown;
    for (QMenu* pane : {menu, commands})
        for (QAction* action : pane->actions())
            if (!action->isSeparator() && !action->menu())
                shown[action->text().toStdString()] = action->isEnabled();
    const std::map<std::string, bool> expected = {
        {"Cut", false}, {"Copy", true}, {"Paste", false}, {"Delete", false}, {"Drive Report", true},
        {"Export", true}, {"Copy to Offline and Save", true}, {"Upgrade Firmware...", false},
        {"Properties...", true}, {"Velocity Control Panel...", true}, {"Reset Drive", true},
        {"Reset to Factory Settings", true}, {"Save Parameters", true}, {"Setup Wizard...", true}};
    EXPECT_EQ(shown, expected);

    // On line: cut and delete off, the drive commands and the setup wizard on.
    for (unsigned off : {57635u, 57632u})
        EXPECT_FALSE(Enabled(*node, off)) << off;
    for (unsigned on : {32946u, 42502u, 42503u, 32844u, 42504u, 42510u, 42514u, 42515u, 325u})
        EXPECT_TRUE(Enabled(*node, on)) << on;
    TzNodeMgr::RowList rows;
    node->BuildCommandRows(rows);
    EXPECT_EQ(rows.size(), 4u);
    for (TzGridRow* row : rows)
        delete row;
}

// The "Follower" node below the mode configuration: its registered menu offers
// "Properties..." alone; the command type "Auxiliary Encoder", listed first, sends its
// digit 6 in "Pr-3.00"; a ratio whose master is beyond 16383 is refused and sends nothing.
TEST_F(SoltTree, TheFollowerNodeWritesItsDigitsAndRefusesATooLargeMaster)
{
    SoltNodeMgr* node = AttachSolt();
    ASSERT_NE(node, nullptr);
    QTreeWidgetItem* mode = nullptr;
    for (int i = 0; i < node->GetNode()->childCount(); ++i)
        if (node->GetNode()->child(i)->text(0) == QStringLiteral("Mode Configuration"))
            mode = node->GetNode()->child(i);
    ASSERT_NE(mode, nullptr);
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < mode->childCount(); ++i)
        if (mode->child(i)->text(0) == QStringLiteral("Follower"))
            item = mode->child(i);
    ASSERT_NE(item, nullptr);
    auto* follower = dynamic_cast<motion::FollowerNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(follower, nullptr);
    RegisterMotionMenus();
    workspace.tree.setCurrentItem(item);
    QMenu* menu = workspace.tree.PrepareContextMenu(item);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuTexts(menu), Texts{"Properties..."});

    auto* page = dynamic_cast<motion::FollowerPage*>(follower->GetObject());
    ASSERT_NE(page, nullptr);
    Sent();
    ASSERT_TRUE(page->Attr("Command Type").SetAsString("Auxiliary Encoder", TzValueOrigin::Given));
    const Texts sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP12C2006"), sent.end()) << ::testing::PrintToString(sent);
    EXPECT_FALSE(page->Attr("Gear Ratio").Validate("16384:1"));
    EXPECT_EQ(Sent(), Texts{});
    EXPECT_EQ(page->Attr("Gear Ratio").GetAsString(), "1:1");
}

TEST_F(SoltTree, TheVelocityControlPanelJogsUntilItCloses)
{
    SoltNodeMgr* node = AttachSolt();
    ASSERT_NE(node, nullptr);
    node->ShowVelocityControlPanel();
    CSizableChildFrame* panel = node->GetPanelFrame();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(node->IsJogRunning());
    node->OnCmdMsg(SoltNodeMgr::kMenuVelocityPanel, nullptr); // the menu's id: the same panel
    EXPECT_EQ(node->GetPanelFrame(), panel) << "one panel per node";
    RunEvents(600);
    node->DoCommand(VexaANodeMgr::kJogForward);
    RunEvents(600);
    node->DoCommand(SoltNodeMgr::kStop);
    RunEvents(600);
    panel->close();
    EXPECT_FALSE(node->IsJogRunning());

    Texts jogs;
    for (const std::string& command : Sent())
        if (command.rfind("JOG", 0) == 0 || command.rfind("SVR", 0) == 0)
            jogs.push_back(command);
    ASSERT_GE(jogs.size(), 5u);
    EXPECT_EQ(jogs.front(), "JOG0");
    EXPECT_NE(std::find(jogs.begin(), jogs.end(), "JOG+"), jogs.end());
    EXPECT_EQ(Texts(jogs.end() - 2, jogs.end()), (Texts{"JOG0", "SVROF"}));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

TEST_F(SoltTree, ALinkLostWhileJoggingIsToldOnTheUserInterfaceThread)
{
    SoltNodeMgr* node = AttachSolt();
    ASSERT_NE(node, nullptr);
    TzObject* solt = node->GetObject();
    node->ShowVelocityControlPanel();
    drive.SetSilent(-1); // from the worker's next jog on
    RunEvents(1500);
    EXPECT_EQ(boxes.Texts(), Texts{"Communications have been lost with node 1"});
    EXPECT_TRUE(OnLine().IsQueuedForRemoval(solt) || OnLine().GetChildren().empty());
}

// A jog forward in the velocity control panel, a second Solt drive at node 2 of the same
// line; the line goes silent and a read of the user-interface thread meets it first (the
// worker's next jog waits for the line), and while the lost line's question is up the user
// releases the jog ("Stop"). Retry with the line back: "JOG0" is the first frame the drive at
// node 1 hears, no jog read before the stop follows it, and the drive stands. Cancel with the
// line still silent: the message names the jog, what was last sent and the stop kept.
struct SoltJogUnderTheQuestion : SoltTree, ::testing::WithParamInterface<int> {
    SimAsciiDrive other{2, "310"};
    DriveRecord line;

    SoltJogUnderTheQuestion()
    {
        SetSoltValues(other);
        for (SimAsciiDrive* each : {&drive, &other})
            AcknowledgeJogs(*each);
        sim.SetResponder(RecordedLine(line, {{1, &drive}, {2, &other}}));
    }
    ~SoltJogUnderTheQuestion() override { sim.SetResponder({}); }
};

TEST_P(SoltJogUnderTheQuestion, TheReleaseIsKeptAndGoesFirst)
{
    const int answer = GetParam();
    SoltNodeMgr* node = AttachSolt();
    ASSERT_NE(node, nullptr);
    const std::vector<pid_t> threads = ThreadsOfThisProcess();
    node->ShowVelocityControlPanel();
    ASSERT_TRUE(node->IsJogRunning());
    const pid_t worker = ThreadStartedSince(threads);
    ASSERT_NE(worker, 0);
    node->DoCommand(VexaANodeMgr::kJogForward);
    ASSERT_TRUE(RunEventsUntil([&] { return drive.Motion() == '+'; }, 10000)) << "the drive never jogged";
    bool released = false;
    boxes.WhileShown(kLostLineQuestion, [&] {
        node->DoCommand(SoltNodeMgr::kStop);
        released = true;
        if (answer == platform::MsgAnswer::kRetry)
            line.LineUp();
    });
    boxes.AnswerAlways(kLostLineQuestion, answer);
    // What the person does is this test's: the node's close afterwards goes without it.
    struct Done {
        MessageRecorder& boxes;
        ~Done() { boxes.WhileShown(kLostLineQuestion, {}); }
    } done{boxes};
    boxes.Clear();
    TzAttribute& velocity = dynamic_cast<SoltDrive&>(*node->GetObject()).Attr("Velocity Command");
    {
        // The worker's next jog waits for the line this thread holds: once it waits (a wait
        // with no time, not its period's), it has read the jog's direction before the stop.
        std::lock_guard held(TzOnLineStorage::LineLock());
        bool waiting = false;
        for (int look = 0; look < 1000000 && !waiting; ++look) {
            const BlockedCall call = BlockedCallOf(worker);
            waiting = call.blocked && call.number == SYS_futex && !AskedTimeOf(call).Timed();
            if (!waiting)
                std::this_thread::yield();
        }
        ASSERT_TRUE(waiting) << "the worker never came round to its next jog";
        line.LineDown();
        velocity.Refresh(true);
    }
    ASSERT_TRUE(released) << "the question never came";
    if (answer == platform::MsgAnswer::kRetry) {
        // The worker's repetitions after the stop.
        const auto jogs = [&] {
            const Texts since = line.SinceLineCameBack(1);
            return std::count_if(since.begin(), since.end(), [](const std::string& text) { return text.rfind("JOG", 0) == 0; });
        };
        EXPECT_TRUE(RunEventsUntil([&] { return jogs() >= 3; }, 10000)) << ::testing::PrintToString(line.All(1));
        line.ExpectTheStopFirstOnceTheLineAnswers(1, "JOG0", "JOG+", {"JOG0", "SVROF"});
        EXPECT_EQ(drive.Motion(), '0');
        return;
    }
    const std::string lost = "Communications have been lost with node 1\n"
                             "The drive may still be moving (Jog Forward): the last command sent to it was \"JOG+\".\n"
                             "Its stop \"JOG0\" has not reached it.";
    EXPECT_TRUE(RunEventsUntil([&] {
        const Texts said = boxes.Texts();
        return std::find(said.begin(), said.end(), lost) != said.end();
    }, 10000)) << ::testing::PrintToString(boxes.Texts());
    line.ExpectNoMotionBesides(1, "JOG+", {"JOG0", "SVROF"});
}

INSTANTIATE_TEST_SUITE_P(Answers, SoltJogUnderTheQuestion,
                         ::testing::Values(platform::MsgAnswer::kRetry, platform::MsgAnswer::kCancel),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == platform::MsgAnswer::kRetry ? "Retry" : "Cancel");
                         });

TEST_F(SoltTree, AFactoryResetReattachesTheDrive)
{
    SoltNodeMgr* node = AttachSolt();
    ASSERT_NE(node, nullptr);
    boxes.Answer(platform::MsgAnswer::kYes);
    node->OnCmdMsg(SoltNodeMgr::kMenuFactoryReset, nullptr);
    EXPECT_EQ(boxes.Texts(),
              Texts{"Do you want to reset the drive parameters to factory settings and reset the drive?"});
    const Texts sent = Sent();
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(Texts(sent.begin(), sent.begin() + 2), (Texts{"ETC0C", "ETC"}));
    EXPECT_NE(std::find(sent.begin(), sent.end(), "SET0CA"), sent.end()); // re-read times and units
    EXPECT_EQ(sent.back(), "HWR");
}

TEST_F(SoltTree, AnOffLineNodeKeepsItsDriveCommandsOff)
{
    tztest::TestDevice device(nullptr, true);
    SoltDrive offLine;
    offLine.Init();
    offLine.SetDevice(&device);
    auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Drive")});
    auto* node = new SoltNodeMgr(&offLine, item, &workspace.tree);
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    for (unsigned on : {57635u, 57632u})
        EXPECT_TRUE(Enabled(*node, on)) << on;
    for (unsigned off : {32946u, 42502u, 42503u, 32844u, 42504u})
        EXPECT_FALSE(Enabled(*node, off)) << off;
    node->ShowVelocityControlPanel();
    EXPECT_FALSE(node->IsJogRunning()) << "no jog off line";
    node->ResetToFactorySettings();
    EXPECT_EQ(boxes.Texts().back(), "The Drive is Offline.");

    // A Solt drive dropped on an off-line Solt node is refused.
    SoltNodeMgr* onLine = AttachSolt();
    ASSERT_NE(onLine, nullptr);
    TzTreeItem* target = item;
    bool plain = false;
    bool ctrl = false;
    node->CanDrop(onLine->GetNode(), target, plain, ctrl);
    EXPECT_EQ(target, nullptr);
    onLine->CanDrop(item, target, plain, ctrl);
    EXPECT_EQ(target, onLine->GetNode()) << "an on-line node takes it";
    node->Cleanup();
    TzWorkspaceView::SetNodeMgr(item, nullptr);
    delete node;
    delete item;
}

}  // namespace
}  // namespace solt_node_mgr_test
