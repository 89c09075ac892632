// The tree nodes of a connected Quen axis's EtherCAT objects, in a workbook offscreen: the
// folder's ten pages (and "Online" in engineering mode), the PDO editor with the Quen
// command rows, the test panel's rows under the Quen ids, the dictionary pages grouped by
// record with the EtherCAT state below, regrouped when the special rows come, their "Save
// ECAT Objects" row, and the operation mode pages on the axis's own CiA 402 page.

#include "app/factory/TzMasterRowFactory.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "comm/QuenComm.h"
#include "drives/models/LinearMenus.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenNodeMgr.h"
#include "drives/models/QuenStorage.h"
#include "drives/pdo/QuenOperationMode.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoEntryEditor.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/drives/pdo/PdoDriveFixture.h"
#include "tests/drives/pdo/PdoNodesFixture.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace quen_pdo_nodes_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;

// A Quen drive on the simulated line, attached on line, with its tree.
class QuenPdoNodes : public ::testing::Test {
protected:
    // The order of the members matters, since they are destroyed in reverse: storage takes
    // link.comm and so follows link, and the drive, which is attached to device, is declared after
    // it. Moved around, one object could outlive what it points to.
    ScopedConfigHome home;
    TzMorvaneApp app;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDriveLink link{QuenComm::Instance(), "400"};
    QuenStorage storage{link.comm, 1};
    QuenDevice device;
    std::unique_ptr<QuenDrive> drive;
    // Milliseconds of each wait the drive asks for, noted by the callback set in the constructor
    // instead of being slept, so a test can check the waits without taking the time.
    std::vector<int> waits;
    Workbook workbook;
    TzMasterRowFactory rows;
    TzWorkspaceView tree;
    // Owned by the tree, its Qt parent. It points to the item of the latest BuildTree, and is null
    // before the first one.
    QTreeWidgetItem* driveItem = nullptr;

    // Brings up the drive in the order it needs: simulated values first, then storage and on-line
    // state of the device, then the drive itself, and Attach last, when all that it reads is in
    // place.
    QuenPdoNodes()
    {
        SetLinearDriveValues(link.drive, "400", "1.18");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(static_cast<QuenDrive*>(factory.factory.CreateObject(QuenDrive::kClassId)));
        drive->SetNodeNum(1);
        drive->SetVersion(274);
        drive->Init();
        // Set a second time so that 274 stands when Attach runs, whatever Init did to the version.
        drive->SetVersion(274);
        // Installed before Attach, so that waits during the attach are recorded too; BuildTree
        // drops them.
        drive->SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        drive->Attach(&device, 1, 0);
        // The factory pointer is static and here points to a member of the fixture, so the
        // destructor has to take it back before rows is destroyed.
        TzNodeMgr::SetFactory(&rows);
        RegisterLinearMenus();
    }
    // The tree goes first because its node managers were given the bare drive pointer. The static
    // factory is cleared while rows still exists, and the drive is released before the device,
    // storage and link it was attached to.
    ~QuenPdoNodes() override
    {
        tree.OnDestroy();
        TzNodeMgr::SetFactory(nullptr);
        drive.reset();
        TzIdleController::DestroyInstance();
    }

    // Adds a new drive item each time it is called, without removing the earlier one, and moves
    // driveItem to it; Folder, Page, Editor and OpMode then look under the newest item. A test
    // that changes the engineering mode or the node number does so before the call, because the
    // child nodes are made here.
    void BuildTree()
    {
        driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive-Q")});
        auto* node = new QuenNodeMgr(drive.get(), driveItem, &tree);
        TzWorkspaceView::SetNodeMgr(driveItem, node);
        node->SetupNode();
        // Whatever the attach and the set-up sent, showed or waited for is dropped, so a test sees
        // just what its own steps cause.
        link.Clear();
        boxes.Clear();
        waits.clear();
    }
    // Looks through the direct children of the drive item by their text and gives null when none
    // matches. Page and Editor use the result unchecked, so they need a built tree that has the
    // folder.
    QTreeWidgetItem* Folder() const
    {
        for (int i = 0; i < driveItem->childCount(); ++i)
            if (driveItem->child(i)->text(0) == "ECAT Objects")
                return driveItem->child(i);
        return nullptr;
    }
    // The index is the child's position in the folder, as in kPages: 0 is the PDO editor, 1 to 9
    // are the dictionary pages. Page(3) is therefore "Object 0x3000(Axis-B)".
    TzDictionaryNodeMgr& Page(int index) const
    {
        return *dynamic_cast<TzDictionaryNodeMgr*>(TzWorkspaceView::NodeMgrOf(Folder()->child(index)));
    }
    TzPdoEditorNodeMgr& Editor() const
    {
        return *dynamic_cast<TzPdoEditorNodeMgr*>(TzWorkspaceView::NodeMgrOf(Folder()->child(0)));
    }
    QTreeWidgetItem* OpMode() const
    {
        for (int i = 0; i < driveItem->childCount(); ++i)
            if (driveItem->child(i)->text(0) == "ECAT OP Mode")
                return driveItem->child(i);
        return nullptr;
    }
    // BuildCommandRows hands over rows that the caller must delete, so each is freed once its text
    // is copied. The static cast relies on the node putting nothing but command rows in the list.
    static std::vector<std::string> Texts(TzNodeMgr& node)
    {
        TzNodeMgr::RowList commands;
        node.BuildCommandRows(commands);
        std::vector<std::string> texts;
        for (TzGridRow* row : commands) {
            texts.push_back(static_cast<TzCommandRow*>(row)->GetText());
            delete row;
        }
        return texts;
    }
};

// Finds the first group with this record number, or null. The result points into the vector passed
// in, so that vector must outlive it; with a temporary one, nothing but a comparison with null in
// the same expression is valid.
const Shown* Record(const std::vector<Shown>& groups, const std::string& number)
{
    for (const Shown& group : groups)
        if (group.number == number)
            return &group;
    return nullptr;
}

// In the order of the folder's children, so the position here is also the index that Page() takes.
// Each axis has a manufacturer page and a CiA 402 page, the latter 0x800 apart: 0x6000, 0x6800,
// 0x7000.
const Commands kPages = {
    "PDOMapping",            "Object 0x1000",         "Object 0x2000(Axis-A)", "Object 0x3000(Axis-B)",
    "Object 0x4000(Axis-C)", "Object 0x5000",         "Object 0x6000(Axis-A)", "Object 0x6800(Axis-B)",
    "Object 0x7000(Axis-C)", "Object 0xF000",
};

TEST_F(QuenPdoNodes, TheFolderShowsItsTenPagesAndTheTestPanelInEngineeringMode)
{
    for (bool engineering : {false, true}) {
        SCOPED_TRACE(engineering);
        // Set ahead of BuildTree, since the folder decides while it is set up whether "Online"
        // becomes its eleventh child.
        app.SetEngMode(engineering);
        BuildTree();
        QTreeWidgetItem* folder = Folder();
        ASSERT_NE(folder, nullptr);
        Commands items = kPages;
        if (engineering)
            items.push_back("Online");
        Commands shown;
        for (int i = 0; i < folder->childCount(); ++i) {
            shown.push_back(folder->child(i)->text(0).toStdString());
            // The ten pages share one image and "Online", at position 10, has another.
            EXPECT_EQ(folder->child(i)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), i < 10 ? 69 : 80);
        }
        EXPECT_EQ(shown, items);
        TzNodeMgr& node = *TzWorkspaceView::NodeMgrOf(folder);
        std::string report;
        node.Report(report);
        EXPECT_EQ(report, "PDO Map Mode Configuration\r\n");
        EXPECT_EQ(node.GetHelpTopic(), 1820u);
        EXPECT_EQ(node.GetMenuID(), 0u) << "no menu";
        // The format's %s is filled from the title name, which is the drive's own name and not the
        // text of the tree item.
        EXPECT_EQ(node.GetTitleFormat(), "%s - PDOMapping");
        EXPECT_EQ(node.GetTitleName(), drive->GetName());
    }
}

// Follows the page nodes from their groups down to the commands they send. Page 3 stands for the
// manufacturer pages, page 7 for the CiA 402 ones, and the loop over titles covers all nine.
TEST_F(QuenPdoNodes, TheDictionaryNodesShowTheirRowsByRecordWithTheEcatState)
{
    BuildTree();
    // 0x3000: an unnamed group with "Motor Model" first, then the records.
    TzDictionaryNodeMgr& axisB = Page(3);
    EXPECT_EQ(axisB.GetProperties()->GetName(), "Object 3");
    EXPECT_EQ(axisB.GetMenuID(), 46000u);
    EXPECT_EQ(axisB.GetMenuSubIndex(), 19u);
    EXPECT_EQ(axisB.GetHelpTopic(), 1838u);
    const std::vector<Shown> groups = Groups(*axisB.GetProperties());
    ASSERT_GE(groups.size(), 2u);
    // "Motor Model" is the plain object 0x3001 and belongs to no record, hence a group with
    // neither name nor number ahead of record 3002.
    EXPECT_EQ(groups[0], (Shown{"", "", {"Motor Model"}}));
    EXPECT_EQ(groups[1].name, "Selection of 4 Basic Mode");
    EXPECT_EQ(groups[1].number, "3002");
    EXPECT_EQ(groups[1].rows.size(), 4u);
    const Shown* output7 = Record(groups, "301C");
    ASSERT_NE(output7, nullptr);
    EXPECT_EQ(output7->name, "Digital Output Assignment 7");
    EXPECT_EQ(output7->rows.size(), 4u);
    EXPECT_EQ(Record(groups, "3228"), nullptr) << "no special firmware";
    // GetPage counts the dictionary pages from 0 and leaves out the editor, while Page() counts
    // the folder's children with it. GetPage(2) is thus the page behind Page(3).
    TzAttribute& model = *FolderOf(*drive).GetPage(2)->GetEntryAttribute(0);
    EXPECT_EQ(model.GetFTNumber(), "3001");
    EXPECT_EQ(model.GetFlagValue(), "ro");
    EXPECT_EQ(model.GetTypeValue(), "STRING");
    // Sizes are given in bits: 272 is a text of 34 bytes.
    EXPECT_EQ(model.GetSizeValue(), "272");

    // The CiA 402 page of axis B groups its records under 0x68xx.
    const std::vector<Shown> profileB = Groups(*Page(7).GetProperties());
    // Axis B's objects lie 0x800 above those of axis A, so 0x607B becomes 0x687B.
    const Shown* limits = Record(profileB, "687B");
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->rows.size(), 2u);

    // 0xF000: four records.
    std::vector<std::pair<std::string, std::size_t>> modules;
    for (const Shown& group : Groups(*Page(9).GetProperties()))
        modules.push_back({group.number, group.rows.size()});
    EXPECT_EQ(modules, (std::vector<std::pair<std::string, std::size_t>>{{"F000", 2}, {"F010", 3}, {"F030", 3}, {"F050", 3}}));

    // Every dictionary node: the three EtherCAT state rows, "Save ECAT Objects", its title.
    const std::pair<int, const char*> titles[] = {{1, "Drive-A - Object 1"}, {2, "Drive-A - Object 2"},
                                                  {3, "Drive-A - Object 3"}, {4, "Drive-A - Object 4"},
                                                  {5, "Drive-A - Object 5"}, {6, "Drive-A - Object 6"},
                                                  {7, "Drive-A - Object 6"}, {8, "Drive-A - Object 7"},
                                                  {9, "Drive-A - Object F"}};
    // The title carries just the first digit of the page's index, so 0x6000 and 0x6800 both end in
    // "Object 6" and 0x7000 in "Object 7".
    for (const auto& [at, title] : titles) {
        SCOPED_TRACE(at);
        TzDictionaryNodeMgr& node = Page(at);
        Commands status;
        for (TzAttribute* attribute : node.GetStatuses()->GetProperties())
            status.push_back(attribute->GetName());
        EXPECT_EQ(status, (Commands{"EtherCAT Slave Status", "EtherCAT cia402 state machine", "EtherCAT Al Status Code"}));
        EXPECT_EQ(Texts(node), Commands{"Save ECAT Objects"});
        // Opens the node's view and its frame; the window title can be read from then on.
        node.DefaultAction();
        ASSERT_NE(node.GetPropsView(), nullptr);
        ASSERT_NE(node.GetPropsView()->GetParentFrame(), nullptr);
        EXPECT_EQ(node.GetPropsView()->GetParentFrame()->windowTitle().toStdString(), title);
    }

    // "Save ECAT Objects" (46056) saves and waits on line; nothing off line; 61761 is not Quen's.
    link.Clear();
    Page(7).DoCommand(61761);
    EXPECT_TRUE(link.Commands().empty());
    Page(7).DoCommand(46056);
    EXPECT_EQ(link.Commands(), Commands{"PDW00101003TT&SAVE"});
    // The list was last emptied in BuildTree, so a single entry also shows that opening the nine
    // pages waited for nothing.
    EXPECT_EQ(waits, std::vector<int>{100});
    device.SetOffLine(true);
    link.Clear();
    Page(3).DoCommand(46056);
    EXPECT_TRUE(link.Commands().empty());
    device.SetOffLine(false);
}

// Rows rebuilt for the special firmware after the node was laid out are grouped anew.
TEST_F(QuenPdoNodes, TheAxisBNodeFollowsTheSpecialRowsOfTheNextAttach)
{
    BuildTree();
    // The flag alone changes no rows. It takes effect at the next Attach of the page, which comes
    // after the tree was built, so the node has to notice that its rows were replaced.
    drive->SetDulanOhtV82SpecialFW(true);
    TzDictionaryPage& page = *FolderOf(*drive).GetPage(2);
    page.Attach(&device, 1, 274);
    ASSERT_EQ(page.GetEntryCount(), 400);
    // Opening the node regroups its rows; without that the groups would still be those laid out
    // for the earlier attach.
    Page(3).DefaultAction();
    const std::vector<Shown> groups = Groups(*Page(3).GetProperties());
    const Shown* observer = Record(groups, "3228");
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(observer->name, "Velocity Observer Enable");
    EXPECT_EQ(observer->rows.size(), 4u);
    std::size_t shown = 0;
    for (const Shown& group : groups)
        shown += group.rows.size();
    // A record's count at subindex 0 has no row in the view. With 44 records among 400 entries,
    // 400 - 44 = 356 rows are left.
    EXPECT_EQ(shown, 400u - 44u) << "every row but the record counts";

    // The way back: with the flag off and the page attached again, the group of record 3228 must
    // vanish and not linger from the previous layout.
    drive->SetDulanOhtV82SpecialFW(false);
    page.Attach(&device, 1, 274);
    Page(3).DefaultAction();
    EXPECT_EQ(Record(Groups(*Page(3).GetProperties()), "3228"), nullptr);
}

// 0x2000: records and runs of plain objects; rebuilt rows of the next attach are grouped anew.
TEST_F(QuenPdoNodes, TheAxisANodeGroupsTheRowsOfTheFirmwareItWasAttachedWith)
{
    BuildTree();
    // The same node is kept through all the attaches below, so it has to regroup rows that were
    // replaced under it.
    TzDictionaryNodeMgr& node = Page(2);
    EXPECT_EQ(node.GetProperties()->GetName(), "Object 2");
    EXPECT_EQ(node.GetHelpTopic(), 1837u);
    EXPECT_EQ(node.GetPropsHelpTopic(), 1880u);
    EXPECT_EQ(Page(1).GetHelpTopic(), 1836u);
    EXPECT_EQ(Page(1).GetProperties()->GetName(), "Object 1");
    // Groups counts all groups, named those with a record number. 66 - 44 leaves 22 runs of plain
    // objects; the second firmware has 68 - 45 = 23. Its 11 further rows are the four of record
    // 2228 and seven elsewhere. The third case expects the first one's counts again, so what the
    // second added must be gone.
    struct Case {
        const char* version;
        std::size_t groups;
        std::size_t named;
        std::size_t rows;
    } const cases[] = {{"1.18", 66, 44, 387}, {"1.08.61.02", 68, 45, 398}, {"", 66, 44, 387}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Changed before the Attach, which is given version 0: the drive's own VER answer then
        // decides which rows the page gets.
        link.drive.SetValue("VER", c.version);
        drive->Attach(&device, 1, 0);
        node.DefaultAction();
        const std::vector<Shown> groups = Groups(*node.GetProperties());
        ASSERT_EQ(groups.size(), c.groups);
        EXPECT_EQ(static_cast<std::size_t>(std::ranges::count_if(groups, [](const Shown& g) { return !g.number.empty(); })),
                  c.named);
        EXPECT_EQ(RowCount(groups), c.rows);
        EXPECT_EQ(groups.front(), (Shown{"", "", {"Motor Model"}}));
        EXPECT_EQ(groups.back().rows.size(), 72u);
        EXPECT_EQ(groups.back().rows.front(), "Fault Detail Sampling Period");
        EXPECT_EQ(groups.back().rows.back(), "Reserved #9");
        const Shown* observer = Record(groups, "2228");
        // 68 groups marks the firmware with the additional rows, so this checks that record 2228
        // is there in that case and absent in the others.
        EXPECT_EQ(observer != nullptr, c.groups == 68);
        if (observer) {
            EXPECT_EQ(observer->name, "Velocity Observer Enable");
            EXPECT_EQ(observer->rows.size(), 4u);
        }
        // Each row in one group only, under the id it has now.
        std::vector<std::string> seen;
        for (const Shown& group : groups)
            seen.insert(seen.end(), group.rows.begin(), group.rows.end());
        // Counted over all groups together: a row left behind in an old group would make this 2,
        // or 1 under a firmware that lacks it.
        EXPECT_EQ(std::ranges::count(seen, "Synchronous Error Compensator Gain"), c.groups == 68 ? 1 : 0);
    }

    // "Save ECAT Objects" of the Quen pages is 46056; the Ostrel 61761 does nothing.
    for (int at : {1, 2}) {
        // Cleared for each page, so each has to send its own save. As both ids are run before the
        // check, a single command in the list also shows that 61761 sent nothing.
        link.Clear();
        waits.clear();
        Page(at).DoCommand(61761);
        Page(at).DoCommand(46056);
        EXPECT_EQ(link.Commands(), Commands{"PDW00101003TT&SAVE"}) << at;
        EXPECT_EQ(waits, std::vector<int>{100});
    }
}

TEST_F(QuenPdoNodes, ThePdoEditorRunsTheQuenCommandsAndEditsMapsNamedWithoutAxis)
{
    BuildTree();
    TzPdoEditorNodeMgr& editor = Editor();
    EXPECT_EQ(editor.GetMenuID(), 46000u);
    EXPECT_EQ(editor.GetMenuSubIndex(), 19u);
    EXPECT_EQ(editor.GetHelpTopic(), 1835u);
    EXPECT_EQ(editor.GetPropsHelpTopic(), 1880u);
    EXPECT_EQ(editor.GetProperties()->GetName(), "PDOMapping");
    const std::vector<std::string> groups = GroupNames(*editor.GetProperties());
    // Two groups, one ahead of the 21 receive maps, one ahead of the 21 transmit maps: 46. The
    // receive maps take 3 to 23, seven for each axis with the user map last, so axis A's is 3 + 6
    // = 9 and axis B's 9 + 7 = 16. The transmit maps start at 25, which puts axis A's user map at
    // 25 + 6 = 31.
    ASSERT_EQ(groups.size(), 2u + 1 + 21 + 1 + 21);
    EXPECT_EQ(groups[3], "1st Receive PDO Mapping");
    EXPECT_EQ(groups[9], "User Receive PDO Mapping");
    EXPECT_EQ(groups[16], "User Receive PDO Mapping") << "axis B's";
    EXPECT_EQ(groups[31], "User Transmit PDO Mapping");
    EXPECT_EQ(editor.GetStatuses()->GetProperties().size(), 3u);
    EXPECT_EQ(editor.GetStatuses()->GetProperties()[1]->GetAsString(), "Fault reaction active (mandatory)")
        << "before the drive's state is read";

    EXPECT_EQ(Texts(editor), (Commands{"Save ECAT Objects", "Load ECAT Objects", "Load Default ECAT Objects",
                                       "Clear ECAT Objects", " ", "Edit Receive PDO Map", "Edit Transmit PDO Map"}));
    // Ids have their meaning within one node: 46056 saves here but is "Amp On" in the test panel.
    // 46031 sends the same save in both. An id expected to send nothing has an empty list.
    struct Case {
        unsigned id;
        Commands sent;
    } const cases[] = {
        {46056, {"PDW00101003TT&SAVE"}}, {46057, {"PDW00101103TT&LOAD"}}, {46058, {"PDW00101101TT&LOAD"}},
        {46059, {"PDW00101003TT&EDIC"}}, {46060, {}},                     {46031, {"PDW00101003TT&SAVE"}},
        {42552, {}},                     {61761, {}},                     {61763, {}},
    };
    for (const Case& c : cases) {
        link.Clear();
        editor.DoCommand(c.id);
        EXPECT_EQ(link.Commands(), c.sent) << c.id;
    }

    // The edit window: the Quen names, the Quen objects, the frame's help.
    editor.DoCommand(TzPdoEditorNodeMgr::kEditReceive);
    TzPropertiesView* window = editor.GetWindow(TzPdoEditorNodeMgr::Direction::Receive);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetParentFrame(), nullptr);
    EXPECT_EQ(window->GetParentFrame()->GetHelpTopic(), 1862u);
    // The window offers the assignment, one unnamed group and the user map of each of the three
    // axes; the fixed maps are left out.
    EXPECT_EQ(GroupNames(editor.GetEditGroup(TzPdoEditorNodeMgr::Direction::Receive)),
              (Commands{"Sync Manager 2 PDO Assignment", "", "User Receive PDO Mapping", "User Receive PDO Mapping",
                        "User Receive PDO Mapping"}));
    // The Quen assignment copies start from the first receive and transmit maps of each axis.
    EXPECT_EQ(editor.FindCopy(0x1C12)->editors.at(1)->GetDefaultValue(), "0x1600");
    // Entry 3 belongs to axis C. The axes' first transmit maps are 0x10 apart: 0x1A00 + 2 * 0x10 =
    // 0x1A20.
    EXPECT_EQ(editor.FindCopy(0x1C13)->editors.at(3)->GetDefaultValue(), "0x1A20");
    for (const auto& group : editor.GetEditGroup(TzPdoEditorNodeMgr::Direction::Receive).GetGroups())
        if (!group->GetName().empty()) {
            // The first row of a named group is subindex 1, so the count at subindex 0 is not
            // offered for editing.
            EXPECT_EQ(group->GetProperties().front()->GetName(), "SubIndex  0001") << group->GetName();
        }
    TzPdoEntryEditor& entry = *editor.FindCopy(0x1700)->editors.at(2);
    EXPECT_EQ(OptionChoices(entry).size(), 71u);
    EXPECT_FALSE(entry.SetAsString("0x60000010 - Travex MOSI", TzValueOrigin::Given)) << "no linear module objects";
    // A mapping value packs index, subindex and length in bits: 0x60B80010 is object 0x60B8,
    // subindex 0x00, 0x10 = 16 bits. The text has to match one of the entry's choices, which is
    // why the one before it is refused.
    ASSERT_TRUE(entry.SetAsString("0x60B80010 - Touch Probe Function", TzValueOrigin::Given));

    // In OP nothing is written.
    link.drive.SetValue("MDM90", "8");
    link.Clear();
    boxes.Clear();
    // The question comes first and the drive's state is checked after it, so both messages appear,
    // in this order.
    editor.DoCommand(TzPdoEditorNodeMgr::kApplyReceive);
    EXPECT_EQ(boxes.Texts(),
              (Commands{"Are you sure you want to overwrite the Receive PDO Map?", "Error : Invaild Operation Mode!"}));
    // Just the writes are filtered out, because reading the state may itself send commands.
    EXPECT_TRUE(Sent(link, "PDW").empty());
}

TEST_F(QuenPdoNodes, InEngineeringModeTheTestPanelSendsItsRecordsUnderTheQuenIds)
{
    // Needed before BuildTree, or the folder would have ten children and none at position 10.
    app.SetEngMode(true);
    BuildTree();
    ASSERT_EQ(Folder()->childCount(), 11);
    auto& node = *dynamic_cast<TzPdoTestPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(Folder()->child(10)));
    EXPECT_EQ(node.GetHelpTopic(), 1821u);
    EXPECT_EQ(node.GetPropsHelpTopic(), 1870u);
    EXPECT_EQ(node.GetMenuID(), 46000u);
    TzPdoTestPanel& panel = *FolderOf(*drive).GetTestPanel();
    EXPECT_EQ(panel.GetClass(), -950);
    EXPECT_EQ(panel.GetName()->GetValue(), "PDO Map");

    // The rows and their ids: the Ostrel ones 15705 lower, the spacers 46085.
    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    std::vector<std::pair<std::string, unsigned>> ids;
    for (TzGridRow* row : rows) {
        auto* command = static_cast<TzCommandRow*>(row);
        ids.emplace_back(command->GetText(), command->GetCommand());
        delete row;
    }
    // In the order shown, which is not that of the ids: "Task Run" comes first with 46070. The
    // shift gives, for instance, 61761 - 15705 = 46056.
    const std::vector<std::pair<std::string, unsigned>> expected = {
        {"Task Run", 46070}, {" ", 46085},     {"Operation Mode", 46068}, {" ", 46085},      {"Amp On", 46056},
        {"Amp Off", 46057},  {" ", 46085},     {"Velocity", 46058},       {"Relative", 46059}, {"Absolute", 46060},
        {"Set Pos", 46062},  {" ", 46085},     {"Reset", 46063},          {" ", 46085},      {"Stop", 46065},
        {" ", 46085},        {"Pause On", 46066}, {"Pause Off", 46067},   {" ", 46085},      {"Test Run", 46069},
        {" ", 46085},        {"Queue Clear", 46071},
    };
    EXPECT_EQ(ids, expected);

    // Five fields of eight hexadecimal digits: 10000 twice, 100000 twice and 1000000. The three
    // records below share this tail and differ in the field before it.
    const std::string motion = "&00002710&00002710&000186A0&000186A0&000F4240";
    // 46072 has no row in the list above and still sends a record, whereas the spacers' 46085
    // sends none.
    struct Case {
        unsigned id;
        Commands sent;
    } const cases[] = {
        {46058, {"PPE000000&000001" + motion}},
        {46065, {"PPE000000&000009" + motion}},
        {46072, {"PPE000000&000008" + motion}},
        {46085, {}},
        {61761, {}},
        {42552, {}},
        {46031, {"PDW00101003TT&SAVE"}},
    };
    for (const Case& c : cases) {
        link.Clear();
        node.DoCommand(c.id);
        EXPECT_EQ(link.Commands(), c.sent) << c.id;
    }
    app.SetEngMode(false);
}

TEST_F(QuenPdoNodes, TheModePagesShowTheObjectsOfTheQuenCia402PageOfTheAxis)
{
    const char* const pages[] = {"CSP", "CSV", "CST", "HM", "PP"};
    // Runs parallel to pages: CSP shows 30 objects, PP shows 41.
    const std::size_t counts[] = {30, 13, 15, 19, 41};
    auto& configuration = *dynamic_cast<QuenOperationMode*>(drive->GetPage(VexaNetworkDrive::Page::OperationMode));
    EXPECT_EQ(configuration.GetClass(), -949);
    for (int axis : {1, 3}) {
        SCOPED_TRACE(axis);
        // The node number picks the axis whose objects the mode pages show, and has to be set
        // before the nodes are made.
        drive->SetNodeNum(axis);
        BuildTree();
        QTreeWidgetItem* opMode = OpMode();
        ASSERT_NE(opMode, nullptr);
        ASSERT_EQ(opMode->childCount(), 5);
        auto& folderNode = *TzWorkspaceView::NodeMgrOf(opMode);
        EXPECT_EQ(folderNode.GetHelpTopic(), 1820u);
        // Axis 1 gives page 5, the one of 0x6000, and axis 3 gives page 7, the one of 0x7000. In
        // the folder they are children 6 and 8, after the editor.
        TzDictionaryPage& own = *FolderOf(*drive).GetPage(static_cast<std::size_t>(4 + axis));
        for (int page = 0; page < 5; ++page) {
            SCOPED_TRACE(pages[page]);
            EXPECT_EQ(opMode->child(page)->text(0).toStdString(), pages[page]);
            auto& node = *dynamic_cast<TzOperationPageNodeMgr*>(TzWorkspaceView::NodeMgrOf(opMode->child(page)));
            EXPECT_EQ(node.GetMenuID(), 46000u);
            EXPECT_EQ(node.GetHelpTopic(), 1821u);
            EXPECT_EQ(node.GetPropsHelpTopic(), 1870u);
            // The class numbers rise with the position: -948 for CSP up to -944 for PP.
            EXPECT_EQ(configuration.GetMode(static_cast<std::size_t>(page))->GetClass(), -948 + page);
            EXPECT_EQ(configuration.GetMode(static_cast<std::size_t>(page))->GetVersion(), 0x104u);
            const auto& shown = node.GetProperties()->GetProperties();
            EXPECT_EQ(shown.size(), counts[page]);
            // Compares pointers, not values: a mode page shows the very attributes of the axis's
            // dictionary page, so an edit in one is seen in the other. A copy with the same id
            // would fail here.
            for (TzAttribute* attribute : shown)
                EXPECT_EQ(own.FindEntry(attribute->GetAttribute()), attribute) << attribute->GetName();
        }
        // The commands and reports below are checked once, with axis 3, whose shifted indexes also
        // tell its objects from those of axis A.
        if (axis != 3)
            continue;
        auto& hm = *TzWorkspaceView::NodeMgrOf(opMode->child(3));
        const auto& homing = hm.GetProperties()->GetProperties();
        // Homing Method is 0x6098 on axis A; on axis C it lies 2 * 0x800 higher, at 0x7098.
        EXPECT_NE(std::ranges::find_if(homing,
                                       [](TzAttribute* a) {
                                           return a->GetFTNumber() == "7098" && a->GetName() == "Homing Method";
                                       }),
                  homing.end());
        // "Save ECAT Objects" is 46056 on every mode page; 61761 is the Ostrel pages'.
        hm.DoDefaultAction();
        ASSERT_NE(hm.GetPropsView(), nullptr);
        ASSERT_NE(hm.GetPropsView()->GetServicesGrid(), nullptr);
        EXPECT_EQ(Texts(hm), Commands{"Save ECAT Objects"});
        link.Clear();
        hm.DoCommand(61761);
        hm.DoCommand(46056);
        EXPECT_EQ(link.Commands(), Commands{"PDW00101003TT&SAVE"});
        // The folder reports its line in the full report only.
        std::string report;
        folderNode.Report(report);
        EXPECT_EQ(report, "Opeation Mode Configuration\r\n");
        std::string differences;
        folderNode.ReportDiffDefaultParam(differences);
        EXPECT_EQ(differences, "");
    }
}

}  // namespace
}  // namespace quen_pdo_nodes_test
