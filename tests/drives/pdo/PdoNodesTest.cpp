// The tree nodes of a connected VexaNB drive's EtherCAT objects, in a workbook offscreen
// (and those of VexaN, VexaNV and VexaND where they differ):
// the folder's items and their menu, the PDO editor's page, its edit windows that keep
// the user maps packed and write only what changed, the dictionary page's groups, and
// the test panel as a monitor and, in engineering mode, as a panel of test runs.

#include "app/factory/TzMasterRowFactory.h"
#include "app/shell/TzAppMenus.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/VexaNBNodeMgr.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDNodeMgr.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVNodeMgr.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/models/VexaNNodeMgr.h"
#include "drives/pdo/TzOperationPageNodeMgr.h"
#include "drives/pdo/VexaNetworkDictionaryTables.h"
#include "drives/pdo/TzOperationModeFamily.h"
#include "drives/models/VexaNetworkMenus.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoEntryEditor.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"
#include "drives/pdo/VexaNBPDOMap1.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "tests/drives/pdo/DictionaryTestTable.h"
#include "tests/drives/pdo/PdoDriveFixture.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

namespace pdo_nodes_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;
using Direction = TzPdoEditorNodeMgr::Direction;

// The window registers itself as the program's services while it lives. The destructor resets that
// to null whoever is registered, so two of these must not overlap in time.
struct Workbook : TzAppServices {
    QMainWindow main;
    // Created without a parent; setCentralWidget passes ownership to the main window, which
    // deletes the area with itself.
    QMdiArea* area = new QMdiArea;
    Workbook()
    {
        main.setCentralWidget(area);
        main.resize(1280, 800);
        TzAppServices::SetInstance(this);
    }
    ~Workbook() override { TzAppServices::SetInstance(nullptr); }
    QWidget* GetMainWindow() override { return &main; }
    QMdiArea* GetMdiArea() override { return area; }
};

// Members are destroyed in reverse order, so their sequence is part of the setup: the tree goes
// first, then the row factory, the workbook, the drive, the program object and last the
// configuration home. A new member that uses another one must be declared after it.
class PdoNodes : public ::testing::Test {
protected:
    // Declared before the program object, so it is in place when that is constructed and is still
    // there when it is destroyed.
    ScopedConfigHome home;
    TzMorvaneApp app;
    VexaNBOnLineDrive on{VexaNBComm::Instance(), "1305", 522};
    // A reference into the drive object above, so it has to be declared after it.
    SimDriveLink& link = on.link;
    Workbook workbook;
    TzMasterRowFactory rows;
    TzWorkspaceView tree;
    // Null until BuildTree runs. The helpers below that look up folder, editor, mapping or copies
    // read it without a check, so a test builds the tree first.
    QTreeWidgetItem* driveItem = nullptr;

    PdoNodes()
    {
        // The factory is registered as a pointer to a member of this fixture. It must be set
        // before a test builds its tree and taken back before the member dies.
        TzNodeMgr::SetFactory(&rows);
        RegisterVexaNetworkMenus();
    }
    ~PdoNodes() override
    {
        // The tree is shut down here, while the drive, the workbook and the row factory that its
        // nodes work with still exist; waiting for the member destructors would come after the
        // factory has been unset.
        tree.OnDestroy();
        TzNodeMgr::SetFactory(nullptr);
    }

    // The drive's tree, built now (engineering mode is read as the nodes are set up).
    void BuildTree()
    {
        // The tree widget is the item's parent and deletes it, so the fixture keeps a plain
        // pointer.
        driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive")});
        auto* node = new VexaNBNodeMgr(on.drive.get(), driveItem, &tree);
        // The manager is attached to its item before SetupNode fills in the children; the other
        // trees in these tests are built in the same order.
        TzWorkspaceView::SetNodeMgr(driveItem, node);
        node->SetupNode();
        // Building the tree itself talks to the drive. Both logs are emptied so that a test can
        // compare the whole command list with what its own steps caused.
        link.Clear();
        on.boxes.Clear();
    }
    // Finds the folder by its text and returns null when there is none. NodeAt uses the result
    // unchecked, so a test that doubts the folder has to assert it first.
    QTreeWidgetItem* Folder() const
    {
        for (int i = 0; i < driveItem->childCount(); ++i)
            if (driveItem->child(i)->text(0) == "ECAT Objects")
                return driveItem->child(i);
        return nullptr;
    }
    template <class Node>
    Node& NodeAt(int index) const
    {
        // The index is the item's place in the folder: 0 is the PDO editor, 1 to 5 are Object 1,
        // 2, 3, 5 and 6, and 6 is the test panel. The type asked for must match that item, as the
        // cast result is dereferenced at once.
        return *dynamic_cast<Node*>(TzWorkspaceView::NodeMgrOf(Folder()->child(index)));
    }
    TzPdoEditorNodeMgr& Editor() const { return NodeAt<TzPdoEditorNodeMgr>(0); }
    TzPdoMapping& Mapping() const { return *FolderOf(*on.drive).GetMapping(); }

    // Takes the object index of a map, such as 0x1700, and needs one the editor keeps an edit copy
    // of. Changes made through it stay in the copy until an Apply writes them.
    TzPdoEditorNodeMgr::EditCopy& Copy(int index) { return *Editor().FindCopy(index); }
    // Editor 0 holds the map's count and editors from 1 on hold its entries, so k equals the
    // subindex. A k past the last editor throws through at().
    TzPdoEntryEditor& Entry(int index, int k) { return *Copy(index).editors.at(static_cast<std::size_t>(k)); }
    // The text is six digits for the object, then "&" and the two-digit count, then the entries.
    // Tests cut it with substr(6) to compare from the count on: "001700&01&60400010..." gives
    // "&01&60400010...".
    std::string CopyText(int index) { return Copy(index).text->GetValue(); }
};

QTreeWidgetItem* ChildNamed(QTreeWidgetItem* parent, const char* text)
{
    // A null parent ends the loop at once, so lookups can be nested and a missing folder comes out
    // as a null item. The text must match exactly, including the trailing blank of items such as
    // "Object 2 ".
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

std::vector<std::string> ChildTexts(QTreeWidgetItem* parent)
{
    std::vector<std::string> texts;
    // A null parent gives an empty list, so a missing folder shows up as a failed comparison and
    // not as a crash.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        texts.push_back(parent->child(i)->text(0).toStdString());
    return texts;
}

// A VexaN drive's tree at a firmware version, in the same workbook as the VexaNB one.
struct VexaNTree {
    // Declared before the tree so that it outlives it: the nodes are built on this drive.
    VexaNOnLineDrive on;
    TzWorkspaceView tree;
    // Its initialiser uses the tree, so it must stay below that member; the tree then owns the
    // item.
    QTreeWidgetItem* driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive")});
    explicit VexaNTree(std::uint32_t firmware) : on(VexaNComm::Instance(), "305", firmware)
    {
        auto* node = new VexaNNodeMgr(on.drive.get(), driveItem, &tree);
        TzWorkspaceView::SetNodeMgr(driveItem, node);
        node->SetupNode();
        on.link.Clear();
    }
    // Runs before the members are destroyed, while the drive behind the nodes is still alive.
    ~VexaNTree() { tree.OnDestroy(); }
    template <class Node>
    Node& NodeOf(QTreeWidgetItem* item)
    {
        return *dynamic_cast<Node*>(TzWorkspaceView::NodeMgrOf(item));
    }
};

// The program's row factory and menus for VexaN trees made by the tests.
struct VexaNPdoNodes : ::testing::Test {
    ScopedConfigHome home;
    TzMorvaneApp app;
    Workbook workbook;
    TzMasterRowFactory rows;
    VexaNPdoNodes()
    {
        TzNodeMgr::SetFactory(&rows);
        RegisterVexaNetworkMenus();
    }
    // The trees are locals of the test bodies, so they are gone by the time the factory is unset
    // here. That is why this fixture has no tree to shut down.
    ~VexaNPdoNodes() override { TzNodeMgr::SetFactory(nullptr); }
};

// Every attribute of a node's property group, its sub-groups' included, in order.
std::vector<TzAttribute*> Listed(const TzPropertyGroup& group)
{
    // Starts with the group's own attributes; those of the sub-groups follow depth first. The
    // pointers still belong to the group and are valid no longer than the node.
    std::vector<TzAttribute*> listed(group.GetProperties().begin(), group.GetProperties().end());
    for (const auto& sub : group.GetGroups())
        for (TzAttribute* attribute : Listed(*sub))
            listed.push_back(attribute);
    return listed;
}

std::vector<std::string> GroupNames(const TzPropertyGroup& group)
{
    // Takes the direct sub-groups and does not go deeper. A group without a heading gives an empty
    // string, so positions in the list match those in GetGroups().
    std::vector<std::string> names;
    for (const auto& sub : group.GetGroups())
        names.push_back(sub->GetName());
    return names;
}

TEST_F(PdoNodes, TheFolderShowsItsPagesWithTheirMenu)
{
    BuildTree();
    QTreeWidgetItem* folder = Folder();
    ASSERT_NE(folder, nullptr);
    std::vector<std::pair<std::string, int>> items;
    for (int i = 0; i < folder->childCount(); ++i)
        items.push_back({folder->child(i)->text(0).toStdString(),
                         folder->child(i)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt()});
    // The texts carry a trailing blank that is part of the item's name. The image numbers leave
    // out 73 between Object 3 and Object 5, matching the missing Object 4.
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"PDOMapping", 69}, {"Object 1 ", 70},
                                                              {"Object 2 ", 71}, {"Object 3 ", 72},
                                                              {"Object 5 ", 74}, {"Object 6 ", 75},
                                                              {"Online", 80}}));
    std::string report;
    TzWorkspaceView::NodeMgrOf(folder)->Report(report);
    EXPECT_EQ(report, "PDO Map Mode Configuration\r\n");

    // Each page's menu is the family's page menu: "Properties...", which opens the page.
    for (int i = 0; i < folder->childCount(); ++i) {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(folder->child(i));
        EXPECT_EQ(node->GetMenuID(), 513u);
        EXPECT_EQ(node->GetMenuSubIndex(), 18u);
    }
    tree.setCurrentItem(folder->child(1));
    QMenu* popup = tree.PrepareContextMenu(folder->child(1));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().front()->text().toStdString(), "Properties...");
    EXPECT_TRUE(popup->actions().front()->isEnabled());
    // The action's data holds the command id. Sending it through the tree takes the way a chosen
    // menu item takes, and the node's properties view exists afterwards only if the command
    // reached the node.
    tree.RouteCommand(popup->actions().front()->data().toUInt());
    EXPECT_NE(NodeAt<TzNodeMgr>(1).GetPropsView(), nullptr);
}

TEST_F(PdoNodes, TheEditorsPageShowsEveryMapReadOnlyWithTheEtherCatState)
{
    BuildTree();
    TzPdoEditorNodeMgr& editor = Editor();
    const std::vector<std::string> groups = GroupNames(*editor.GetProperties());
    // 24 is 2 assignments, an unnamed group, 10 receive maps, another unnamed group and 10
    // transmit maps. This puts the receive maps at 3 to 12 and the transmit maps at 14 to 23. The
    // assert guards the fixed positions read below.
    ASSERT_EQ(groups.size(), 24u);
    EXPECT_EQ(groups[0], "Sync Manager 2 PDO Assignment");
    EXPECT_EQ(groups[1], "Sync Manager 3 PDO Assignment");
    EXPECT_EQ(groups[2], "");
    EXPECT_EQ(groups[3], "1st Receive PDO Mapping");
    EXPECT_EQ(groups[13], "");
    EXPECT_EQ(groups[14], "1st Transmit PDO Mapping");
    // The fixed maps start folded while the user maps, which are the ones that can be edited,
    // start open: group 3 is the first fixed receive map and group 8 the first user one.
    EXPECT_TRUE(editor.GetProperties()->GetGroups()[3]->IsCollapsed());
    EXPECT_FALSE(editor.GetProperties()->GetGroups()[8]->IsCollapsed()) << "1st User Receive PDO Mapping";
    EXPECT_EQ(editor.GetProperties()->GetGroups()[0]->GetNumber(), "1C12");
    EXPECT_EQ(editor.GetProperties()->GetGroups()[0]->GetProperties().size(), 2u);
    EXPECT_EQ(GroupNames(*editor.GetStatuses()), std::vector<std::string>{"ECAT Status"});

    editor.DefaultAction();
    TzPropertiesView* view = editor.GetPropsView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsPDOMaps());
    TzPropertiesGrid* grid = view->GetParamGrid();
    EXPECT_EQ(grid->GetColWidth(TzAttributeRow::kValueCol), 400);
    EXPECT_FALSE(Mapping().IsWriteLocked());
    // A row that offered options would be a choice row, so finding none in the parameter grid
    // shows that the maps cannot be changed on this page. Changes go through the edit windows.
    for (TzGridRow* row : grid->GetRows())
        EXPECT_EQ(dynamic_cast<TzChoiceRow*>(row), nullptr) << "the page takes no input";
    std::vector<std::string> commands;
    // The cast is unchecked and relies on the services grid holding nothing but command rows; the
    // blank row counts as one, with the text " ".
    for (TzGridRow* row : view->GetServicesGrid()->GetRows())
        commands.push_back(static_cast<TzCommandRow*>(row)->GetText());
    EXPECT_EQ(commands, (std::vector<std::string>{"Save ECAT Objects", "Load ECAT Objects", "Set User PDO ECAT Objects",
                                                  "Clear User PDO ECAT Objects", " ", "Edit Receive PDO Map",
                                                  "Edit Transmit PDO Map"}));

    link.Clear();
    editor.DoCommand(42863);
    editor.DoCommand(42864);
    editor.DoCommand(42865);
    // Three commands give two frames. 42863 and 42864 are the third and fourth rows, which set and
    // clear the user maps, and 42865 is the blank row, which sends nothing.
    EXPECT_EQ(link.Commands(), (Commands{"PDW00101101TT&LOAD", "PDW00101003TT&EDIC"}));
}

TEST_F(PdoNodes, AnEditWindowKeepsEachUserMapPackedAndCounted)
{
    BuildTree();
    Editor().OpenReceiveMapWindow();
    TzPropertiesView* window = Editor().GetWindow(Direction::Receive);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetServicesGrid()->GetRows().size(), 1u);
    EXPECT_EQ(Entry(0x1700, 5).GetName(), "SubIndex  0005");
    EXPECT_TRUE(Entry(0x1700, 5).IsWritable());

    // A choice in entry 5 of an empty map lands in entry 1.
    ASSERT_TRUE(Entry(0x1700, 5).SetAsString("0x60400010 - Control Word", TzValueOrigin::Given));
    // The choice was made in entry 5 but the copy is packed from the front, so it becomes entry 1
    // and the count goes to 01. One entry and nine empty ones keep the text at its fixed ten
    // entries.
    EXPECT_EQ(CopyText(0x1700).substr(6), "&01&60400010" + EmptyEntries(9));
    // The object code 0x60400010 ends in hex 10, a 16-bit object, yet the row shows UDINT and 32.
    // The two columns describe the map entry, which is itself a 32-bit number.
    EXPECT_EQ(Entry(0x1700, 1).GetTypeValue(), "UDINT");
    EXPECT_EQ(Entry(0x1700, 1).GetSizeValue(), "32");
    // Entry 5, where the choice was made, is empty again after the packing and shows no type.
    EXPECT_EQ(Entry(0x1700, 5).GetAsString(), "----------");
    EXPECT_EQ(Entry(0x1700, 5).GetTypeValue(), " ");

    // Emptying entry 2 of four moves 3 and 4 up.
    for (const char* object : {"0x607A0020 - Target Position", "0x60FF0020 - Target Velocity",
                               "0x60600008 - Modes of Operation"})
        ASSERT_TRUE(Entry(0x1700, 10).SetAsString(object, TzValueOrigin::Given));
    // Each of the three choices was made in entry 10 and moved up to the first free place, that is
    // 2, 3 and 4. Entry 10 was therefore free again for the next one, and the count is 1 + 3 = 4.
    EXPECT_EQ(Entry(0x1700, 0).GetAsString(), "4");
    ASSERT_TRUE(Entry(0x1700, 2).SetAsString("----------", TzValueOrigin::Given));
    // Without 607A0020 the entries 60FF0020 and 60600008 move from 3 and 4 to 2 and 3. The count
    // drops to 03, and seven empty entries fill the text up to ten.
    EXPECT_EQ(CopyText(0x1700).substr(6), "&03&60400010&60FF0020&60600008" + EmptyEntries(7));
    EXPECT_EQ(Entry(0x1700, 3).GetSizeValue(), "32") << "an 8-bit object is mapped by a 32-bit entry";
    EXPECT_FALSE(Entry(0x1700, 4).SetAsString("Unexpected Value", TzValueOrigin::Given)) << "the marker is no choice";

    // The assignment's count follows its one PDO.
    ASSERT_TRUE(Entry(0x1C12, 1).SetAsString("0x1702 - User 3rd Receive PDO Mapping", TzValueOrigin::Given));
    // An assignment has its own layout: four places of four digits each, where a map has ten
    // places of eight digits.
    EXPECT_EQ(CopyText(0x1C12).substr(6), "&01&1702&0000&0000&0000");
    ASSERT_TRUE(Entry(0x1C12, 1).SetAsString("----------", TzValueOrigin::Given));
    EXPECT_EQ(CopyText(0x1C12).substr(6), "&00&0000&0000&0000&0000");
    EXPECT_TRUE(Sent(link, "PDW").empty()) << "nothing reaches the drive before Apply";
}

TEST_F(PdoNodes, ApplyWritesOnlyTheChangedMapsInPermittedStates)
{
    // Set before the tree is built, because building it already reads the user maps into the edit
    // copies. The reply starts with the six digits of the object, as the drive sends it.
    link.drive.SetValue("PDR001B01*", "001B01&01&60400010");  // an entry the transmit list lacks
    BuildTree();
    Editor().OpenTransmitMapWindow();
    EXPECT_EQ(Entry(0x1B01, 1).GetAsString(), "60400010") << "an unknown entry shows its digits";
    EXPECT_EQ(Entry(0x1B01, 1).GetTypeValue(), "UDINT");
    // The same map is held by two sets of editors. The page's one has no option for this entry and
    // falls back to the marker, while the edit window's one keeps the digits.
    EXPECT_EQ(Mapping().FindText(0x1B01)->editors[1]->GetAsString(), "Unexpected Value") << "the page's editor";

    link.Clear();
    on.boxes.Clear();
    Editor().ApplyTransmitPdoMap();
    // The question comes even when there is nothing to write. No answer was set up for the box,
    // and the next Apply shows that it then goes ahead.
    EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{"Are you sure you want to overwrite the Transmit PDO Map?"});
    EXPECT_TRUE(Sent(link, "PDW").empty()) << "no change, nothing written";

    ASSERT_TRUE(Entry(0x1B02, 1).SetAsString("0x60410010 - Status Word", TzValueOrigin::Given));
    link.Clear();
    Editor().ApplyTransmitPdoMap();
    // MDM90 reads the slave's state before anything is written. One write follows, for 1B02: the
    // text after the "*" is the copy from its count on. Map 1B01 with its unknown entry is
    // unchanged and is not sent.
    EXPECT_EQ(link.Commands(), (Commands{"MDM90", "PDW001B02*&01&60410010" + EmptyEntries(9)}));

    // Cancel, and a state with process data, write nothing.
    ASSERT_TRUE(Entry(0x1B03, 1).SetAsString("0x60410010 - Status Word", TzValueOrigin::Given));
    link.Clear();
    on.boxes.Clear();
    // The answer holds for one box. The first Apply below is cancelled; the second finds no answer
    // waiting and goes on to the state check.
    on.boxes.Answer(platform::MsgAnswer::kCancel);
    Editor().DoCommand(TzPdoEditorNodeMgr::kApplyTransmit);
    // Not even MDM90 is sent, so the question comes before the state is read. The change in 1B03
    // stays in the copy and is still pending for the next Apply.
    EXPECT_TRUE(link.Commands().empty());
    // State 8 is OP, in which process data is exchanged, so the maps must not change. The refusal
    // comes after the question, which is why the question is listed twice before the error.
    link.drive.SetValue("MDM90", "8");
    Editor().DoCommand(TzPdoEditorNodeMgr::kApplyTransmit);
    EXPECT_EQ(on.boxes.Texts(), (std::vector<std::string>{"Are you sure you want to overwrite the Transmit PDO Map?",
                                                          "Are you sure you want to overwrite the Transmit PDO Map?",
                                                          "Error : Invaild Operation Mode!"}));
    EXPECT_TRUE(Sent(link, "PDW").empty());
    // The state that Apply has just read also lands in the mapping's status attribute, so the page
    // shows why the write was refused.
    EXPECT_EQ(Mapping().SlaveStatus().GetAsString(), "0x08 : OP");
}

TEST_F(PdoNodes, EachWindowReadsAndWritesOnlyItsOwnAssignment)
{
    BuildTree();
    Editor().OpenReceiveMapWindow();
    ASSERT_TRUE(Entry(0x1C12, 1).SetAsString("0x1702 - User 3rd Receive PDO Mapping", TzValueOrigin::Given));
    // Keeps the unapplied receive edit, to prove further down that opening the other window
    // neither reloads nor resets it.
    const std::string edited = CopyText(0x1C12);
    link.Clear();
    Editor().OpenTransmitMapWindow();
    EXPECT_TRUE(Sent(link, "PDR001C12").empty()) << "the receive assignment is not read again";
    EXPECT_FALSE(Sent(link, "PDR001C13").empty());
    EXPECT_EQ(CopyText(0x1C12), edited);
    link.Clear();
    // The receive assignment is still changed and unapplied at this point. A transmit Apply that
    // went through all the copies would send it, so an empty list proves that the two directions
    // are kept apart.
    Editor().ApplyTransmitPdoMap();
    EXPECT_TRUE(Sent(link, "PDW").empty()) << "nothing of the transmit window changed";
}

TEST_F(PdoNodes, AMinimisedEditWindowComesBackWithWhatWasEntered)
{
    BuildTree();
    Editor().OpenTransmitMapWindow();
    TzPropertiesView* window = Editor().GetWindow(Direction::Transmit);
    ASSERT_TRUE(Entry(0x1B00, 1).SetAsString("0x60640020 - Position Actual Value", TzValueOrigin::Given));
    CSizableChildFrame* frame = window->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetHelpTopic(), 1762u);
    frame->showMinimized();
    link.Clear();
    // Opening the window again finds the existing one, restores it and leaves its copies alone. A
    // fresh read here would overwrite the entry made above.
    Editor().OpenTransmitMapWindow();
    EXPECT_EQ(Editor().GetWindow(Direction::Transmit), window);
    EXPECT_FALSE(frame->isMinimized());
    // Twelve characters are the count and the first entry: 3 for "&01" and 9 for "&60640020".
    EXPECT_EQ(CopyText(0x1B00).substr(6, 12), "&01&60640020");
    EXPECT_TRUE(link.Commands().empty()) << "nothing is read again";

    // Once closed, the next window reads the drive's maps again.
    frame->close();
    // Closing leaves the deletion to a posted event, and no event loop runs in the test to deliver
    // it. Without this line the editor would still know the window. The window and frame pointers
    // must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Editor().GetWindow(Direction::Transmit), nullptr);
    Editor().OpenTransmitMapWindow();
    // The entry was never applied, so it went with the window: the new copy shows the drive's own
    // map, with a count of 00.
    EXPECT_EQ(CopyText(0x1B00).substr(6, 3), "&00");
}

TEST_F(PdoNodes, ADictionaryPageIsGroupedByRecord)
{
    // A small folder with its own table stands in for the drive's, so the expected groups do not
    // depend on the real dictionary. The node built on it uses page 0.
    CommunicationFolder folder;
    folder.Init();
    auto* item = new QTreeWidgetItem(&tree, {QStringLiteral("Object 1 ")});
    auto* node = new TzDictionaryNodeMgr(&folder, item, &tree, 0);
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    TzPropertyGroup& page = *node->GetProperties();
    EXPECT_EQ(page.GetName(), "Object 1");
    EXPECT_EQ(GroupNames(page), (std::vector<std::string>{"", "Identify", "Backup Parameter Handling",
                                                          "Sync Manager 2 Synchronization"}));
    // Entries that belong to no record are collected in the unnamed group at the front; the named
    // groups carry the record's index as their number.
    EXPECT_EQ(page.GetGroups()[0]->GetProperties().size(), 3u);
    EXPECT_EQ(page.GetGroups()[1]->GetNumber(), "1018");
    EXPECT_EQ(page.GetGroups()[1]->GetProperties().size(), 5u);
    EXPECT_EQ(page.GetGroups()[3]->GetProperties().back()->GetName(), "Sync Error");
    EXPECT_EQ(GroupNames(*node->GetStatuses()), std::vector<std::string>{"ECAT Status"});
    EXPECT_TRUE(node->HasPDOMaps());
    // The folder is a local of this test while the tree belongs to the fixture, so the node must
    // go before the test ends. Its item is cleared first so that it does not point to a deleted
    // manager.
    TzWorkspaceView::SetNodeMgr(item, nullptr);
    delete node;
    delete item;

    // "Save ECAT Objects" saves the drive's EtherCAT objects.
    BuildTree();
    auto& drivePage = NodeAt<TzDictionaryNodeMgr>(1);
    TzNodeMgr::RowList commands;
    drivePage.BuildCommandRows(commands);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<TzCommandRow*>(commands.front())->GetText(), "Save ECAT Objects");
    // Rows made by BuildCommandRows belong to the caller when no grid takes them, so the test
    // deletes them.
    delete commands.front();
    drivePage.DoCommand(42861);
    drivePage.DoCommand(42862);
    // Two commands give one frame: 42862 is the editor's next command and means nothing to a
    // dictionary page.
    EXPECT_EQ(link.Commands(), Commands{"PDW00101003TT&SAVE"});
}

TEST_F(PdoNodes, WithoutEngineeringModeTheTestPanelOnlyMonitors)
{
    BuildTree();
    auto& node = NodeAt<TzPdoTestPanelNodeMgr>(6);
    EXPECT_EQ(node.GetProperties()->GetName(), "Online");
    EXPECT_TRUE(node.GetProperties()->GetProperties().empty());
    EXPECT_TRUE(node.GetProperties()->GetGroups().empty());
    EXPECT_FALSE(node.HasCommands());
    TzNodeMgr::RowList commands;
    node.BuildCommandRows(commands);
    // The row list is tested as well as HasCommands, so both ways of asking agree that there is
    // nothing to run.
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(GroupNames(*node.GetStatuses()),
              (std::vector<std::string>{"ECAT Status", "ECAT Monitoring", "ECAT Error"}));
}

TEST_F(PdoNodes, InEngineeringModeTheTestPanelRunsTests)
{
    // Has to come before BuildTree, or the node would be set up as the monitor of the previous
    // test.
    app.SetEngMode(true);
    BuildTree();
    auto& node = NodeAt<TzPdoTestPanelNodeMgr>(6);
    EXPECT_TRUE(node.HasCommands());
    // "ECAT Status" is now among the property groups, whereas the monitor shows it with the
    // statuses.
    EXPECT_EQ(GroupNames(*node.GetProperties()),
              (std::vector<std::string>{"Operation Mode", "Test Run", "ECAT Status"}));
    EXPECT_EQ(node.GetProperties()->GetProperties()[5]->GetName(), "Acceleration");
    TzNodeMgr::RowList commands;
    node.BuildCommandRows(commands);
    ASSERT_EQ(commands.size(), 22u);
    EXPECT_EQ(static_cast<TzCommandRow*>(commands[9])->GetText(), "ABSoulte");
    // The last of the 22 rows is the queue clear, the command sent first below.
    EXPECT_EQ(static_cast<TzCommandRow*>(commands.back())->GetCommand(), 42876u);
    for (TzGridRow* row : commands)
        delete row;

    node.DefaultAction();
    TzPropertiesGrid* grid = node.GetPropsView()->GetParamGrid();
    // These columns are closed by a width of 0, which leaves the value column visible.
    for (int column : {1, 3, 5, 6, 8})
        EXPECT_EQ(grid->GetColWidth(column), 0) << column;
    EXPECT_GT(grid->GetColWidth(TzAttributeRow::kValueCol), 0);

    link.Clear();
    node.DoCommand(42876);  // "Queue Clear"
    node.DoCommand(42870);  // "Stop": the halt
    node.DoCommand(42880);
    node.DoCommand(42890);
    node.DoCommand(42836);
    // Five commands give three frames, in the order they were called: the queue clear, the halt
    // and the save. Two of the last three ids send nothing on this panel.
    EXPECT_EQ(link.Commands(),
              (Commands{"PPE000000&000114", "PPE000000&000009&00002710&00002710&000186A0&000186A0&000F4240",
                        "PDW00101003TT&SAVE"}));
    // The whole sequence asks for a single wait, of 100. An extra or a missing wait changes this
    // list.
    EXPECT_EQ(on.waits, std::vector<int>{100});
    app.SetEngMode(false);
}

TEST_F(PdoNodes, TheDictionaryNodesGroupTheRealTablesByRecord)
{
    BuildTree();
    auto& communication = NodeAt<TzDictionaryNodeMgr>(1);
    const TzPropertyGroup& object1 = *communication.GetProperties();
    EXPECT_EQ(object1.GetName(), "Object 1");
    std::vector<std::pair<std::string, std::size_t>> groups;
    // Number and name are joined by a blank, so the unnamed group without a number reads " ".
    for (const auto& sub : object1.GetGroups())
        groups.push_back({sub->GetNumber() + " " + sub->GetName(), sub->GetProperties().size()});
    EXPECT_EQ(groups, (std::vector<std::pair<std::string, std::size_t>>{
                          {" ", 5},
                          {"1010 Store Parameters", 5},
                          {"1011 Restore Parameters", 5},
                          {"1018 Identify", 5},
                          {"10E0 Station Alias ID", 5},
                          {"10F0 Backup Parameter Handling", 3},
                          {"10F1 Error Settings", 3},
                          {"10F3 Diagnosis History", 6},
                          {"1C00 Sync Manager Communication Type", 5},
                          {"1C32 Sync Manager 2 Synchronization", 12},
                          {"1C33 Sync Manager 3 Synchronization", 12},
                      }));
    // The twin rows of the two sync manager records are each their own attribute.
    EXPECT_NE(object1.GetGroups()[9]->GetProperties()[1], object1.GetGroups()[10]->GetProperties()[1]);

    const TzPropertyGroup& object6 = *NodeAt<TzDictionaryNodeMgr>(5).GetProperties();
    // The assert protects the fixed positions used below.
    ASSERT_EQ(object6.GetGroups().size(), 16u);
    std::vector<std::size_t> sizes;
    for (const auto& sub : object6.GetGroups())
        sizes.push_back(sub->GetProperties().size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{26, 3, 1, 3, 9, 3, 3, 1, 3, 2, 3, 9, 3, 12, 3, 2}));
    EXPECT_EQ(object6.GetGroups()[1]->GetName(), "Position Range Limit");
    // The sixteen sizes add up to 86, so the top group has no attributes of its own and every row
    // lies in one of the groups.
    EXPECT_EQ(Listed(object6).size(), 86u);

    // Grouping must not lose or repeat an entry, so the rows of each page are compared with the
    // entry count of the page behind it.
    for (int item : {2, 3, 4}) {
        const TzPropertyGroup& page = *NodeAt<TzDictionaryNodeMgr>(item).GetProperties();
        EXPECT_EQ(Listed(page).size(), static_cast<std::size_t>(NodeAt<TzDictionaryNodeMgr>(item).GetPage()->GetEntryCount()));
    }
    EXPECT_EQ(NodeAt<TzDictionaryNodeMgr>(3).GetProperties()->GetGroups().size(), 1u);
    EXPECT_EQ(NodeAt<TzDictionaryNodeMgr>(4).GetProperties()->GetGroups().size(), 1u);
}

TEST_F(VexaNPdoNodes, TheManufacturerNodeListsTheEntriesOfTheDrivesFirmware)
{
    struct Case {
        std::uint32_t firmware;
        std::size_t listed;
        std::size_t smartTuning;  // 211B
        std::size_t polarity;     // 2526
        std::size_t direction;    // 2516
    };
    // Taken from the table itself: each comparison adds 1 or 0, so this is the number of entries
    // whose first version is 517 or lower.
    std::size_t at517 = 0;
    for (const TzDictionaryEntry& row : vexan_pdo::VexaNManufacturer())
        at517 += row.firstVersion <= 517;
    // From 522 to 526 the total grows by 5, from 452 to 457, which is exactly the record 2526
    // going from 0 to 5 rows. Record 2516 has 1 row at 517 and all 5 from 522 on.
    const Case cases[] = {{517, at517, 0, 0, 1}, {522, 452, 5, 0, 5}, {526, 457, 5, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        VexaNTree vexaN(c.firmware);
        QTreeWidgetItem* folder = ChildNamed(vexaN.driveItem, "ECAT Objects");
        auto& node = vexaN.NodeOf<TzDictionaryNodeMgr>(ChildNamed(folder, "Object 2 "));
        const TzPropertyGroup& page = *node.GetProperties();
        EXPECT_EQ(Listed(page).size(), c.listed);
        std::map<std::string, std::size_t> records;
        for (const auto& sub : page.GetGroups())
            if (!sub->GetNumber().empty())
                records[sub->GetNumber()] = sub->GetProperties().size();
        // Must stay before the lookups below: records[] adds a missing key with the value 0, so a
        // lost group would look the same as one with no rows. At 517 the groups 211B and 2526
        // exist but are empty.
        EXPECT_EQ(records.size(), 45u) << "every record keeps its group";
        EXPECT_EQ(records["211B"], c.smartTuning);
        EXPECT_EQ(records["2526"], c.polarity);
        EXPECT_EQ(records["2516"], c.direction);
        // Entries the firmware does not have are left out of the groups; they are not listed and
        // then hidden.
        for (TzAttribute* attribute : Listed(page))
            EXPECT_FALSE(attribute->IsHidden()) << attribute->GetName();
    }
}

TEST_F(PdoNodes, EachOperationModePageShowsItsProfileEntries)
{
    BuildTree();
    QTreeWidgetItem* opMode = ChildNamed(driveItem, "ECAT OP Mode");
    ASSERT_NE(opMode, nullptr);
    EXPECT_EQ(ChildTexts(opMode), (std::vector<std::string>{"CSP", "CSV", "CST", "HM", "PP"}));
    std::string report;
    TzWorkspaceView::NodeMgrOf(opMode)->Report(report);
    EXPECT_EQ(report, "Opeation Mode Configuration\r\n");

    TzDictionaryPage& profile = *FolderOf(*on.drive).GetPage(5);
    // In the order of the pages, as the loop uses one index for this table, the tree's children
    // and the flags in each entry's shown array.
    const std::pair<const char*, std::size_t> counts[] = {{"CSP", 32}, {"CSV", 14}, {"CST", 16}, {"HM", 19}, {"PP", 42}};
    const std::size_t pages = operation_mode::kPages;
    for (std::size_t page = 0; page < pages; ++page) {
        SCOPED_TRACE(counts[page].first);
        auto& node = *dynamic_cast<TzOperationPageNodeMgr*>(TzWorkspaceView::NodeMgrOf(opMode->child(int(page))));
        EXPECT_EQ(node.GetMenuID(), 513u);
        EXPECT_EQ(node.GetMenuSubIndex(), 18u);
        EXPECT_TRUE(node.HasPDOMaps());
        const auto& shown = node.GetProperties()->GetProperties();
        ASSERT_EQ(shown.size(), counts[page].second);
        // In table order, each the 0x6000 page's own attribute.
        std::size_t at = 0;
        // The table covers all the modes, so entries not flagged for this page are skipped. The
        // position in the shown rows moves on only for a match and falls behind the position in
        // the table.
        for (const TzOperationEntry& entry : operation_mode::Entries()) {
            if (!entry.shown[page])
                continue;
            EXPECT_EQ(shown[at], profile.FindEntry(entry.id)) << entry.name;
            EXPECT_EQ(shown[at]->GetName(), entry.name);
            ++at;
        }
        const auto twice = [&](const char* name) {
            return std::count_if(shown.begin(), shown.end(), [&](TzAttribute* a) { return a->GetName() == name; });
        };
        // Pages 0 and 4 are CSP and PP. Both limit names occur twice there because different
        // entries carry the same name, so a lookup by name alone would not tell them apart.
        const bool limits = page == 0 || page == 4;
        EXPECT_EQ(twice("Min Position Limit"), limits ? 2 : 0);
        EXPECT_EQ(twice("Max Position Limit"), limits ? 2 : 0);
    }
    auto& csp = *dynamic_cast<TzOperationPageNodeMgr*>(TzWorkspaceView::NodeMgrOf(opMode->child(0)));
    EXPECT_EQ(csp.GetObject()->GetChildren()[3]->GetName()->GetValue(), "Homing");

    // An edit on the CSP page is an edit of the 0x6000 entry, written to the drive.
    TzAttribute* target = nullptr;
    for (TzAttribute* attribute : csp.GetProperties()->GetProperties())
        if (attribute->GetName() == "Target Position")
            target = attribute;
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->SetAsString("1000", TzValueOrigin::Given));
    // 1000 is hex 3E8, sent as eight digits. The head names the object: index 607A, subindex 00
    // and hex 20 for 32 bits. It is the first frame since the tree was built, so reading the pages
    // sent nothing.
    EXPECT_EQ(link.Commands(), Commands{"PDW00607A0020&000003E8"});
    // The entry id ends in the object's index, 607A. Looking it up on the profile page shows that
    // the edit made through CSP changed that entry and not a copy.
    EXPECT_EQ(profile.FindEntry(0x29607A)->GetAsString(), "1000");

    // "Save ECAT Objects" on line; nothing for another id.
    TzNodeMgr::RowList commands;
    csp.BuildCommandRows(commands);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<TzCommandRow*>(commands.front())->GetText(), "Save ECAT Objects");
    EXPECT_EQ(static_cast<TzCommandRow*>(commands.front())->GetCommand(), 42861u);
    delete commands.front();
    link.Clear();
    csp.DoCommand(42862);
    csp.DoCommand(42861);
    EXPECT_EQ(link.Commands(), Commands{"PDW00101003TT&SAVE"});
    // Off line the same command must stay silent, as there is no drive to save in.
    on.device.SetOffLine(true);
    link.Clear();
    csp.DoCommand(42861);
    EXPECT_TRUE(link.Commands().empty());
    on.device.SetOffLine(false);
}

TEST_F(VexaNPdoNodes, ThePPPageComesWithFirmware522AndTheSaveWith517)
{
    // The versions sit on both sides of the limits: 516 is the last without the save, and 521 has
    // the save but not yet the PP page that comes with 522.
    const std::pair<std::uint32_t, bool> cases[] = {{516, false}, {521, false}, {522, true}};
    for (const auto& [firmware, pp] : cases) {
        SCOPED_TRACE(firmware);
        VexaNTree vexaN(firmware);
        QTreeWidgetItem* opMode = ChildNamed(vexaN.driveItem, "ECAT OP Mode");
        ASSERT_NE(opMode, nullptr);
        std::vector<std::string> expected{"CSP", "CSV", "CST", "HM"};
        if (pp)
            expected.push_back("PP");
        EXPECT_EQ(ChildTexts(opMode), expected);
        auto& csv = vexaN.NodeOf<TzOperationPageNodeMgr>(opMode->child(1));
        EXPECT_EQ(csv.GetMenuID(), 390u);
        // The CSV page has the same 14 rows as on a VexaNB drive, while its menu and the save
        // command below have ids of their own.
        EXPECT_EQ(csv.GetProperties()->GetProperties().size(), 14u);
        vexaN.on.link.Clear();
        csv.DoCommand(42591);
        EXPECT_EQ(vexaN.on.link.Commands(),
                  firmware >= 517 ? Commands{"PDW00101003TT&SAVE"} : Commands{});
    }
}

// A connected VexaNV or VexaND drive's tree, built in or out of engineering mode.
struct NetworkTreeCase {
    // Names the family in the trace of a failure; the other fields are the values expected from
    // its nodes.
    const char* word;
    unsigned menu;
    unsigned firstCommand;  // the editor's "Save ECAT Objects", the panel's "Amp On"
    // Differs from the editor's save id, although both commands send the same frame.
    unsigned panelSave;
    // The command id of the panel's second row, at index 1.
    unsigned blank;
    const char* absolute;
};

template <class DriveClass, class Storage, class Device, class Node>
struct FamilyTree {
    NetworkOnLine<DriveClass, Storage, Device> on;
    TzWorkspaceView tree;
    QTreeWidgetItem* driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive")});
    FamilyTree(DriveComm* comm, const char* model, std::uint32_t firmware) : on(comm, model, firmware)
    {
        auto* node = new Node(on.drive.get(), driveItem, &tree);
        TzWorkspaceView::SetNodeMgr(driveItem, node);
        node->SetupNode();
        // Kept before the log is cleared, because the reads made while the tree is built are
        // checked later. The log then starts empty for the commands of the test.
        built = on.link.Commands();
        on.link.Clear();
    }
    // As in the other trees, the nodes are shut down while the drive, declared before the tree,
    // still exists.
    ~FamilyTree() { tree.OnDestroy(); }
    Commands built;  // what building the tree sent
    QTreeWidgetItem* Folder() { return ChildNamed(driveItem, "ECAT Objects"); }
    template <class Manager>
    Manager& At(const char* item)
    {
        return *dynamic_cast<Manager*>(TzWorkspaceView::NodeMgrOf(ChildNamed(Folder(), item)));
    }
};

using VexaNVTree = FamilyTree<VexaNVDrive, VexaNVStorage, VexaNVDevice, VexaNVNodeMgr>;
using VexaNDTree = FamilyTree<VexaNDDrive, VexaNDStorage, VexaNDDevice, VexaNDNodeMgr>;

// What both families' nodes show and do, with the family's menu and command ids.
template <class Tree>
void CheckFamilyNodes(Tree& t, const NetworkTreeCase& c, TzMorvaneApp& app)
{
    SCOPED_TRACE(c.word);
    // Building the tree reads the texts the edit windows edit, and no other PDO text: both
    // assignments first, then the receive maps, then the transmit maps.
    Commands texts;
    for (const std::string& command : t.built)
        if (command.rfind("PDR", 0) == 0)
            texts.push_back(command);
    // Two assignments, five receive and five transmit maps: 12 reads. The order is checked too,
    // since the whole list is compared.
    EXPECT_EQ(texts, (Commands{"PDR001C12*", "PDR001C13*", "PDR001700*", "PDR001701*", "PDR001702*", "PDR001703*",
                               "PDR001704*", "PDR001B00*", "PDR001B01*", "PDR001B02*", "PDR001B03*", "PDR001B04*"}));
    // The items; each page's menu is the family's, its rows without the status heading.
    EXPECT_EQ(ChildTexts(t.Folder()), (std::vector<std::string>{"PDOMapping", "Object 1 ", "Object 2 ", "Object 3 ",
                                                                 "Object 5 ", "Object 6 ", "Online"}));
    auto& editor = t.template At<TzPdoEditorNodeMgr>("PDOMapping");
    auto& objects = t.template At<TzDictionaryNodeMgr>("Object 1 ");
    for (TzNodeMgr* node : {static_cast<TzNodeMgr*>(&editor), static_cast<TzNodeMgr*>(&objects)}) {
        EXPECT_EQ(node->GetMenuID(), c.menu);
        EXPECT_TRUE(node->GetStatuses()->GetGroups().empty());
        std::vector<std::string> status;
        for (TzAttribute* attribute : node->GetStatuses()->GetProperties())
            status.push_back(attribute->GetName());
        EXPECT_EQ(status, (std::vector<std::string>{"EtherCAT Slave Status", "EtherCAT cia402 state machine",
                                                    "EtherCAT Al Status Code"}));
        for (unsigned command : {TzCommandId::kEnableDrive, TzPdoNodeMgr::kDisableAll}) {
            TzCmdUI state;
            // Set to true beforehand, so that false afterwards proves the node cleared it and did
            // not just leave the default. A true result means the node handled the command itself.
            state.checked = true;
            EXPECT_TRUE(node->OnCmdMsg(command, &state));
            EXPECT_FALSE(state.enabled);
            EXPECT_FALSE(state.checked);
        }
    }
    EXPECT_EQ(objects.GetProperties()->GetGroups().size(), 11u);
    QTreeWidgetItem* objectsItem = ChildNamed(t.Folder(), "Object 1 ");
    t.tree.setCurrentItem(objectsItem);
    QMenu* popup = t.tree.PrepareContextMenu(objectsItem);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().front()->text().toStdString(), "Properties...");

    // The editor's rows and the 0x1000 page's save; the blank row sends nothing.
    TzNodeMgr::RowList rows;
    editor.BuildCommandRows(rows);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(static_cast<TzCommandRow*>(rows[0])->GetCommand(), c.firstCommand);
    EXPECT_EQ(static_cast<TzCommandRow*>(rows[4])->GetCommand(), c.firstCommand + 4);
    for (TzGridRow* row : rows)
        delete row;
    // The rows have just been deleted. The list is used again for the panel below, so the stale
    // pointers must go and the count of 22 must start from zero.
    rows.clear();
    t.on.link.Clear();
    // The offsets stop at 4, the blank row, and leave out the last two rows. Five calls give four
    // frames, and the save of the dictionary page adds the fifth.
    for (unsigned offset = 0; offset < 5; ++offset)
        editor.DoCommand(c.firstCommand + offset);
    objects.DoCommand(c.firstCommand);
    EXPECT_EQ(t.on.link.Commands(), (Commands{"PDW00101003TT&SAVE", "PDW00101103TT&LOAD", "PDW00101101TT&LOAD",
                                              "PDW00101003TT&EDIC", "PDW00101003TT&SAVE"}));

    // Applying in a state with process data writes nothing.
    editor.OpenReceiveMapWindow();
    // A real change is needed here: an unchanged map is never written, so without it the test
    // would pass whatever the state. Editor 1 is the first entry, as 0 holds the count.
    ASSERT_TRUE(editor.FindCopy(0x1700)->editors[1]->SetAsString("0x60400010 - Control Word", TzValueOrigin::Given));
    t.on.link.drive.SetValue("MDM90", "8");
    t.on.boxes.Clear();
    t.on.link.Clear();
    editor.ApplyReceivePdoMap();
    EXPECT_EQ(t.on.boxes.Texts(), (std::vector<std::string>{"Are you sure you want to overwrite the Receive PDO Map?",
                                                            "Error : Invaild Operation Mode!"}));
    // The state was read and the write refused, so the read is the only frame.
    EXPECT_EQ(t.on.link.Commands(), Commands{"MDM90"});

    // In engineering mode the panel's rows carry the family's ids and labels.
    auto& panel = t.template At<TzPdoTestPanelNodeMgr>("Online");
    // The mode is on just while the rows are made, so this also works for a tree that was built
    // without it.
    app.SetEngMode(true);
    panel.BuildCommandRows(rows);
    app.SetEngMode(false);
    // Taking the last row out keeps it from being deleted twice: the unique pointer frees this
    // one, and the loop below frees the 21 that remain after pop_back.
    const std::unique_ptr<TzGridRow> last(rows.back());
    ASSERT_EQ(rows.size(), 22u);
    rows.pop_back();
    EXPECT_EQ(static_cast<TzCommandRow*>(rows[1])->GetCommand(), c.blank);
    EXPECT_EQ(static_cast<TzCommandRow*>(rows[9])->GetText(), c.absolute);
    EXPECT_EQ(static_cast<TzCommandRow*>(rows[12])->GetCommand(), c.firstCommand + 7) << "Reset";
    for (TzGridRow* row : rows)
        delete row;
    t.on.link.Clear();
    panel.DoCommand(c.panelSave);
    EXPECT_EQ(t.on.link.Commands(), Commands{"PDW00101003TT&SAVE"});
}

TEST_F(VexaNPdoNodes, TheVexaNVAndVexaNDNodesCarryTheirFamilysMenusAndCommands)
{
    {
        // The inner scope ends this tree before engineering mode is turned on and the next drive
        // is built.
        VexaNVTree nv(VexaNVComm::Instance(), "307", 256);
        CheckFamilyNodes(nv, {"VexaNV", 515, 6019, 6003, 6018, "Absoulte"}, app);
    }
    // The VexaND folder contains "Online" only when its tree is built in engineering mode, and the
    // shared check expects that item. The VexaNV tree has it either way, so it is built without
    // the mode.
    app.SetEngMode(true);
    VexaNDTree nd(VexaNDComm::Instance(), "515", 90);
    app.SetEngMode(false);
    CheckFamilyNodes(nd, {"VexaND", 61564, 61620, 61595, 61649, "ABSoulte"}, app);
}

TEST_F(VexaNPdoNodes, TheVexaNDFolderShowsTheTestPanelOnlyInEngineeringMode)
{
    for (bool engineering : {false, true}) {
        app.SetEngMode(engineering);
        // Both trees are built anew in each round, after the mode is set, because the folder
        // decides on its items when it is set up.
        VexaNDTree nd(VexaNDComm::Instance(), "515", 90);
        VexaNVTree nv(VexaNVComm::Instance(), "307", 256);
        const std::vector<std::string> nvItems = ChildTexts(nv.Folder());
        const std::vector<std::string> ndItems = ChildTexts(nd.Folder());
        EXPECT_EQ(nvItems.back(), "Online") << engineering;
        EXPECT_EQ(ndItems.back(), engineering ? "Online" : "Object 6 ");
        // The panel is the only difference: the six other items are there in both modes.
        EXPECT_EQ(ndItems.size(), engineering ? 7u : 6u);
    }
    app.SetEngMode(false);
}

TEST_F(VexaNPdoNodes, TheVexaNFolderShowsTheTestPanelFrom522OrInEngineeringMode)
{
    // Firmware, engineering mode and whether the panel is expected. Either condition is enough:
    // 521 needs the mode, 522 does not.
    const std::tuple<std::uint32_t, bool, bool> cases[] = {
        {521, false, false}, {521, true, true}, {522, false, true}};
    for (const auto& [firmware, engineering, shown] : cases) {
        SCOPED_TRACE(::testing::Message() << firmware << (engineering ? " eng" : ""));
        app.SetEngMode(engineering);
        VexaNTree vexaN(firmware);
        QTreeWidgetItem* folder = ChildNamed(vexaN.driveItem, "ECAT Objects");
        EXPECT_EQ(ChildNamed(folder, "Online") != nullptr, shown);
        EXPECT_EQ(ChildTexts(folder).size(), shown ? 7u : 6u);
        // The drive profile's first group leaves out "Position Window Time" before 522.
        const auto& object6 = *vexaN.NodeOf<TzDictionaryNodeMgr>(ChildNamed(folder, "Object 6 ")).GetProperties();
        ASSERT_EQ(object6.GetGroups().size(), 16u);
        // The group has 26 rows from 522 on and one fewer before; the number of groups stays 16 in
        // both cases.
        EXPECT_EQ(object6.GetGroups()[0]->GetProperties().size(), firmware >= 522 ? 26u : 25u);
        const auto& object3 = *vexaN.NodeOf<TzDictionaryNodeMgr>(ChildNamed(folder, "Object 3 ")).GetProperties();
        EXPECT_EQ(Listed(object3).size(), firmware >= 522 ? 15u : 14u);
    }
    app.SetEngMode(false);
}

TEST_F(VexaNPdoNodes, TheVexaNVAndVexaNDOperationModesShowTheirPages)
{
    struct Case {
        const char* word;
        // The save id is the same as the editor's first command. The help topics are, in order,
        // those of the folder, of a page and of a page's properties.
        unsigned menu, save, help, pageHelp, pagePropsHelp;
        // The families differ here: VexaNV gives its heading in this report too, and VexaND gives
        // nothing.
        const char* diffReport;
    };
    // A generic lambda, since the two trees are different types. It is given each tree as built,
    // and needs the dictionary pages but not the test panel.
    const auto check = [&](auto& t, const Case& c) {
        SCOPED_TRACE(c.word);
        QTreeWidgetItem* opMode = ChildNamed(t.driveItem, "ECAT OP Mode");
        ASSERT_NE(opMode, nullptr);
        // The operation modes come directly after the objects folder in the drive's tree.
        EXPECT_EQ(t.driveItem->indexOfChild(opMode), t.driveItem->indexOfChild(t.Folder()) + 1);
        EXPECT_EQ(ChildTexts(opMode), (std::vector<std::string>{"CSP", "CSV", "CST", "HM", "PP"}));
        TzNodeMgr& folderNode = *TzWorkspaceView::NodeMgrOf(opMode);
        EXPECT_EQ(folderNode.GetHelpTopic(), c.help);
        EXPECT_EQ(folderNode.GetMenuID(), 0u) << "no menu";
        std::string report;
        folderNode.Report(report);
        EXPECT_EQ(report, "Opeation Mode Configuration\r\n");
        report.clear();
        folderNode.ReportDiffDefaultParam(report);
        EXPECT_EQ(report, c.diffReport);
        TzCmdUI state;
        state.checked = true;
        EXPECT_TRUE(folderNode.OnCmdMsg(TzCommandId::kEnableDrive, &state));
        EXPECT_FALSE(state.enabled);

        auto& csp = *dynamic_cast<TzOperationPageNodeMgr*>(TzWorkspaceView::NodeMgrOf(opMode->child(0)));
        auto& pp = *dynamic_cast<TzOperationPageNodeMgr*>(TzWorkspaceView::NodeMgrOf(opMode->child(4)));
        EXPECT_EQ(csp.GetMenuID(), c.menu);
        EXPECT_EQ(csp.GetHelpTopic(), c.pageHelp);
        EXPECT_EQ(csp.GetPropsHelpTopic(), c.pagePropsHelp);
        EXPECT_EQ(csp.GetProperties()->GetProperties().size(), 32u);
        EXPECT_EQ(pp.GetProperties()->GetProperties().size(), 42u);
        // An edit in "CSP" is the 0x6000 entry's, which "PP" shows too.
        TzDictionaryPage& profile = *FolderOf(*t.on.drive).GetPage(5);
        TzAttribute* target = profile.FindEntry(0x29607A);
        ASSERT_NE(target, nullptr);
        const auto& cspRows = csp.GetProperties()->GetProperties();
        const auto& ppRows = pp.GetProperties()->GetProperties();
        // The search compares pointers, so finding the same one in both pages shows that they
        // share the attribute and that an edit in one is seen in the other.
        EXPECT_NE(std::find(cspRows.begin(), cspRows.end(), target), cspRows.end());
        EXPECT_NE(std::find(ppRows.begin(), ppRows.end(), target), ppRows.end());
        t.on.link.Clear();
        ASSERT_TRUE(target->SetAsString("-1000", TzValueOrigin::Given));
        // -1000 goes out as a 32-bit two's complement number: hex 100000000 less 3E8 is FFFFFC18.
        EXPECT_EQ(t.on.link.Commands(), Commands{"PDW00607A0020&FFFFFC18"});

        TzNodeMgr::RowList rows;
        csp.BuildCommandRows(rows);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(static_cast<TzCommandRow*>(rows.front())->GetCommand(), c.save);
        delete rows.front();
        t.on.link.Clear();
        csp.DoCommand(c.save);
        EXPECT_EQ(t.on.link.Commands(), Commands{"PDW00101003TT&SAVE"});
        t.on.device.SetOffLine(true);
        t.on.link.Clear();
        csp.DoCommand(c.save);
        EXPECT_TRUE(t.on.link.Commands().empty());
        t.on.device.SetOffLine(false);

        // The manufacturer page's first record.
        const auto& object2 = *t.template At<TzDictionaryNodeMgr>("Object 2 ").GetProperties();
        // Checked with an assert because the lines below read group 1 directly.
        ASSERT_GE(object2.GetGroups().size(), 2u);
        EXPECT_EQ(object2.GetGroups()[0]->GetName(), "");
        EXPECT_EQ(object2.GetGroups()[1]->GetNumber(), "2002");
        EXPECT_EQ(object2.GetGroups()[1]->GetName(), "Selection of 4 Basic Mode");
        EXPECT_EQ(object2.GetGroups()[1]->GetProperties().size(), 5u);
    };
    {
        VexaNVTree nv(VexaNVComm::Instance(), "307", 256);
        check(nv, {"VexaNV", 515, 6019, 2311, 2312, 2355, "Opeation Mode Configuration\r\n"});
    }
    // Built without engineering mode, so this folder has no "Online" item; nothing in the check
    // asks for it.
    VexaNDTree nd(VexaNDComm::Instance(), "515", 90);
    check(nd, {"VexaND", 61564, 61620, 1963, 1964, 2007, ""});
}

}  // namespace
}  // namespace pdo_nodes_test
