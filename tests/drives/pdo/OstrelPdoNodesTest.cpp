// The tree nodes of a connected Ostrel axis's EtherCAT objects, in a workbook offscreen: the
// folder's ten pages (and "Online" in engineering mode) with their menu, the PDO mapping
// page with its store rows and its edit windows over the three axes' user maps, the "Save
// ECAT Objects" row of a dictionary page, and the test panel's rows.

#include "app/factory/TzMasterRowFactory.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "comm/OstrelComm.h"
#include "drives/models/LinearMenus.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelNodeMgr.h"
#include "drives/models/OstrelStorage.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzOperationPageNodeMgr.h"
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
#include "platform/CText.h"
#include "tests/drives/pdo/PdoDriveFixture.h"
#include "tests/drives/pdo/PdoNodesFixture.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrel_pdo_nodes_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;
using Direction = TzPdoEditorNodeMgr::Direction;
using P = TzPdoTestPanel;

// The tests compare the recorded message boxes with this text. It is expected on cancel, on a
// permitted apply and on a refused one, because the question comes before the drive's state is
// judged.
const std::string kReceiveQuestion = "Are you sure you want to overwrite the Receive PDO Map?";

// Axis A of an Ostrel drive on the simulated line, attached on line, with its tree.
class OstrelPdoNodes : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The storage is constructed from
    // link.comm, so the link has to stand above it, and the tree, declared last of the objects,
    // goes first.
    ScopedConfigHome home;
    TzMorvaneApp app;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDriveLink link{OstrelComm::Instance(), "600"};
    OstrelStorage storage{link.comm, 1};
    OstrelDevice device;
    std::unique_ptr<OstrelDrive> drive;
    // Filled by the wait hook given to the drive in the constructor. A wait is recorded here
    // instead of slept, so a test can check its length without losing the time.
    std::vector<int> waits;
    Workbook workbook;
    TzMasterRowFactory rows;
    TzWorkspaceView tree;
    QTreeWidgetItem* driveItem = nullptr;

    OstrelPdoNodes()
    {
        SetLinearDriveValues(link.drive, "600", "1.18");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        // CreateObject hands back a more general type, and the static_cast is not checked at run
        // time, so the class id has to be OstrelDrive's own. The unique_ptr takes ownership of the
        // new drive.
        drive.reset(static_cast<OstrelDrive*>(factory.factory.CreateObject(OstrelDrive::kClassId)));
        drive->SetNodeNum(1);
        drive->SetVersion(274);
        drive->Init();
        drive->SetVersion(274);
        // The hook captures the fixture, so the drive must not call it after the fixture is gone.
        // The destructor resets the drive while waits still exists.
        drive->SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        drive->Attach(&device, 1, 0);
        // The factory is registered as a plain pointer to a member of this fixture. The destructor
        // takes it back, or the next test would meet a pointer to a destroyed object.
        TzNodeMgr::SetFactory(&rows);
        RegisterLinearMenus();
    }
    // The order matters: the tree gets its OnDestroy while the drive still exists, because the
    // node managers were built on the drive's raw pointer. The drive is released only after the
    // tree and the row factory are dealt with.
    ~OstrelPdoNodes() override
    {
        tree.OnDestroy();
        TzNodeMgr::SetFactory(nullptr);
        drive.reset();
        TzIdleController::DestroyInstance();
    }

    // The tree, built now (engineering mode is read as the nodes are set up).
    void BuildTree()
    {
        // Each call adds another top-level item and points driveItem at it, so a test may build
        // twice. Folder() then searches the newest tree, and items fetched before the second call
        // still belong to the older one.
        driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive-A")});
        auto* node = new OstrelNodeMgr(drive.get(), driveItem, &tree);
        TzWorkspaceView::SetNodeMgr(driveItem, node);
        node->SetupNode();
        // Setting up the nodes may talk to the drive, show boxes or wait. Clearing the three
        // recorders here lets a test compare complete lists that hold nothing but its own actions.
        link.Clear();
        boxes.Clear();
        waits.clear();
    }
    // Finds the folder by its visible text among the direct children of the newest drive item. It
    // returns null when there is none, and NodeAt does not check for that.
    QTreeWidgetItem* Folder() const
    {
        for (int i = 0; i < driveItem->childCount(); ++i)
            if (driveItem->child(i)->text(0) == "ECAT Objects")
                return driveItem->child(i);
        return nullptr;
    }
    // The index is the page's position in kPages, with 10 for the test panel in engineering mode.
    // Node must be the manager's real type or a base of it, since the result of the cast is
    // dereferenced unchecked.
    template <class Node>
    Node& NodeAt(int index) const
    {
        return *dynamic_cast<Node*>(TzWorkspaceView::NodeMgrOf(Folder()->child(index)));
    }
    TzPdoEditorNodeMgr& Editor() const { return NodeAt<TzPdoEditorNodeMgr>(0); }
    TzPdoMapping& Mapping() const { return *FolderOf(*drive).GetMapping(); }
    // The index is the object's number, such as 0x1700, and k its subindex: 0 is the count and 1
    // upwards are the entries. A k past the last editor throws from at(), while an unknown object
    // is not checked for.
    TzPdoEntryEditor& Entry(int index, int k)
    {
        return *Editor().FindCopy(index)->editors.at(static_cast<std::size_t>(k));
    }
    // The text of the edit copy, not of the map loaded from the drive. Its count field starts at
    // position 6, so substr(6, 4) gives "&02&" for a map of two entries.
    std::string CopyText(int index) { return Editor().FindCopy(index)->text->GetValue(); }
    static std::vector<std::string> Texts(TzNodeMgr& node)
    {
        // BuildCommandRows fills the list with rows that the caller owns, so each is deleted once
        // its text is copied. The static_cast relies on the list holding command rows only; a
        // spacer is one too and reads " ".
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

// Text and image number of each page in tree order. NodeAt's indexes depend on this order: 0 is
// the mapping page, 2 to 4 the 0x2000 to 0x4000 pages and 6 to 8 the three axis profiles.
const std::vector<std::pair<std::string, int>> kPages = {
    {"PDOMapping", 69},    {"Object 0x1000", 69},         {"Object 0x2000(Axis-A)", 69},
    {"Object 0x3000(Axis-B)", 69}, {"Object 0x4000(Axis-C)", 69}, {"Object 0x5000", 69},
    {"Object 0x6000(Axis-A)", 69}, {"Object 0x6800(Axis-B)", 69}, {"Object 0x7000(Axis-C)", 69},
    {"Object 0xF000", 69},
};

TEST_F(OstrelPdoNodes, TheFolderShowsItsTenPagesWithTheirMenu)
{
    BuildTree();
    QTreeWidgetItem* folder = Folder();
    ASSERT_NE(folder, nullptr);
    std::vector<std::pair<std::string, int>> items;
    for (int i = 0; i < folder->childCount(); ++i)
        items.push_back({folder->child(i)->text(0).toStdString(),
                         folder->child(i)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt()});
    EXPECT_EQ(items, kPages) << "no test panel outside engineering mode";
    std::string report;
    TzWorkspaceView::NodeMgrOf(folder)->Report(report);
    EXPECT_EQ(report, "PDO Map Mode Configuration\r\n");
    for (int i = 0; i < folder->childCount(); ++i) {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(folder->child(i));
        EXPECT_EQ(node->GetMenuID(), 514u) << i;
        EXPECT_EQ(node->GetMenuSubIndex(), 19u) << i;
    }

    // The page menu's one entry opens the page.
    BuildTree();
    // The folder is fetched again because the second BuildTree made a new one; the local variable
    // above still points into the first tree. Child 5 is "Object 0x5000".
    QTreeWidgetItem* page = Folder()->child(5);
    tree.setCurrentItem(page);
    QMenu* popup = tree.PrepareContextMenu(page);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().front()->text().toStdString(), "Properties...");
    // The action carries its command id as data, and routing that id stands in for the user's
    // click. The page had no properties view asked for before, so a view afterwards comes from the
    // command.
    tree.RouteCommand(popup->actions().front()->data().toUInt());
    EXPECT_NE(NodeAt<TzNodeMgr>(5).GetPropsView(), nullptr);
}

TEST_F(OstrelPdoNodes, ThePdoMappingPageStoresTheObjectsAndShowsTheMapsOfTheThreeAxes)
{
    BuildTree();
    TzPdoEditorNodeMgr& editor = Editor();
    TzPropertyGroup& page = *editor.GetProperties();
    EXPECT_EQ(page.GetName(), "PDOMapping");
    const std::vector<std::string> groups = GroupNames(page);
    // The sum follows the layout: two assignments at 0 and 1, one group at 2, 21 receive maps at 3
    // to 23, one group at 24 and 21 transmit maps at 25 to 45. The fixed indexes below depend on
    // it.
    ASSERT_EQ(groups.size(), 2u + 1 + 21 + 1 + 21);
    EXPECT_EQ(groups[3], "1st Receive PDO Mapping(Axis A)");
    EXPECT_EQ(groups[25], "1st Transmit PDO Mapping(Axis A)");
    // The records' entries without their count rows: three PDOs, ten mapped objects.
    const std::vector<TzAttribute*>& assigned = page.GetGroups()[0]->GetProperties();
    ASSERT_EQ(assigned.size(), 3u);
    EXPECT_EQ(assigned.front()->GetName(), "SubIndex 0001");
    EXPECT_EQ(page.GetGroups()[0]->GetNumber(), "1C12");
    const std::vector<TzAttribute*>& mapped = page.GetGroups()[3]->GetProperties();
    ASSERT_EQ(mapped.size(), 10u);
    EXPECT_EQ(mapped.front()->GetName(), "SubIndex 0001");
    // Subindexes are written in decimal, so the tenth entry is 0010 and not 000A.
    EXPECT_EQ(mapped.back()->GetName(), "SubIndex 0010");
    EXPECT_EQ(page.GetGroups()[3]->GetNumber(), "1600");
    for (std::size_t i = 3; i < groups.size(); ++i)
        if (!groups[i].empty()) {
            // Only the seventh map of each direction starts expanded: 9 is 3 + 6 among the receive
            // maps and 31 is 25 + 6 among the transmit maps. Groups without a name are skipped.
            EXPECT_EQ(page.GetGroups()[i]->IsCollapsed(), i != 9 && i != 31) << groups[i];
        }
    // The status pane shows the EtherCAT state without a heading.
    EXPECT_TRUE(editor.GetStatuses()->GetGroups().empty());
    EXPECT_EQ(editor.GetStatuses()->GetProperties().size(), 3u);

    EXPECT_EQ(Texts(editor), (std::vector<std::string>{"Save ECAT Objects", "Load ECAT Objects",
                                                       "Set User PDO ECAT Objects", "Clear User PDO ECAT Objects",
                                                       " ", "Edit Receive PDO Map", "Edit Transmit PDO Map"}));
    // Five ids go in and four records are expected, in the order of the first four rows: save,
    // load, set and clear. The fifth row is the spacer " ", which has nothing to send.
    for (unsigned command = 61761; command <= 61765; ++command)
        editor.DoCommand(command);
    EXPECT_EQ(link.Commands(), (Commands{"PDW00101003TT&SAVE", "PDW00101103TT&LOAD", "PDW00101101TT&LOAD",
                                         "PDW00101003TT&EDIC"}));

    // Off line the drive is not reached.
    device.SetOffLine(true);
    link.Clear();
    editor.DoCommand(61761);
    EXPECT_EQ(boxes.Texts(), Commands{"The drive is off-line."});
    auto& communication = NodeAt<TzDictionaryNodeMgr>(1);
    // The same command on a dictionary page must neither send nor wait while off line. The link
    // was cleared before both calls, so the empty list below covers the mapping page as well.
    communication.DoCommand(61761);
    EXPECT_TRUE(link.Commands().empty());
    EXPECT_TRUE(waits.empty());
    device.SetOffLine(false);

    // "Save ECAT Objects" of a dictionary page saves them and waits for the drive.
    for (int index : {1, 5}) {
        auto& dictionary = NodeAt<TzDictionaryNodeMgr>(index);
        EXPECT_EQ(Texts(dictionary), Commands{"Save ECAT Objects"});
        EXPECT_EQ(dictionary.GetStatuses()->GetProperties().size(), 3u);
        link.Clear();
        waits.clear();
        dictionary.DoCommand(61761);
        // This id loads the objects on the mapping page but has no row here, so it must do
        // nothing. That is why one record and a single wait of 100 ms are expected after two
        // commands.
        dictionary.DoCommand(61762);
        EXPECT_EQ(link.Commands(), Commands{"PDW00101003TT&SAVE"}) << index;
        EXPECT_EQ(waits, std::vector<int>{100});
    }
}

TEST_F(OstrelPdoNodes, TheEditWindowsShowTheEntriesAndBothAppliesWriteAChangedAssignment)
{
    // Axis B's user map on the drive counts ten but holds two entries.
    link.drive.SetValue("PDR001710*", "001710&0A&68400010&68000010" + EmptyEntries(8));
    BuildTree();
    // The assignment copies start from the three user maps.
    EXPECT_EQ(Entry(0x1C12, 1).GetDefaultValue(), "0x1700");
    // The user maps lie 0x10 apart for each axis, so the third transmit assignment is axis C's:
    // 0x1B00 + 2 * 0x10 = 0x1B20.
    EXPECT_EQ(Entry(0x1C13, 3).GetDefaultValue(), "0x1B20");
    // A loaded map counts up to its last entry.
    EXPECT_EQ(CopyText(0x1710).substr(6, 4), "&02&");

    Editor().DoCommand(TzPdoEditorNodeMgr::kEditReceive);
    const auto& groups = Editor().GetEditGroup(Direction::Receive).GetGroups();
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0]->GetNumber(), "1C12");
    ASSERT_EQ(groups[0]->GetProperties().size(), 3u);
    // The window shows the edit copy's own entry objects, not duplicates, so a value typed there
    // changes the copy directly. The count at subindex 0 is left out, which makes three rows
    // starting with entry 1.
    EXPECT_EQ(groups[0]->GetProperties().front(), &Entry(0x1C12, 1));
    for (std::size_t i = 2; i < groups.size(); ++i) {
        EXPECT_TRUE(groups[i]->GetNumber().empty()) << groups[i]->GetName();
        ASSERT_EQ(groups[i]->GetProperties().size(), 10u) << groups[i]->GetName();
        // The names in the edit window have two spaces before the number, unlike the "SubIndex
        // 0001" of the mapping page.
        EXPECT_EQ(groups[i]->GetProperties().front()->GetName(), "SubIndex  0001");
    }

    // A changed Sync Manager 3 assignment is written by the receive window's apply too.
    ASSERT_TRUE(Entry(0x1C13, 2).SetAsString("0x1B10", TzValueOrigin::Given));
    link.Clear();
    boxes.Clear();
    Editor().DoCommand(TzPdoEditorNodeMgr::kApplyReceive);
    const Commands written = Sent(link, "PDW");
    ASSERT_FALSE(written.empty());
    // rfind with position 0 tests for a prefix. The assignment has to come first in the list,
    // ahead of axis B's map.
    EXPECT_EQ(written.front().rfind("PDW001C13*", 0), 0u) << ::testing::PrintToString(written);
    EXPECT_EQ(written.size(), 2u) << "and axis B's recounted map: " << ::testing::PrintToString(written);
}

TEST_F(OstrelPdoNodes, TheReceiveWindowPacksAUserMapAndApplyWritesOnlyItWhereTheStatePermits)
{
    BuildTree();
    Editor().DoCommand(TzPdoEditorNodeMgr::kEditReceive);
    TzPropertiesView* window = Editor().GetWindow(Direction::Receive);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetParentFrame(), nullptr);
    EXPECT_EQ(window->GetParentFrame()->windowTitle().toStdString(), "Drive-A - Edit Receive PDO Map");
    // A second click brings the same window back, also from its minimised frame.
    if (CSizableChildFrame* frame = window->GetParentFrame())
        frame->showMinimized();
    Editor().DoCommand(TzPdoEditorNodeMgr::kEditReceive);
    // Comparing the pointers shows that the second command reuses the open window. The frame was
    // minimised just before, so it must also be restored.
    EXPECT_EQ(Editor().GetWindow(Direction::Receive), window);
    if (CSizableChildFrame* frame = window->GetParentFrame()) {
        EXPECT_FALSE(frame->isMinimized());
    }
    EXPECT_EQ(GroupNames(Editor().GetEditGroup(Direction::Receive)),
              (std::vector<std::string>{"Sync Manager 2 PDO Assignment", "", "User Receive PDO Mapping(Axis A)",
                                        "User Receive PDO Mapping(Axis B)", "User Receive PDO Mapping(Axis C)"}));

    // Three entries, then the middle one cleared: the map is packed and counts two.
    for (const char* object : {"0x60400010 - Control Word", "0x60FF0020 - Target Velocity",
                               "0x607A0020 - Target Position"})
        ASSERT_TRUE(Entry(0x1700, 10).SetAsString(object, TzValueOrigin::Given));
    // All three objects were put into entry 10, yet the count is 3 and not 10: after each change
    // the copy closes the gaps, so the objects end up in entries 1, 2 and 3 and the last slot is
    // free again for the next.
    EXPECT_EQ(Entry(0x1700, 0).GetAsString(), "3");
    // Dashes mean an empty entry. Clearing entry 2 moves the target position up from 3 to 2, so
    // the count drops from 3 to 2 and eight empty slots follow. The text holds just the hex
    // number, without the object's name.
    ASSERT_TRUE(Entry(0x1700, 2).SetAsString("----------", TzValueOrigin::Given));
    EXPECT_EQ(CopyText(0x1700).substr(6), "&02&60400010&607A0020" + EmptyEntries(8));
    // The assignment's count follows its first PDO.
    ASSERT_TRUE(Entry(0x1C12, 1).SetAsString("0x1710", TzValueOrigin::Given));
    EXPECT_EQ(CopyText(0x1C12).substr(6, 4), "&01&");
    // This empties the assignment again and its count returns to 0. The apply below is then
    // expected to write map 0x1700 alone, so the edits to 0x1C12 must leave nothing to write.
    ASSERT_TRUE(Entry(0x1C12, 1).SetAsString("----------", TzValueOrigin::Given));
    EXPECT_EQ(CopyText(0x1C12).substr(6, 4), "&00&");
    ASSERT_TRUE(Entry(0x1C12, 0).SetAsString("0", TzValueOrigin::Given));
    EXPECT_TRUE(Sent(link, "PDW").empty()) << "nothing reaches the drive before Apply";

    // Cancel writes nothing.
    link.Clear();
    boxes.Answer(platform::MsgAnswer::kCancel);
    Editor().DoCommand(TzPdoEditorNodeMgr::kApplyReceive);
    EXPECT_EQ(boxes.Texts(), Commands{kReceiveQuestion});
    EXPECT_TRUE(link.Commands().empty());

    // In PREOP only the changed map is written; it stays read-only until the next copy.
    link.Clear();
    boxes.Clear();
    Editor().DoCommand(TzPdoEditorNodeMgr::kApplyReceive);
    EXPECT_EQ(boxes.Texts(), Commands{kReceiveQuestion});
    // The record carries the whole packed map, its count and all ten slots, and not just the
    // entries that changed. The untouched maps and the assignments send nothing.
    EXPECT_EQ(Sent(link, "PDW"), Commands{"PDW001700*&02&60400010&607A0020" + EmptyEntries(8)});
    // These are the texts of the mapping itself, not the edit copies. The one just written is
    // locked, while axis B's, which was not written, stays open.
    EXPECT_FALSE(Mapping().FindText(0x1700)->text->IsWritable());
    EXPECT_TRUE(Mapping().FindText(0x1710)->text->IsWritable());

    // In OP nothing is written.
    ASSERT_TRUE(Entry(0x1710, 1).SetAsString("0x68400010 - Control Word", TzValueOrigin::Given));
    link.drive.SetValue("MDM90", "8");
    link.Clear();
    boxes.Clear();
    Editor().DoCommand(TzPdoEditorNodeMgr::kApplyReceive);
    EXPECT_EQ(boxes.Texts(), (Commands{kReceiveQuestion, "Error : Invaild Operation Mode!"}));
    EXPECT_TRUE(Sent(link, "PDW").empty());
}

TEST_F(OstrelPdoNodes, InEngineeringModeTheTestPanelsRowsSendTheirRecords)
{
    // Engineering mode has to be set before BuildTree, since the extra page is added while the
    // nodes are set up. It comes last, at index 10, and leaves the other ten indexes as they were.
    app.SetEngMode(true);
    BuildTree();
    ASSERT_EQ(Folder()->childCount(), 11);
    EXPECT_EQ(Folder()->child(10)->text(0).toStdString(), "Online");
    EXPECT_EQ(Folder()->child(10)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 80);
    auto& node = NodeAt<TzPdoTestPanelNodeMgr>(10);
    const std::vector<std::string> texts = Texts(node);
    ASSERT_EQ(texts.size(), 22u);
    EXPECT_EQ(texts[9], "Absolute");
    EXPECT_EQ(GroupNames(*node.GetStatuses()), (Commands{"ECAT Status", "ECAT Monitoring", "ECAT Error"}));

    TzPdoTestPanel& panel = *FolderOf(*drive).GetTestPanel();
    link.Clear();
    node.DoCommand(61763);  // "Velocity"
    node.DoCommand(61761);  // "Amp On", not the save of the other pages
    node.DoCommand(61760);  // a spacer
    node.DoCommand(46056);  // the Quen panel's "Amp On"
    // Four commands were given and two records are expected, one for "Velocity" and one for "Amp
    // On". The spacer and the other panel's id must send nothing from this node.
    EXPECT_EQ(link.Commands(), (Commands{"PPE000000&000001&00002710&00002710&000186A0&000186A0&000F4240",
                                         "PPE000000&000106&00002710&00002710&000186A0&000186A0&000F4240"}));

    // A dwell the record's byte cannot hold is refused before anything is sent.
    link.Clear();
    // 300 is above the 255 that a byte can hold, so validation fails with a message and the stored
    // dwell is kept. The run below therefore still goes out, with the same last five fields as the
    // records before it.
    EXPECT_FALSE(panel.Get(P::kDwellTime).Validate("300"));
    EXPECT_EQ(boxes.Texts(), Commands{"Dwell Time: Value cannot be more than 255"});
    node.DoCommand(61774);  // "Test Run" with the dwell kept
    EXPECT_EQ(link.Commands(), Commands{"PPE000000&000A0C&00002710&00002710&000186A0&000186A0&000F4240"});
    app.SetEngMode(false);
}

TEST_F(OstrelPdoNodes, TheDictionaryNodesShowTheirRowsByRecord)
{
    BuildTree();
    // 0x2000: a record per subindex-0 row, a run of plain objects per unnamed group.
    auto& axisA = NodeAt<TzDictionaryNodeMgr>(2);
    EXPECT_EQ(axisA.GetProperties()->GetName(), "Object 2");
    const std::vector<Shown> groups = Groups(*axisA.GetProperties());
    ASSERT_EQ(groups.size(), 69u);
    EXPECT_EQ(groups[0], (Shown{"", "", {"Motor Model"}}));
    EXPECT_EQ(groups[1], (Shown{"Selection of 4 Basic Mode", "2002",
                                {"Fault and Disable Braking", "Overtravel Stop Method", "Command Polarity",
                                 "AC Line Loss Check"}}));
    // Record groups carry an object number and runs of plain objects do not: 45 of the 69 groups
    // are records, which leaves 24 runs.
    EXPECT_EQ(std::count_if(groups.begin(), groups.end(), [](const Shown& g) { return !g.number.empty(); }), 45);
    const auto record7 = std::find_if(groups.begin(), groups.end(), [](const Shown& g) { return g.number == "201C"; });
    ASSERT_NE(record7, groups.end());
    EXPECT_EQ(record7->name, "Digital Output Assignment 7");
    EXPECT_EQ(record7->rows.size(), 4u);
    EXPECT_EQ(groups.back().name, "");
    ASSERT_EQ(groups.back().rows.size(), 66u);
    EXPECT_EQ(groups.back().rows.front(), "Fault Detail Sampling Period");
    EXPECT_EQ(groups.back().rows.back(), "Reserved #9");
    // The rows are all placed in groups; none sits directly on the page.
    EXPECT_TRUE(axisA.GetProperties()->GetProperties().empty());
    EXPECT_EQ(axisA.GetStatuses()->GetProperties().size(), 3u);

    for (int at : {3, 4}) {
        auto& node = NodeAt<TzDictionaryNodeMgr>(at);
        const std::vector<Shown> axis = Groups(*node.GetProperties());
        EXPECT_EQ(node.GetProperties()->GetName(), at == 3 ? "Object 3" : "Object 4");
        EXPECT_EQ(axis.size(), 67u) << at;
        EXPECT_EQ(RowCount(axis), 385u) << at;
    }

    // 0x6000 and 0x6800 alike: the records and runs of the CiA 402 table.
    const std::vector<std::pair<std::string, std::size_t>> profile = {
        {"", 29}, {"607B", 2}, {"", 1}, {"607D", 2}, {"", 9}, {"608F", 2}, {"6091", 2}, {"", 1},
        {"6099", 2}, {"", 2}, {"60A4", 2}, {"", 7}, {"60C2", 2}, {"", 12}, {"60FE", 2}, {"", 2},
    };
    for (int at : {6, 7, 8}) {
        // Each axis's profile lies 0x800 above the one before, so taking the offset away lets one
        // table serve all three. For axis C, 0x707B - 2 * 0x800 = 0x607B.
        const int offset = (at - 6) * 0x800;
        std::vector<std::pair<std::string, std::size_t>> shown;
        // The empty number of a run is passed through as it is, because stoi throws on a string
        // without digits.
        for (const Shown& group : Groups(*NodeAt<TzDictionaryNodeMgr>(at).GetProperties()))
            shown.push_back({group.number.empty() ? "" : platform::FormatC("%X", std::stoi(group.number, nullptr, 16) - offset),
                             group.rows.size()});
        EXPECT_EQ(shown, profile) << at;
    }
    EXPECT_EQ(Groups(*NodeAt<TzDictionaryNodeMgr>(6).GetProperties())[1].name, "Position Range Limit");
    EXPECT_EQ(NodeAt<TzDictionaryNodeMgr>(7).GetProperties()->GetName(), "Object 6");
    EXPECT_EQ(NodeAt<TzDictionaryNodeMgr>(8).GetProperties()->GetName(), "Object 7");

    // 0xF000: four records and no run.
    const std::vector<Shown> modules = Groups(*NodeAt<TzDictionaryNodeMgr>(9).GetProperties());
    EXPECT_EQ(modules, (std::vector<Shown>{
                           {"Modular Device Profile", "F000", {"Module Index Distance", "Maximum Number of Modules"}},
                           {"Module Profile List", "F010", {"Axis-A", "Axis-B", "Axis-C"}},
                           {"Configured Module Ident List", "F030", {"Axis-A", "Axis-B", "Axis-C"}},
                           {"Detected Module Ident List", "F050", {"Axis-A", "Axis-B", "Axis-C"}}}));
    EXPECT_NE(modules[1].rows, std::vector<std::string>{}) << "each row its own attribute";

    // The views are titled after the drive, also after a rename; axis B's shares axis A's text.
    const std::pair<int, const char*> titles[] = {
        {2, "Drive-A - Object 2"}, {6, "Drive-A - Object 6"}, {7, "Drive-A - Object 6"}, {8, "Drive-A - Object 7"},
        {9, "Drive-A - Object F"}};
    for (const auto& [at, title] : titles) {
        auto& node = NodeAt<TzDictionaryNodeMgr>(at);
        node.DefaultAction();
        ASSERT_NE(node.GetPropsView(), nullptr);
        ASSERT_NE(node.GetPropsView()->GetParentFrame(), nullptr);
        EXPECT_EQ(node.GetPropsView()->GetParentFrame()->windowTitle().toStdString(), title);
    }
    // The views stay open during the rename and are not asked for again, so the titles below show
    // that an open window follows the drive's name.
    drive->GetName()->SetValue("Line 2", TzValueOrigin::Given);
    EXPECT_EQ(NodeAt<TzDictionaryNodeMgr>(7).GetPropsView()->GetParentFrame()->windowTitle().toStdString(),
              "Line 2 - Object 6");
    EXPECT_EQ(NodeAt<TzDictionaryNodeMgr>(8).GetPropsView()->GetParentFrame()->windowTitle().toStdString(),
              "Line 2 - Object 7");

    // The password's value stays out of the reports: its line shows the mask.
    ASSERT_TRUE(EntryOf(*FolderOf(*drive).GetPage(1), "2008").SetAsString("4660", TzValueOrigin::Given));
    ASSERT_TRUE(EntryOf(*FolderOf(*drive).GetPage(1), "2004").SetAsString("321", TzValueOrigin::Given));
    std::string report;
    axisA.ReportDiffDefaultParam(report);
    // Both reports go into the same string, so the search for 4660 covers the two together.
    // Finding "Inertia Ratio" first shows that the text is not simply empty.
    axisA.Report(report);
    EXPECT_NE(report.find("Inertia Ratio"), std::string::npos) << report;
    EXPECT_EQ(report.find("4660"), std::string::npos) << report;
    EXPECT_NE(report.find(TzAttribute::kSecretText), std::string::npos) << report;
}

TEST_F(OstrelPdoNodes, TheModePagesShowTheCia402ObjectsOfTheDrivesOwnAxis)
{
    const char* const pages[] = {"CSP", "CSV", "CST", "HM", "PP"};
    // Rows expected on each mode page, in the order of the names above. They are the same for axes
    // 1 to 3 and for node 0.
    const std::size_t counts[] = {30, 13, 15, 19, 41};
    // Node 0 is a drive of the off-line database, which has no node number: axis A's objects.
    for (int axis : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(axis);
        // The node number is set before the tree is built, because it decides which axis's objects
        // the mode pages take.
        drive->SetNodeNum(axis);
        BuildTree();
        QTreeWidgetItem* opMode = nullptr;
        for (int i = 0; i < driveItem->childCount(); ++i)
            if (driveItem->child(i)->text(0) == "ECAT OP Mode")
                opMode = driveItem->child(i);
        ASSERT_NE(opMode, nullptr);
        ASSERT_EQ(opMode->childCount(), 5);
        // Pages 5 to 7 hold the profiles of axes A to C: node 2 gives 4 + 2 = 6, and node 0 is
        // raised to 1 and gives 5. Node 5 has no profile page, so the pointer is null and the mode
        // pages must be empty.
        TzDictionaryPage* own =
            axis <= 3 ? FolderOf(*drive).GetPage(static_cast<std::size_t>(4 + std::max(axis, 1))) : nullptr;
        for (int page = 0; page < 5; ++page) {
            EXPECT_EQ(opMode->child(page)->text(0).toStdString(), pages[page]);
            auto* node = dynamic_cast<TzOperationPageNodeMgr*>(TzWorkspaceView::NodeMgrOf(opMode->child(page)));
            ASSERT_NE(node, nullptr);
            const auto& shown = node->GetProperties()->GetProperties();
            EXPECT_EQ(shown.size(), own ? counts[page] : 0u) << pages[page] << ": a fifth axis has no page";
            for (TzAttribute* attribute : shown)
                EXPECT_EQ(own->FindEntry(attribute->GetAttribute()), attribute) << attribute->GetName();
        }
        if (axis == 2) {
            auto& csp = *TzWorkspaceView::NodeMgrOf(opMode->child(0));
            const auto& shown = csp.GetProperties()->GetProperties();
            // Axis B's objects are the standard ones plus 0x800: 0x603F becomes 683F and the
            // control word 0x6040 becomes 6840.
            EXPECT_EQ(shown[0]->GetFTNumber(), "683F");
            EXPECT_EQ(shown[1]->GetFTNumber(), "6840");
            EXPECT_EQ(shown[1]->GetName(), "Control Word");
        }
        if (axis == 1) {
            auto& pp = *TzWorkspaceView::NodeMgrOf(opMode->child(4));
            const auto& shown = pp.GetProperties()->GetProperties();
            EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                                   [](TzAttribute* a) {
                                       // A mode page lists its rows without record groups, so the
                                       // row for subindex 0 carries the record's name. On the
                                       // dictionary page that name is the heading of group 607B.
                                       return a->GetFTNumber() == "607B:00" && a->GetName() == "Position Range Limit";
                                   }),
                      shown.end());
            auto& hm = *TzWorkspaceView::NodeMgrOf(opMode->child(3));
            EXPECT_EQ(hm.GetProperties()->GetName(), "Homing");
            hm.DoDefaultAction();
            ASSERT_NE(hm.GetPropsView(), nullptr);
            EXPECT_EQ(hm.GetPropsView()->GetParentFrame()->windowTitle().toStdString(), "Drive-A - Homing");

            std::string report;
            TzWorkspaceView::NodeMgrOf(opMode)->Report(report);
            EXPECT_EQ(report, "Opeation Mode Configuration\r\n");

            // Every mode page opens with its services pane and saves the EtherCAT objects.
            for (int page = 0; page < 5; ++page) {
                TzNodeMgr& node = *TzWorkspaceView::NodeMgrOf(opMode->child(page));
                node.DoDefaultAction();
                ASSERT_NE(node.GetPropsView(), nullptr);
                ASSERT_NE(node.GetPropsView()->GetServicesGrid(), nullptr) << pages[page];
                EXPECT_EQ(node.GetPropsView()->GetServicesGrid()->GetRows().size(), 1u) << pages[page];
                EXPECT_EQ(Texts(node), Commands{"Save ECAT Objects"});
                link.Clear();
                // The id without a row is sent first and must stay silent, so the one record
                // expected below comes from the save that follows.
                node.DoCommand(61762);
                node.DoCommand(61761);
                EXPECT_EQ(link.Commands(), Commands{"PDW00101003TT&SAVE"}) << pages[page];
            }
            // A properties view opened after them still has its services pane.
            NodeAt<TzDictionaryNodeMgr>(5).DefaultAction();
            EXPECT_NE(NodeAt<TzDictionaryNodeMgr>(5).GetPropsView()->GetServicesGrid(), nullptr);
        }
    }
}

}  // namespace
}  // namespace ostrel_pdo_nodes_test
