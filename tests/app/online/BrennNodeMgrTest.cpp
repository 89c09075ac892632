// The tree nodes of Brenn and Pramo drives under "On-Line Drives" (attached to the line as
// the scan does) and off line: their page nodes and property pages, the registered context
// menus and the commands' states, the Brenn follower node, the monitor tree by firmware,
// the jog rules of each family, the factory reset and the drop rules.

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "comm/BrennComm.h"
#include "comm/PramoComm.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennNodeMgr.h"
#include "drives/models/BrennStorage.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/FollowerPage.h"
#include "drives/motion/MotionMenus.h"
#include "drives/models/PramoDevice.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/PramoStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/online/WorkspaceDouble.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/SimDriveLink.h"

#include <QMenu>

#include <algorithm>
#include <map>

namespace brenn_node_mgr_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Second argument of DoCommand2 in the jog tests. A held jog is played as kPressed followed by
// kReleased, since both edges can send a command; kJogDisable and kTestRun are given with
// kReleased alone.
constexpr unsigned kPressed = TzCommandRow::kPressed;
constexpr unsigned kReleased = TzCommandRow::kReleased;

// Fixture with one simulated serial drive and a workspace tree over the on-line root. A test
// attaches a drive of either family, acts through the node manager it gets back, then reads what
// reached the drive from the simulator's log through Sent() or Jogs(). The workspace member can
// take OnLine() in its initializer because the OnLineFixture base is constructed before it.
struct SerialTree : OnLineFixture {
    WorkspaceDouble workspace{OnLine()};

    SerialTree()
    {
        // The drive's answers are in place before the line is set up, so whatever is asked from
        // here on is answered as by firmware 1.23.0. A test that needs another version sets "VER"
        // and attaches again.
        SetSerialDriveValues(drive, "1.23.0");
        OnLine().SetupComm();
    }
    // A drive of the family at node 1 under the on-line root, as the scan attaches it (in
    // place of the drive there before).
    template <class Drive, class Device, class Storage, class Comm>
    BrennNodeMgr* Attach()
    {
        TzObject* old = nullptr;
        std::string message;
        // Called for its effect on the tree, to clear node 1; the drive and the message it hands
        // back are not looked at. The tests use no node pointer from an earlier Attach once the
        // next one has run.
        OnLine().ScanNode(1, old, message, 1);
        auto* storage = new Storage(Comm::Instance(), 1);
        auto* device = new Device;
        // The device has its storage and its on-line state before the drive is attached to it, and
        // the drive joins the tree last, so the tree node is made for a drive that already has a
        // working device.
        device->SetStorage(storage);
        device->SetOffLine(false);
        auto* made = new Drive;
        made->Init();
        // The wait of a drive reset becomes a function that returns at once, so the factory reset
        // test runs without real delays. The node's own wait is replaced in the same way below.
        made->SetResetWait([](int) {});
        made->Attach(device, 1, 0);
        OnLine().AddChild(made, true);
        // Drops the traffic of the attach, so that a test's first look at the log does not begin
        // with it.
        sim.ClearLog();
        // Null when the tree made no node, or one of another class, so each test asserts the
        // result before using it. A PramoNodeMgr passes the cast too, because it derives from
        // BrennNodeMgr.
        auto* node = dynamic_cast<BrennNodeMgr*>(workspace.DriveNode());
        if (node)
            node->SetWait([](int) {});
        return node;
    }
    // The four types must come from one family, since the template does not check that they match.
    // Both wrappers return the base class; a test that cares about the Pramo node class has to
    // cast.
    BrennNodeMgr* AttachBrenn() { return Attach<BrennDrive, BrennDevice, BrennStorage, BrennComm>(); }
    BrennNodeMgr* AttachPramo() { return Attach<PramoDrive, PramoDevice, PramoStorage, PramoComm>(); }
    // Reading empties the log: each call gives the commands since the one before, and a bare
    // Sent() serves to discard what earlier steps caused.
    Texts Sent()
    {
        Texts sent = CommandsOf(sim);
        sim.ClearLog();
        return sent;
    }
    // The jog and servo commands sent since the last look.
    Texts Jogs()
    {
        // Built on Sent(), so the commands filtered out here are gone as well and a later Sent()
        // will not show them. Only the start of a command is compared: a log of "SET302", "JOG+",
        // "JOG0" gives "JOG+", "JOG0".
        Texts jogs;
        for (const std::string& command : Sent())
            if (command.rfind("JOG", 0) == 0 || command.rfind("SVR", 0) == 0 || command.rfind("ETC", 0) == 0)
                jogs.push_back(command);
        return jogs;
    }
    static bool Enabled(TzNodeMgr& node, unsigned command)
    {
        // With a TzCmdUI the node reports the command's state, while the tests that pass null run
        // the command. The return value tells whether the node knows the command, so an unknown
        // number fails the expectation here and is not mistaken for a disabled one.
        TzCmdUI ui;
        EXPECT_TRUE(node.OnCmdMsg(command, &ui)) << command;
        return ui.enabled;
    }
    // The "Follower" node below the drive's "Mode Configuration" (null: none).
    static motion::FollowerNodeMgr* FollowerNodeOf(BrennNodeMgr& node)
    {
        // Goes down two levels by the texts shown in the tree. A missing "Mode Configuration"
        // leaves mode null, which ends the second loop before its first step; a "Follower" item
        // with a manager of another class gives null through the cast.
        QTreeWidgetItem* mode = nullptr;
        for (int i = 0; i < node.GetNode()->childCount(); ++i)
            if (node.GetNode()->child(i)->text(0) == QStringLiteral("Mode Configuration"))
                mode = node.GetNode()->child(i);
        for (int i = 0; mode && i < mode->childCount(); ++i)
            if (mode->child(i)->text(0) == QStringLiteral("Follower"))
                return dynamic_cast<motion::FollowerNodeMgr*>(TzWorkspaceView::NodeMgrOf(mode->child(i)));
        return nullptr;
    }
    // The registered context menu of a page node: "Properties..." alone.
    void ExpectPropertiesAlone(TzNodeMgr& node)
    {
        // Registered here because the follower tests do not call TzAppMenus::Register(). The
        // ASSERTs below leave only this helper, so the calling test goes on after a failure.
        RegisterMotionMenus();
        workspace.tree.setCurrentItem(node.GetNode());
        QMenu* menu = workspace.tree.PrepareContextMenu(node.GetNode());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().front()->text().toStdString(), "Properties...");
    }
    // Every entry of the node's context menu, as the tree opens it, with its state.
    std::map<std::string, bool> MenuStates(TzNodeMgr& node)
    {
        workspace.tree.setCurrentItem(node.GetNode());
        QMenu* menu = workspace.tree.PrepareContextMenu(node.GetNode());
        // Submenus are flattened: their entries stand beside the top-level ones and the submenu's
        // own title is left out. Two entries with the same text would share one key, the later one
        // deciding the state. No menu gives an empty map. The caller must have registered the
        // menus.
        std::map<std::string, bool> shown;
        if (!menu)
            return shown;
        for (QAction* action : menu->actions()) {
            if (QMenu* sub = action->menu()) {
                for (QAction* inner : sub->actions())
                    shown[inner->text().toStdString()] = inner->isEnabled();
            } else if (!action->isSeparator()) {
                shown[action->text().toStdString()] = action->isEnabled();
            }
        }
        return shown;
    }
};

// Direct children only, in tree order, so a comparison with kPages checks the order of the pages
// as well as their names.
Texts Children(TzNodeMgr& node)
{
    Texts names;
    for (int i = 0; i < node.GetNode()->childCount(); ++i)
        names.push_back(node.GetNode()->child(i)->text(0).toStdString());
    return names;
}

// Keeps the order of the rows and includes hidden ones: "Auto Motor Iden" is listed for a Brenn
// drive although it is hidden.
Texts Names(const std::vector<TzAttribute*>& attributes)
{
    Texts names;
    for (TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

Texts GroupNames(TzPropertyGroup& group)
{
    Texts names;
    for (const auto& sub : group.GetGroups())
        names.push_back(sub->GetName());
    return names;
}

// Looks at direct subgroups only and gives the first match. Null means there is no such group,
// which the Pramo test uses to show that "Position Limits" is absent.
TzPropertyGroup* GroupNamed(TzPropertyGroup& parent, const std::string& name)
{
    for (const auto& sub : parent.GetGroups())
        if (sub->GetName() == name)
            return sub.get();
    return nullptr;
}

// Both families are compared with this one list, so a page added to one of them alone needs a list
// of its own.
const Texts kPages = {"Mode Configuration", "Motor",   "Tuning",       "Encoders", "Digital Inputs", "Digital Outputs",
                      "Analog Outputs",     "Monitor", "Oscilloscope", "Faults",   "ServiceInfo"};

TEST_F(SerialTree, ABrennNodeShowsItsPagesPropertiesAndMenu)
{
    // Must come before MenuStates, which registers nothing itself.
    TzAppMenus::Register();
    BrennNodeMgr* node = AttachBrenn();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(workspace.onLineItem->child(0)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 48);
    // The drive found brings the offer of its setup wizard, once.
    ASSERT_EQ(workspace.offers.size(), 1u);
    // Only the start of the offer is compared, up to the opening quote; what follows the quote is
    // left free.
    EXPECT_EQ(workspace.offers.front().rfind("Connected to Brenn Drive: \"", 0), 0u) << workspace.offers.front();
    EXPECT_EQ(Children(*node), kPages);
    EXPECT_EQ(Names(node->GetProperties()->GetProperties()),
              (Texts{"Name", "AC Line Loss Check", "Auto Motor Iden", "Motor Model", "Command Polarity",
                     "Displayed Units", "Operation Modes (Main/Override)", "Initial Current Bias"}));
    // Index 2 is "Auto Motor Iden" in the list above. The drive reports 1.23.0, which is past
    // 1.21, so the row stays in the group but is hidden.
    EXPECT_TRUE(node->GetProperties()->GetProperties().at(2)->IsHidden()) << "hidden from firmware 1.21 on";
    EXPECT_EQ(GroupNames(*node->GetProperties()),
              (Texts{"Velocity Limits", "Acceleration Limits", "Communications", "Current Limits", "Position Limits",
                     "Speed Functions", "Position Functions", "Motor Encoder Units", "Stopping Functions",
                     "Auxiliary Function Selection 1"}));
    EXPECT_EQ(Names(GroupNamed(*node->GetProperties(), "Communications")->GetProperties()),
              (Texts{"Drive Address", "Baudrate", "Frame Format", "Protocol", "Communication Method",
                     "MODBUS Run Function Control", "MODBUS Input Function Control"}));
    EXPECT_EQ(Names(node->GetStatuses()->GetProperties()),
              (Texts{"Current Operating Mode", "Within Speed Window", "Up to Speed", "Fault/Warning",
                     "Positive Overtravel", "Negative Overtravel"}));
    EXPECT_EQ(node->GetStatuses()->GetProperties().at(2)->GetAttribute(), -1) << "the status bit";

    EXPECT_EQ(node->GetMenuID(), 306u);
    // Compared as a whole, so an entry missing or added fails like a wrong state. A map sorts by
    // text, so the order of the menu is not covered. "Cut" and "Delete" are off because the drive
    // is attached; the drop test finds them enabled off line.
    const std::map<std::string, bool> expected = {
        {"Cut", false}, {"Copy", true}, {"Paste", false}, {"Delete", false}, {"Drive Report", true},
        {"Export", true}, {"Copy to Offline and Save", true}, {"Upgrade Firmware...", true},
        {"Properties...", true}, {"Velocity Control Panel...", true}, {"Reset Drive", true},
        {"Reset to Factory Settings", true}, {"Save Parameters", true}, {"Setup Wizard...", true}};
    EXPECT_EQ(MenuStates(*node), expected);
    TzNodeMgr::RowList rows;
    node->BuildCommandRows(rows);
    ASSERT_EQ(rows.size(), 4u);
    // BuildCommandRows hands the rows over to the caller, who has to delete them.
    for (TzGridRow* row : rows)
        delete row;
}

// The Brenn "Follower" node: "Properties..." alone in its registered menu, the filter
// mirrors as its rows, a mirror choice written into its character of "Digital Filter", and
// on firmware 1.23.0 (below 1.30.0) the row "1st Gear Ratio Change" and counts up to 65535.
TEST_F(SerialTree, TheBrennFollowerNodeEditsTheFiltersThroughTheirMirrors)
{
    BrennNodeMgr* node = AttachBrenn();
    ASSERT_NE(node, nullptr);
    motion::FollowerNodeMgr* follower = FollowerNodeOf(*node);
    ASSERT_NE(follower, nullptr);
    ExpectPropertiesAlone(*follower);

    auto* page = dynamic_cast<motion::FollowerPage*>(follower->GetObject());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Attr("Gear Ratio Change").GetName(), "1st Gear Ratio Change");
    EXPECT_FALSE(page->Count("Gear Ratio Master Counts").Validate("65536"));
    const auto& sub = follower->GetProperties()->GetGroups().front()->GetGroups();
    ASSERT_EQ(sub.size(), 1u);
    // Compares addresses: the row is the page's own mirror attribute and not a copy, so an edit in
    // the grid is an edit of the page.
    EXPECT_EQ(sub.front()->GetProperties().front(), &page->Mirror("Line Drive Input"));

    // Discards what opening the menu and the page caused, so the log read below begins with the
    // edit.
    Sent();
    ASSERT_TRUE(page->Mirror("Line Drive Input").SetAsString("0.625", TzValueOrigin::Given));
    // The choice "0.625" becomes '5' in the last of the four characters, and the drive gets the
    // whole parameter in one frame. With the other three at "000" that frame would be
    // "CHP3080005".
    const std::string filter = page->Attr("Digital Filter").GetAsString();
    ASSERT_EQ(filter.size(), 4u);
    EXPECT_EQ(filter[3], '5');
    const Texts sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP308" + filter), sent.end()) << ::testing::PrintToString(sent);
}

// The Pramo "Follower" node: its registered menu, a typed ratio written as its two counts,
// refused ratios sending nothing, a ratio read back from the drive, and a choice written
// as its character of the drive's "Pr-3.00".
TEST_F(SerialTree, ThePramoFollowerNodeWritesItsRatiosAndDigits)
{
    BrennNodeMgr* node = AttachPramo();
    ASSERT_NE(node, nullptr);
    motion::FollowerNodeMgr* follower = FollowerNodeOf(*node);
    ASSERT_NE(follower, nullptr);
    ExpectPropertiesAlone(*follower);
    auto* page = dynamic_cast<motion::FollowerPage*>(follower->GetObject());
    ASSERT_NE(page, nullptr);
    // The window opens with the filters' group, inside the open "Follower" group, collapsed.
    follower->OnCmdMsg(motion::FollowerNodeMgr::kProperties, nullptr);
    ASSERT_NE(follower->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = follower->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    // A row of the open "Follower" group is shown, while one inside the filters' group is not
    // until that group is opened. This tells the collapsed state apart from a missing row.
    EXPECT_TRUE(RowShown(*grid, "2nd Gear Ratio"));
    EXPECT_FALSE(RowShown(*grid, "Low Speed Line Drive Input"));
    EXPECT_TRUE(OpenRow(*grid, "Hi Speed Line Drive Input"));
    follower->CloseWindows();
    TzNodeMgr::RowList rows;
    follower->BuildCommandRows(rows);
    ASSERT_EQ(rows.size(), 1u);
    auto* save = dynamic_cast<TzCommandRow*>(rows.front());
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetCommand(), PramoNodeMgr::kSaveParameters);
    for (TzGridRow* row : rows)
        delete row;

    Sent();
    TzAttribute& ratio = page->Attr("1st Gear Ratio");
    ASSERT_TRUE(ratio.Validate("2:5"));
    ASSERT_TRUE(ratio.SetAsString("2:5", TzValueOrigin::Given));
    Texts sent = Sent();
    // The ratio's first number goes to parameter 302 and its second to 301: "2:5" gives "CHP3022"
    // and "CHP3015". The order of the two writes is not checked.
    for (const char* write : {"CHP3022", "CHP3015"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), write), sent.end()) << write << ::testing::PrintToString(sent);
    // A zero on either side, a count of 70000, a wrong separator and an empty text. Sent() empties
    // the log in each round, so a command would be reported with the text that caused it.
    for (const char* refused : {"0:4", "1:70000", "3:0", "3-4", ""}) {
        EXPECT_FALSE(ratio.Validate(refused)) << refused;
        EXPECT_TRUE(Sent().empty()) << refused;
    }

    // Changes the simulated drive only; the attribute still holds "2:5" until the forced refresh
    // reads both counts again. 302 again gives the first number, hence "7:4".
    drive.SetValue("SET302", "7");
    drive.SetValue("SET301", "4");
    ratio.Refresh(true);
    EXPECT_EQ(ratio.GetAsString(), "7:4");

    TzAttribute& change = page->Attr("1st Gear Ratio Change");
    // Read before the log is emptied, so the page knows the parameter's four characters before one
    // of them is changed. "Always Enable" puts '1' in the first and the others go out as held:
    // "CHP300" with "1000".
    change.Refresh(true);
    Sent();
    ASSERT_TRUE(change.SetAsString("Always Enable", TzValueOrigin::Given));
    sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP3001000"), sent.end()) << ::testing::PrintToString(sent);
}

TEST_F(SerialTree, APramoNodeShowsItsMotorGroupAndItsOwnMenu)
{
    TzAppMenus::Register();
    BrennNodeMgr* node = AttachPramo();
    // AttachPramo would also return a plain BrennNodeMgr, so the cast is what shows that the drive
    // got the node class of its own family.
    ASSERT_NE(dynamic_cast<PramoNodeMgr*>(node), nullptr);
    EXPECT_EQ(workspace.onLineItem->child(0)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 49);
    EXPECT_EQ(Children(*node), kPages);
    // The Brenn list without "Motor Model"; the motor is set in the group looked up next.
    EXPECT_EQ(Names(node->GetProperties()->GetProperties()),
              (Texts{"Name", "AC Line Loss Check", "Auto Motor Iden", "Command Polarity", "Displayed Units",
                     "Operation Modes (Main/Override)", "Initial Current Bias"}));
    TzPropertyGroup* motor = GroupNamed(*node->GetProperties(), "Built-In Type Motor Configuration");
    ASSERT_NE(motor, nullptr);
    ASSERT_EQ(motor->GetProperties().size(), 2u);
    EXPECT_EQ(motor->GetProperties()[0]->GetAttribute(), 1);
    EXPECT_EQ(motor->GetProperties()[1]->GetAttribute(), 950);
    EXPECT_EQ(GroupNamed(*node->GetProperties(), "Position Limits"), nullptr);
    EXPECT_EQ(Names(GroupNamed(*node->GetProperties(), "Acceleration Limits")->GetProperties()),
              (Texts{"Acceleration Limits", "Acceleration Time", "Acceleration", "Deceleration Time", "Deceleration",
                     "S-Curve Time"}));
    EXPECT_EQ(node->GetStatuses()->GetProperties().at(1)->GetName(), "In Speed Window");

    EXPECT_EQ(node->GetMenuID(), 342u);
    const std::map<std::string, bool> states = MenuStates(*node);
    EXPECT_EQ(states.size(), 14u);
    for (const char* command : {"Velocity Control Panel...", "Reset to Factory Settings", "Save Parameters"})
        EXPECT_TRUE(states.at(command)) << command;
    // Of these command numbers, 32844 and 32946 are also in the drop test's list, which expects
    // them disabled on an off-line node.
    for (unsigned on : {33133u, 33137u, 33138u, 32844u, 32946u})
        EXPECT_TRUE(Enabled(*node, on)) << on;
}

TEST_F(SerialTree, TheMonitorTreeFollowsTheFirmware)
{
    BrennNodeMgr* node = AttachBrenn(); // firmware 1.23.0
    ASSERT_NE(node, nullptr);
    TzPropertyGroup* tree = node->GetMonitorTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetName(), "Drive");
    EXPECT_EQ(GroupNames(*tree),
              (Texts{"Drive Status", "Position Signals", "Velocity Signals", "Current Signals", "Encoder Signals",
                     "Digital Inputs", "Digital Outputs", "Power Status", "Faults", "Mode Configuration"}));
    const Texts status = Names(GroupNamed(*tree, "Drive Status")->GetProperties());
    EXPECT_NE(std::find(status.begin(), status.end(), "Absolute Single - Turn"), status.end());
    const Texts current = Names(GroupNamed(*tree, "Current Signals")->GetProperties());
    EXPECT_EQ(std::find(current.begin(), current.end(), "Absolute Maximum Current Command"), current.end())
        << "only from 1.30";
    // The tuning page's loop signals, each "Error" in its own loop.
    const struct {
        const char* group;
        Texts rows;
        int error;
    } loops[] = {{"Position Signals", {"Master Position", "Follower Position", "Error"}, 0x40006},
                 {"Velocity Signals", {"Command Velocity", "Feedback Velocity", "Error"}, 0x40002}};
    for (const auto& loop : loops) {
        const std::vector<TzAttribute*>& rows = GroupNamed(*tree, loop.group)->GetProperties();
        // Guards the range of three taken below. Only the first three rows are compared, so a
        // group may go on with others.
        ASSERT_GE(rows.size(), 3u) << loop.group;
        EXPECT_EQ(Names({rows.begin(), rows.begin() + 3}), loop.rows) << loop.group;
        EXPECT_EQ(rows[2]->GetAttribute(), loop.error) << loop.group;
    }
    EXPECT_EQ(GroupNamed(*tree, "Digital Inputs")->GetProperties().size(), 10u);
    EXPECT_EQ(GroupNamed(*tree, "Digital Outputs")->GetProperties().size(), 6u);
    EXPECT_EQ(GroupNames(*GroupNamed(*tree, "Mode Configuration")), (Texts{"Preset", "Homing", "Indexing"}));

    // The new version shows only in a tree built after it, so the drive is attached again. With
    // 1.22.0 the row is absent and with 1.23.0 it is present, which pins the step between the two.
    drive.SetValue("VER", "1.22.0");
    BrennNodeMgr* older = AttachBrenn();
    ASSERT_NE(older, nullptr);
    const Texts olderStatus = Names(GroupNamed(*older->GetMonitorTree(), "Drive Status")->GetProperties());
    EXPECT_EQ(std::find(olderStatus.begin(), olderStatus.end(), "Absolute Single - Turn"), olderStatus.end());

    BrennNodeMgr* pramo = AttachPramo();
    ASSERT_NE(pramo, nullptr);
    TzPropertyGroup* modes = GroupNamed(*pramo->GetMonitorTree(), "Mode Configuration");
    // Where Brenn has the subgroups "Preset", "Homing" and "Indexing", Pramo keeps its 15 signals
    // directly in the group.
    EXPECT_TRUE(modes->GetGroups().empty());
    EXPECT_EQ(modes->GetProperties().size(), 15u);
}

TEST_F(SerialTree, BrennJogsOnlyAnEnabledDriveAndContinuousJogRunsUntilDisabled)
{
    BrennNodeMgr* node = AttachBrenn();
    ASSERT_NE(node, nullptr);
    // The fixture's values leave the drive disabled. The press and the release are both dropped,
    // and without a message box, as the check at the end of the test shows.
    node->DoCommand2(VexaANodeMgr::kJogForward, kPressed);
    node->DoCommand2(VexaANodeMgr::kJogForward, kReleased);
    EXPECT_TRUE(Jogs().empty()) << "a disabled drive is not jogged";

    drive.SetValue("STS", " P00100RDY0");
    node->DoCommand2(VexaANodeMgr::kJogReverse, kPressed);
    node->DoCommand2(VexaANodeMgr::kJogReverse, kReleased);
    // Jogs() empties the log, so each expected list holds the commands of its own step. Here the
    // press sends "JOG-" and the release "JOG0".
    EXPECT_EQ(Jogs(), (Texts{"JOG-", "JOG0"}));
    node->DoCommand2(VexaANodeMgr::kContinuousJogForward, kPressed);
    node->DoCommand2(VexaANodeMgr::kContinuousJogForward, kReleased);
    EXPECT_EQ(Jogs(), Texts{"JOG+"}) << "released, it keeps jogging";
    // The only step that ends the continuous jog: its release sent nothing, and the disable sends
    // "SVROF" without a "JOG0" before it.
    node->DoCommand2(VexaANodeMgr::kJogDisable, kReleased);
    EXPECT_EQ(Jogs(), Texts{"SVROF"});
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

TEST_F(SerialTree, PramoJogsWhateverTheDriveReports)
{
    BrennNodeMgr* node = AttachPramo();
    ASSERT_NE(node, nullptr);
    // The status is left as the fixture set it, the same one at which the Brenn test sees no jog
    // at all.
    node->DoCommand2(VexaANodeMgr::kJogForward, kPressed);
    node->DoCommand2(VexaANodeMgr::kJogForward, kReleased);
    EXPECT_EQ(Jogs(), (Texts{"JOG+", "JOG0"}));
    // No continuous jog and no jog disable on this family.
    node->DoCommand2(VexaANodeMgr::kContinuousJogForward, kPressed);
    node->DoCommand2(VexaANodeMgr::kJogDisable, kReleased);
    EXPECT_TRUE(Jogs().empty());
    // The test run shows no error of its own.
    drive.Refuse({0x1F});
    node->DoCommand2(VexaANodeMgr::kTestRun, kReleased);
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

TEST_F(SerialTree, TheVelocityPanelStopsTheJogWhenItCloses)
{
    BrennNodeMgr* node = AttachPramo();
    ASSERT_NE(node, nullptr);
    node->ShowVelocityControlPanel();
    CSizableChildFrame* panel = node->GetVelocityPanelFrame();
    ASSERT_NE(panel, nullptr);
    node->ShowVelocityControlPanel();
    // The second call must give the same frame; a second panel would have another address.
    EXPECT_EQ(node->GetVelocityPanelFrame(), panel) << "the open panel is brought back";
    Sent();
    EXPECT_TRUE(node->CanClose(panel));
    // Asking whether the panel may close is what sends the two commands, jog stop first and then
    // servo off. "SVROF" goes out here although kJogDisable sends nothing on this family.
    EXPECT_EQ(Jogs(), (Texts{"JOG0", "SVROF"}));
}

TEST_F(SerialTree, AFactoryResetReattachesTheDriveAndResetsIt)
{
    BrennNodeMgr* node = AttachBrenn();
    ASSERT_NE(node, nullptr);
    // The answer has to be waiting before the command runs, because the question is asked inside
    // the call. It is given anew before each reset.
    boxes.Answer(platform::MsgAnswer::kYes);
    node->OnCmdMsg(BrennNodeMgr::kFactoryReset, nullptr);
    EXPECT_EQ(boxes.Texts(),
              Texts{"Do you want to reset the drive parameters to factory settings and reset the drive?"});
    Texts sent = Sent();
    ASSERT_GE(sent.size(), 3u);
    // The sequence is fixed at both ends, "ETC12" and "ETC" first and "ETC16" last; the reads
    // between them may come in any order. The size check above keeps the range of two valid.
    EXPECT_EQ(Texts(sent.begin(), sent.begin() + 2), (Texts{"ETC12", "ETC"}));
    EXPECT_NE(std::find(sent.begin(), sent.end(), "SET960"), sent.end()) << "re-read the units";
    EXPECT_EQ(sent.back(), "ETC16");

    // Refused by the drive: Brenn stops, Pramo goes on.
    drive.Refuse({0x1F, 0x1F, 0x1F, 0x1F});
    boxes.Answer(platform::MsgAnswer::kYes);
    node->ResetToFactorySettings();
    sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ETC16"), 0);

    BrennNodeMgr* pramo = AttachPramo();
    ASSERT_NE(pramo, nullptr);
    drive.Refuse({0x1F});
    boxes.Answer(platform::MsgAnswer::kYes);
    pramo->ResetToFactorySettings();
    sent = Sent();
    // One refusal does not end the Pramo reset: its last command is still "ETC16", the one that
    // must be missing from the Brenn log above.
    EXPECT_EQ(sent.back(), "ETC16");
}

TEST_F(SerialTree, DropsFollowTheFamilyAndTheLine)
{
    // Dragged nodes: a Brenn and a Pramo drive kept off line.
    TestDevice device(nullptr, true);
    BrennDrive brennDrive;
    PramoDrive pramoDrive;
    std::vector<std::pair<QTreeWidgetItem*, BrennNodeMgr*>> offLine;
    // The casts give both pointers one type, as the list needs. The drives live on the stack and
    // share one device, while their tree items and node managers are allocated here and deleted at
    // the end of the test.
    for (TzObject* made : {static_cast<TzObject*>(&brennDrive), static_cast<TzObject*>(&pramoDrive)}) {
        made->Init();
        made->SetDevice(&device);
        auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Drive")});
        BrennNodeMgr* node = made == &brennDrive ? new BrennNodeMgr(made, item, &workspace.tree)
                                                 : new PramoNodeMgr(made, item, &workspace.tree);
        // The item knows its manager before SetupNode runs, and the lambda below reaches the item
        // again through GetNode().
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        offLine.push_back({item, node});
    }
    BrennNodeMgr& brenn = *offLine[0].second;
    BrennNodeMgr& pramo = *offLine[1].second;
    // Gives the item a drop would land on, null when the drop is refused. The two flags CanDrop
    // also fills are not checked.
    const auto target = [](BrennNodeMgr& on, TzNodeMgr& dragged) {
        TzTreeItem* item = nullptr;
        bool plain = false;
        bool ctrl = false;
        on.CanDrop(dragged.GetNode(), item, plain, ctrl);
        return item;
    };
    EXPECT_EQ(target(brenn, pramo), nullptr) << "an off-line node takes no drive";
    for (unsigned on : {57635u, 57632u})
        EXPECT_TRUE(Enabled(brenn, on)) << "cut and delete off line";
    for (unsigned off : {32946u, 42510u, 42514u, 32844u, 42515u})
        EXPECT_FALSE(Enabled(brenn, off)) << off;

    BrennNodeMgr* onLineBrenn = AttachBrenn();
    ASSERT_NE(onLineBrenn, nullptr);
    // The rule is not symmetric: an on-line Brenn node takes drives of both families, an on-line
    // Pramo node only a Pramo drive.
    EXPECT_EQ(target(*onLineBrenn, brenn), onLineBrenn->GetNode());
    EXPECT_EQ(target(*onLineBrenn, pramo), onLineBrenn->GetNode());
    BrennNodeMgr* onLinePramo = AttachPramo();
    ASSERT_NE(onLinePramo, nullptr);
    EXPECT_EQ(target(*onLinePramo, pramo), onLinePramo->GetNode());
    EXPECT_EQ(target(*onLinePramo, brenn), nullptr);

    for (auto& [item, node] : offLine) {
        // The node is cleaned up and unhooked from its item before it is deleted, and the item
        // goes last because the node still refers to it. The tree must not be left with an item
        // whose manager is gone.
        node->Cleanup();
        TzWorkspaceView::SetNodeMgr(item, nullptr);
        delete node;
        delete item;
    }
    // Neither drive may still point at the shared device when these locals are destroyed, so both
    // are detached first.
    for (TzObject* made : {static_cast<TzObject*>(&brennDrive), static_cast<TzObject*>(&pramoDrive)})
        made->SetDevice(nullptr);
}

}  // namespace
}  // namespace brenn_node_mgr_test
