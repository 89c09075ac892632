/*
 * Drives the workspace tree's node managers through real tree items, windows, storages and files,
 * and checks the outcome. In the fixture tests, pages and folders are built under a folder, the
 * matching node manager is looked up with Child, one action is run on it, and then the objects,
 * the tree and the message texts gathered in boxes are compared with what is expected. The copy
 * and export tests add a storage that breaks, or cancels the progress, at a chosen read or write.
 * Static state such as the menu table, the meter opener and the message presenter is shared by the
 * whole process, so a test that changes it puts it back. The last test needs no nodes: it shows a
 * real message box and lets a timer press its button.
 */
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzValueNotes.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzProgressMeter.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzQtMessagePresenter.h"

#include "NodeFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace tz_node_mgr_test {
namespace {

using namespace tztest;

// Sends the double click straight to the viewport, so the handler has finished when this returns.
// The tree is shown first so that its rows are laid out. The item must lie under expanded parents:
// a row inside a collapsed one has no rectangle to aim at.
void DoubleClick(TzWorkspaceView& tree, QTreeWidgetItem* item)
{
    tree.show();
    const QPoint point = tree.visualItemRect(item).center();
    QMouseEvent event(QEvent::MouseButtonDblClick, point, tree.viewport()->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.viewport(), &event);
}

// Reads in binary mode, so line ends are compared exactly as they were written. A file that cannot
// be opened gives an empty string, the same as an empty file, so a test that cares about the
// difference asks the file system.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using NodeWindows = NodeFixture;

TEST_F(NodeWindows, ADoubleClickOpensOnePropertiesWindowAndASecondOnlyBringsItForward)
{
    Page* page = NewPage(root, "Gains");
    TestNodeMgr* node = top->Child(page);
    ASSERT_NE(node, nullptr);
    // Without this the page's row is not on view and the click would miss it.
    rootItem->setExpanded(true);

    DoubleClick(tree, node->GetNode());
    ASSERT_NE(node->GetPropsView(), nullptr);
    EXPECT_EQ(app.area->subWindowList().size(), 1);
    EXPECT_EQ(node->GetPropsView()->GetParamGrid()->GetRows().size(), 3u) << "name, label and added text";
    EXPECT_NE(node->GetPropsView()->GetStatusGrid(), nullptr) << "the page has a status value";
    EXPECT_EQ(node->GetPropsFrame()->GetController(), node);

    // Minimizing gives the second double click something visible to do. That documentsBuilt stays
    // at 1 then shows that the existing window was reused, not closed and built anew.
    node->GetPropsFrame()->showMinimized();
    DoubleClick(tree, node->GetNode());
    EXPECT_EQ(node->documentsBuilt, 1);
    EXPECT_EQ(app.area->subWindowList().size(), 1);
    EXPECT_FALSE(node->GetPropsFrame()->isMinimized()) << "brought back";
}

TEST_F(NodeWindows, ANodeWithoutStatusValuesGetsNoStatusPaneAndTheSwitchIsBackAfterwards)
{
    Page* page = NewPage(root, "Gains", false);
    TestNodeMgr* node = top->Child(page);
    node->ShowProperties();
    ASSERT_NE(node->GetPropsView(), nullptr);
    EXPECT_EQ(node->GetPropsView()->GetStatusGrid(), nullptr);
    // The flag is static: a false left behind by this window would carry over to properties views
    // created later.
    EXPECT_TRUE(TzPropertiesView::s_bCreateStatusPane);
}

TEST_F(NodeWindows, ClosingThePropertiesWindowOfAnOnLinePageStoresTheDriveParameters)
{
    // The device is put on line before the page is made, so the page and its window live on a
    // connected drive from the start.
    device.SetOffLine(false);
    Page* page = NewPage(root, "Gains");
    TestNodeMgr* node = top->Child(page);
    node->ShowProperties();
    ASSERT_TRUE(node->IsWindowOpen());
    node->GetPropsFrame()->close();
    // The test runs no event loop, so objects waiting for a deferred delete would linger.
    // Delivering those events by hand completes the closing before the node's pointers are
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(device.saves, 1);
    EXPECT_EQ(node->GetPropsView(), nullptr);
    EXPECT_FALSE(node->IsWindowOpen());
    EXPECT_TRUE(node->CloseWindows()) << "nothing left to close";
    // Off line again before the fixture is torn down, so the teardown does not run against a
    // connected device.
    device.SetOffLine(true);
}

// Closing a node's windows from outside (a parent's walk, Close All, Exit) asks each window
// as its close box does: a window that stays ends the walk and keeps the windows after it;
// the node's own teardown closes them unasked.
TEST_F(NodeWindows, ClosingTheWindowsAsksEachAsItsCloseBoxAndOneThatStaysEndsTheWalk)
{
    struct Case {
        const char* way;
        bool refused;
        std::function<bool(TestNodeMgr& parent, TestNodeMgr& first)> close;  // what the walk answers
        int asked;        // questions to the first node
        bool open;        // its window afterwards
        bool secondOpen;  // the window of the node after it
    };
    // In the refused parent's walk the second window stays because the walk ended at the first. In
    // the last two cases it stays for another reason: the call goes to the first node alone, and
    // nobody asks the second.
    const std::vector<Case> cases = {
        {"the parent's walk", false, [](TestNodeMgr& parent, TestNodeMgr&) { return parent.DoCloseWindows(); }, 1,
         false, false},
        {"the parent's walk, refused", true,
         [](TestNodeMgr& parent, TestNodeMgr&) { return parent.DoCloseWindows(); }, 1, true, true},
        {"the node's own, refused", true, [](TestNodeMgr&, TestNodeMgr& first) { return first.CloseWindows(); }, 1,
         true, true},
        {"the teardown", true,
         [](TestNodeMgr&, TestNodeMgr& first) {
             // No answer is taken from Cleanup. The constant true that follows fits the check in
             // the loop, which expects true exactly when the first window is gone.
             first.Cleanup();
             return true;
         },
         0, false, true},
    };
    for (const Case& test : cases) {
        // Pages of the earlier cases remain under root, so the case's own text goes into the names
        // to keep them apart.
        Page* firstPage = NewPage(root, std::string("First ") + test.way);
        Page* secondPage = NewPage(root, std::string("Second ") + test.way);
        TestNodeMgr* first = top->Child(firstPage);
        TestNodeMgr* second = top->Child(secondPage);
        ASSERT_TRUE(first && second) << test.way;
        first->ShowProperties();
        second->ShowProperties();
        first->closeRefused = test.refused;
        // The answer is tied to the window: a refusal leaves it open, so open is true and the
        // expected answer is false; a window that went gives true.
        EXPECT_EQ(test.close(*top, *first), !test.open) << test.way;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(first->closesAsked, test.asked) << test.way;
        EXPECT_EQ(first->IsWindowOpen(), test.open) << test.way;
        EXPECT_EQ(second->IsWindowOpen(), test.secondOpen) << test.way;
        // Lifting the refusal lets the parent's walk clear both windows. One left open would take
        // part in the walk of the next case.
        first->closeRefused = false;
        EXPECT_TRUE(top->DoCloseWindows()) << test.way;
        EXPECT_FALSE(first->IsWindowOpen() || second->IsWindowOpen()) << test.way;
    }
}

TEST_F(NodeWindows, TheTitleFollowsTheTitleAttributeAndRenamingFollowsTheName)
{
    Page* page = NewPage(root, "Gains");
    TestNodeMgr* node = top->Child(page);
    // The format's %s is filled from the attribute's value. The label starts as "default", which
    // gives "default - Analog"; setting the label later changes the document's title with no
    // further call to the node.
    node->SetViewTitle("%s - Analog", &page->label);
    node->ShowProperties();
    CSizableChildFrame* frame = node->GetPropsFrame();
    EXPECT_EQ(frame->GetDocument()->GetTitle(), "default - Analog");
    page->label.SetAsString("Axis X", TzValueOrigin::Given);
    EXPECT_EQ(frame->GetDocument()->GetTitle(), "Axis X - Analog");

    std::string name = "Tuning";
    EXPECT_TRUE(node->EditName(name));
    EXPECT_EQ(node->GetNode()->text(0), "Tuning");
}

TEST_F(NodeWindows, TheCommandsMenuKeepsItsFirstTwoItemsWhenANodeGetsTheFocus)
{
    app.commands->addAction(QStringLiteral("Reset Drive"));
    app.commands->addAction(QStringLiteral("Save"));
    // Both entries were in the menu before the focus came, and this node brings none of its own,
    // so the count has to stay at two.
    top->GettingFocus(true);
    EXPECT_EQ(app.commands->actions().size(), 2);
}

TEST_F(NodeWindows, DriveCommandsReachTheDeviceOnlyOnLine)
{
    TzCmdUI state;
    // With a TzCmdUI the call asks for the command's state; with a null pointer, as further down,
    // it carries the command out. The answer is true even off line: the node knows the command,
    // and the state alone says that it is disabled.
    EXPECT_TRUE(top->OnCmdMsg(TzCommandId::kEnableDrive, &state));
    EXPECT_FALSE(state.enabled) << "off line";
    device.SetOffLine(false);
    device.enabled = true;
    TzCmdUI online;
    top->OnCmdMsg(TzCommandId::kEnableDrive, &online);
    EXPECT_TRUE(online.enabled);
    EXPECT_TRUE(online.checked);
    top->OnCmdMsg(TzCommandId::kEnableDrive, nullptr);
    EXPECT_EQ(device.toggles, 1);
    device.SetOffLine(true);

    top->SetHelpTopic(0);
    top->OnCmdMsg(TzCommandId::kHelp, nullptr);
    top->SetHelpTopic(1234);
    top->OnCmdMsg(TzCommandId::kHelp, nullptr);
    // A topic of zero is passed on too, but with a different second number: 3 for no topic, 1 for
    // topic 1234. The list also fixes the order of the two requests.
    EXPECT_EQ(app.help, (std::vector<std::pair<unsigned, unsigned>>{{0, 3}, {1234, 1}}));
}

TEST_F(NodeWindows, AContextMenuComesFromTheMenuTableAndANodeWithoutMenuHasNone)
{
    QMenu* owner = nullptr;
    EXPECT_EQ(top->CreateContextMenu(owner), nullptr);
    // Table 500 holds two pop-ups. Index 1 picks "Page", so the menu has the single entry "&Open"
    // with command 1, and nothing of "Drive" may appear in it.
    TzMenuTable::Set(500, {{"Drive", {{"&Copy", 57634}, {"", 0}, {"&Delete", 57632}}}, {"Page", {{"&Open", 1}}}});
    top->SetMenu(500, 1);
    QMenu* popup = top->CreateContextMenu(owner);
    ASSERT_NE(popup, nullptr);
    // The call returns the pop-up to show, but what the caller has to delete is the menu handed
    // out through owner. The pop-up goes with it, so popup must not be deleted separately.
    std::unique_ptr<QMenu> menu(owner);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions()[0]->text(), "&Open");
    EXPECT_EQ(popup->actions()[0]->data().toUInt(), 1u);
    // The table is static, so the entry would otherwise outlast the test. The menu already built
    // from it does not depend on this entry staying.
    TzMenuTable::Remove(500);

    // A pop-up registered by its index, with a sub-menu; the pop-ups before it stay empty,
    // and a node naming an empty one has no menu.
    TzMenuTable::SetPopup(501, 2,
                          {"Drive", {{"&Copy", 57634}, {"Commands", {{"Reset", 32844}, {}, {"Save", 42530}}}}});
    // Only index 2 was registered, so index 0 exists but is empty.
    top->SetMenu(501, 0);
    EXPECT_EQ(top->CreateContextMenu(owner), nullptr);
    // The first menu still belongs to the unique_ptr, so this delete relies on CreateContextMenu
    // having written owner even though it returned null. Deleting a null owner does nothing.
    delete owner;
    owner = nullptr;
    top->SetMenu(501, 2);
    popup = top->CreateContextMenu(owner);
    ASSERT_NE(popup, nullptr);
    // Frees the first menu and takes over the second. The pointers popup and commands are valid
    // for as long as this one is held.
    menu.reset(owner);
    ASSERT_EQ(popup->actions().size(), 2);
    QMenu* commands = popup->actions()[1]->menu();
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(popup->actions()[1]->text(), "Commands");
    // The empty entry between "Reset" and "Save" counts as an action of its own, a separator,
    // which makes three.
    ASSERT_EQ(commands->actions().size(), 3);
    EXPECT_EQ(commands->actions()[0]->data().toUInt(), 32844u);
    EXPECT_TRUE(commands->actions()[1]->isSeparator());
    TzMenuTable::Remove(501);
}

TEST_F(NodeWindows, MonitorGroupsHoldTheSupportedStatusValuesOfTheSubtree)
{
    EXPECT_EQ(top->BuildMonitorGroup(), nullptr) << "no status anywhere";
    Page* page = NewPage(root, "Gains");
    top->Child(page)->GetStatuses()->SetName("State");
    // The caller owns the group that is returned. Its properties are pointers to the pages' own
    // status attributes, not copies, so the page must outlive the group.
    std::unique_ptr<TzPropertyGroup> group(top->BuildMonitorGroup());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetGroups().size(), 1u);
    EXPECT_EQ(group->GetGroups()[0]->GetName(), "State");
    EXPECT_EQ(group->GetGroups()[0]->GetProperties(), std::vector<TzAttribute*>{&page->status});
}

// ---- unique names, delete, copy, paste and drag ----

using NodeCopy = NodeFixture;

TEST_F(NodeCopy, MakeUniqueNumbersTheNameAndCutsItToTheMaximum)
{
    std::string name = "Motor";
    EXPECT_TRUE(top->MakeUnique(name, kPage, 0));
    EXPECT_EQ(name, "Motor") << "no clash, no change";

    NewPage(root, "Motor");
    struct Case {
        int maximum;
        const char* expected;
    };
    // The number replaces the end of the name when there is no room to append it. "Motor1" has six
    // characters: a maximum of 5 shortens the stem to "Moto", a maximum of 1 leaves no stem at
    // all, and 0 means no limit. The results are not added to the tree, so each case meets the
    // same single clash.
    for (const Case& c : {Case{0, "Motor1"}, Case{5, "Moto1"}, Case{1, "1"}}) {
        std::string candidate = "Motor";
        EXPECT_TRUE(top->MakeUnique(candidate, kPage, c.maximum));
        EXPECT_EQ(candidate, c.expected) << "maximum " << c.maximum;
    }
    // With "Motor" and "Motor1" both taken, the count goes on to 2.
    NewPage(root, "Motor1");
    name = "Motor";
    top->MakeUnique(name, kPage, 0);
    EXPECT_EQ(name, "Motor2");
    name = "Motor";
    EXPECT_TRUE(top->MakeUnique(name, kFolder, 0));
    EXPECT_EQ(name, "Motor") << "a sibling of another class is no clash";
}

TEST_F(NodeCopy, MakeUniqueReportsANumberThatNoLongerFits)
{
    // Uses up each name that a maximum of one character allows: "M" itself and the digits 1 to 9.
    // The next number, 10, needs two characters, so MakeUnique has to give up and say so.
    for (const char* name : {"M", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        NewPage(root, name);
    std::string name = "M";
    EXPECT_FALSE(top->MakeUnique(name, kPage, 1));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unable to make a unique name"});
}

TEST_F(NodeCopy, DeleteRemovesTheObjectFirstAndKeepsTheNodeWhenTheStorageRefuses)
{
    // The storage and the device are declared before the folder that uses them, so they are
    // destroyed after it.
    RefusingStorage storage;
    CountingDevice drive(&storage, true);
    Folder other;
    TestNodeMgr* otherNode = AddTop(other, drive, "Other");
    Page* page = NewPage(other, "Gains");
    TestNodeMgr* node = otherNode->Child(page);
    QTreeWidgetItem* item = node->GetNode();
    storage.refuse = true;
    // The storage is asked before anything is taken down. After its refusal the tree item, the
    // node and the object must still belong together, which the next checks confirm one by one.
    EXPECT_FALSE(node->Delete());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Object is in use"});
    EXPECT_EQ(otherNode->GetNode()->childCount(), 1);
    EXPECT_EQ(TzWorkspaceView::NodeMgrOf(item), node);
    EXPECT_EQ(node->GetObject(), page);

    Page* motor = NewPage(root, "Motor");
    TestNodeMgr* second = top->Child(motor);
    // Kept now because the page no longer exists after a successful Delete, while the database is
    // still asked about its instance.
    const int instance = motor->GetInstance();
    ASSERT_TRUE(db.ObjectExists(kPage, instance));
    EXPECT_TRUE(second->Delete());
    // A successful Delete removes the object and its place in the tree, but leaves the node
    // manager itself to the caller.
    delete second;
    EXPECT_FALSE(db.ObjectExists(kPage, instance));
    EXPECT_EQ(top->FindChild("Motor", kPage), nullptr);
    EXPECT_TRUE(root.GetChildren().empty());
    // Lets the storage accept deletions again before the folder on it is torn down.
    storage.refuse = false;
}

TEST_F(NodeCopy, DraggingOntoADescendantIsRefusedAndOntoTheParentMakesANumberedCopy)
{
    Folder* drive = new Folder;
    drive->Init();
    drive->GetName()->SetInternalAsString("Drive");
    root.AddChild(drive, true);
    TestNodeMgr* driveNode = top->Child(drive);
    Page* axis = NewPage(*drive, "Axis");
    TestNodeMgr* axisNode = driveNode->Child(axis);
    ASSERT_NE(axisNode, nullptr);

    // The node called is the destination and the item passed is the source. These two calls
    // therefore try to put "Drive" into its own child "Axis", which would make the folder its own
    // descendant.
    axisNode->DragCopy(driveNode->GetNode());
    axisNode->DragMove(driveNode->GetNode());
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Cannot copy object. The destination is a child of the object.",
                                                       "Cannot move object. The destination is a child of the object."}));
    boxes.Clear();

    // Now the page is dropped on the folder it already lives in. A copy there makes sense and gets
    // the next name, "Axis1"; a move there would change nothing and is refused.
    driveNode->DragCopy(axisNode->GetNode());
    ASSERT_EQ(drive->GetChildren().size(), 2u);
    EXPECT_EQ(drive->GetChildren()[1]->GetName()->GetInternalAsString(), "Axis1");
    EXPECT_NE(driveNode->FindChild("Axis1", kPage), nullptr);
    driveNode->DragMove(axisNode->GetNode());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Cannot move object. Source and destination are the same."});
}

TEST_F(NodeCopy, MovingInsideOneDatabaseReParentsWithoutCopying)
{
    Folder* project = new Folder;
    project->Init();
    project->GetName()->SetInternalAsString("Project");
    root.AddChild(project, true);
    Page* page = NewPage(root, "Gains");
    // Instance and address together tell a move from a copy followed by a delete. Within one
    // database the page only changes its parent, so pointers to it stay valid.
    const int instance = page->GetInstance();
    top->Child(project)->DragMove(top->Child(page)->GetNode());
    EXPECT_EQ(page->GetParent(), project);
    EXPECT_EQ(page->GetInstance(), instance) << "the same object";
    EXPECT_EQ(top->FindChild("Gains", kPage), nullptr);
    EXPECT_NE(top->Child(project)->FindChild("Gains", kPage), nullptr);
}

TEST_F(NodeCopy, PastingBesideASiblingOfTheSameNameAsksBeforeReplacingIt)
{
    Folder* project = new Folder;
    project->Init();
    project->GetName()->SetInternalAsString("Project");
    root.AddChild(project, true);
    Page* source = NewPage(root, "Gains");
    source->label.SetAsString("copied", TzValueOrigin::Given);
    Page* old = NewPage(*project, "Gains");
    TestNodeMgr* projectNode = top->Child(project);
    // The source lies under root, beside the project folder, so the copy clashes with nothing
    // until it is pasted into the project.
    ASSERT_TRUE(top->Child(source)->Copy());

    boxes.Answer(platform::MsgAnswer::kCancel);
    EXPECT_FALSE(projectNode->Paste());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Child Gains already exists, Replace it?"});
    ASSERT_EQ(project->GetChildren().size(), 1u);
    EXPECT_EQ(project->GetChildren()[0], old) << "Cancel leaves the old one";

    // The cancelled paste left the clipboard filled, so no second Copy is needed. After OK there
    // is still one child: the pasted page takes the old one's place and does not become "Gains1".
    boxes.Answer(platform::MsgAnswer::kOk);
    EXPECT_TRUE(projectNode->Paste());
    ASSERT_EQ(project->GetChildren().size(), 1u);
    auto* pasted = dynamic_cast<Page*>(project->GetChildren()[0]);
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, old);
    EXPECT_EQ(pasted->label.GetValue(), "copied");
    EXPECT_EQ(projectNode->GetNode()->childCount(), 1);
    EXPECT_NE(TzClipboard::Instance()->GetObject(), nullptr) << "the clipboard keeps its copy";
}

// A page that takes more room than the target has.
class BigPage : public Page {
public:
    // Reports a fixed size regardless of the page's contents, so that the room check can be tested
    // without storing that much.
    bool GetSize(std::int32_t& size) override
    {
        size = 500;
        return true;
    }
};

TEST_F(NodeCopy, ACopyThatDoesNotFitIsRefused)
{
    MemoryStorage small;
    // 100 free against the 500 that BigPage reports. The check comes before anything is made, so
    // the target folder has to stay empty.
    small.freeSpace = 100;
    CountingDevice target(&small, true);
    Folder other;
    TestNodeMgr* node = AddTop(other, target, "Other");

    BigPage big;
    big.Init();
    EXPECT_FALSE(node->CopyObject("Big", &big));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Action failed - Not enough space."});
    EXPECT_TRUE(other.GetChildren().empty());
}

TEST_F(NodeCopy, ALongCopyShowsTheMeterAndItsCancelAsksFirst)
{
    std::string caption;
    // Stands in for the real meter: it notes the caption, and returning true tells the progress
    // that a meter was opened.
    TzProgress::SetMeterOpener([&](TzProgress&, const std::string& text, bool) {
        caption = text;
        return true;
    });
    MemoryStorage drive;
    CountingDevice online(&drive, false);
    Folder source;
    source.Init();
    source.GetName()->SetInternalAsString("Drive");
    source.Create(&online);
    // Thirty pages with two texts each make 60 transactions, above the limit of 50. The folder
    // with one page further down stays below it and gets no meter.
    for (int i = 0; i < 30; ++i)
        NewPage(source, "Page" + std::to_string(i)); // two stored texts each
    Folder target;
    target.Init();
    target.Create(&device);
    EXPECT_TRUE(top->ShowProgressMeter(&source, &target));
    EXPECT_EQ(caption, "Copying Drive...");
    // Ends the operation, so that the next call starts a new one.
    TzProgress::Instance()->Cleanup();

    top->SetUpdatingParams();
    EXPECT_TRUE(top->ShowProgressMeter(&source, &target));
    EXPECT_EQ(caption, "Updating Drive...");
    TzProgress::Instance()->Cleanup();

    Folder few;
    few.Init();
    few.Create(&online);
    NewPage(few, "Only");
    // Emptied so that a leftover "Updating Drive..." cannot be mistaken for a meter opened by the
    // small copy.
    caption.clear();
    EXPECT_FALSE(top->ShowProgressMeter(&few, &target)) << "50 transactions or fewer";
    EXPECT_TRUE(caption.empty());
    // The opener is static and captures the local caption by reference, so it must not outlive
    // this test.
    TzProgress::SetMeterOpener({});

    // The meter's Cancel asks; No changes nothing, Yes cancels.
    TzProgress* progress = TzProgress::Instance();
    // The total is 10, so the Increment(5) below brings the meter to 50 %. Progress is still
    // counted after the cancel.
    progress->Show("", 10, true);
    auto* meter = new TzProgressMeter(progress, "Copying Drive...", true);
    EXPECT_TRUE(meter->IsCancelVisible());
    boxes.Answer(platform::MsgAnswer::kNo);
    meter->OnCancel();
    EXPECT_FALSE(progress->IsCancelled());
    boxes.Answer(platform::MsgAnswer::kYes);
    meter->OnCancel();
    EXPECT_TRUE(progress->IsCancelled());
    // The question appears twice, once for the No and once for the Yes: a refused cancel does not
    // keep the meter from asking again.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, TzProgressMeter::kCancelQuestion));
    progress->Increment(5);
    EXPECT_EQ(meter->GetPercentText(), "50 %");
    progress->Cleanup(); // the meter goes with the end of the operation

    // An operation that stops with nothing half done is cancelled at once, asking nothing;
    // the next operation asks again.
    boxes.Clear();
    progress->Show("", 10, true, false);
    meter = new TzProgressMeter(progress, "Opening plant.tdb...", true);
    meter->OnCancel();
    EXPECT_TRUE(progress->IsCancelled());
    EXPECT_TRUE(boxes.Texts().empty());
    progress->Cleanup();
    // The fourth argument is left out here. The question must come back, so the false given to the
    // previous operation may not stick.
    progress->Show("", 10, true);
    meter = new TzProgressMeter(progress, "Copying Drive...", true);
    boxes.Answer(platform::MsgAnswer::kNo);
    meter->OnCancel();
    EXPECT_FALSE(progress->IsCancelled());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{TzProgressMeter::kCancelQuestion});
    progress->Cleanup();
    source.Remove();
    few.Remove();
}

TEST_F(NodeCopy, AMoveBetweenStoragesLeavesTheClipboardAsItWas)
{
    MemoryStorage memory;
    CountingDevice other(&memory, true);
    Folder elsewhere;
    // The target lies in another storage, so the page cannot simply change its parent: it is made
    // anew there and removed here. That transfer must not go by way of the clipboard.
    TestNodeMgr* node = AddTop(elsewhere, other, "Elsewhere");

    Page* kept = NewPage(root, "Kept");
    ASSERT_TRUE(top->Child(kept)->Copy());
    // Comparing the address afterwards shows that the clipboard still holds the very same object,
    // not an equal one put back after the move.
    TzObject* held = TzClipboard::Instance()->GetObject();
    Page* moved = NewPage(root, "Moved");
    node->DragMove(top->Child(moved)->GetNode());
    EXPECT_EQ(top->FindChild("Moved", kPage), nullptr) << "the source went";
    ASSERT_EQ(elsewhere.GetChildren().size(), 1u);
    EXPECT_EQ(elsewhere.GetChildren()[0]->GetName()->GetInternalAsString(), "Moved");
    EXPECT_EQ(TzClipboard::Instance()->GetObject(), held);
    EXPECT_EQ(TzClipboard::Instance()->GetType(), kPage);
}

// ---- copies that stop ----

// A drive's storage whose link goes at a given read or write: from then on it is broken and
// answers nothing, as a connected drive's storage is once the user gave the drive up. Or the
// user cancels the copy's progress there instead.
class LosingStorage : public MemoryStorage {
public:
    int readsLeft = -1;  // answered before the link goes; -1: every one
    int writesLeft = -1;
    bool cancelInstead = false;

    // A broken link is tested first, so refused reads do not use up the count. The count is taken
    // before the base class answers, so a read of a missing text counts as well. Just text reads
    // and writes are counted; other access goes straight to MemoryStorage.
    bool ReadString(int c, int i, int a, std::string& v) override
    {
        return !IsBroken() && Answers(readsLeft) && MemoryStorage::ReadString(c, i, a, v);
    }
    bool WriteString(int c, int i, int a, const std::string& v) override
    {
        return !IsBroken() && Answers(writesLeft) && MemoryStorage::WriteString(c, i, a, v);
    }

private:
    bool Answers(int& left)
    {
        // A count of 2 lets two calls through, going from 2 to 1 to 0, and the third one triggers
        // the stop. A count of 0 stops at the very first call, and a negative count never stops.
        if (left < 0 || left-- > 0)
            return true;
        if (!cancelInstead) {
            SetBroken(true);
            return false;
        }
        // The call at which the user cancels is still answered, so the progress's flag is the one
        // sign the copy gets. Setting the count to -1 makes this happen once and lets later calls
        // through.
        TzProgress::Instance()->SetCancelled(true);
        left = -1;
        return true;
    }
};

// A connected drive of three pages that hold "held 0" to "held 2", under a node of its own.
struct NodeCopyStop : NodeFixture {
    // The order of these members matters: the device takes the storage's address, and the node is
    // built from the folder and the device. They are destroyed in the reverse order.
    LosingStorage line;
    CountingDevice online{&line, false};
    Folder drive;
    TestNodeMgr* driveNode = AddTop(drive, online, "Drive");

    NodeCopyStop()
    {
        for (int i = 0; i < 3; ++i)
            NewPage(drive, "Page" + std::to_string(i))->label.SetAsString("held " + std::to_string(i), TzValueOrigin::Given);
    }
    ~NodeCopyStop() override
    {
        // A test may end with the link broken. It is mended first, because a broken storage
        // answers nothing and the pages could not be removed from it.
        line.SetBroken(false);
        drive.Remove();
    }
    // The link goes (or the user cancels) after that many reads, or writes, from now on.
    void StopAfter(bool cancel, int reads, int writes = -1)
    {
        // Each call starts afresh: the link is mended, both counts are set and earlier messages
        // are dropped. StopAfter(false, -1) is therefore the way to get an undisturbed drive back.
        line.SetBroken(false);
        line.cancelInstead = cancel;
        line.readsLeft = reads;
        line.writesLeft = writes;
        boxes.Clear();
    }
    // Gives the labels in the order of the children. Children that are not pages are left out, so
    // the length of the list also tells how many pages arrived.
    static std::vector<std::string> Labels(TzObject& object)
    {
        std::vector<std::string> labels;
        for (TzObject* child : object.GetChildren())
            if (auto* page = dynamic_cast<Page*>(child))
                labels.push_back(page->label.GetValue());
        return labels;
    }
};

// Cut off after the first page's read (the link lost, or the copy cancelled), a copy of the
// drive to the clipboard and into the workspace over an older copy keeps nothing of it, and
// one over another object (Replace) or onto the drive, cut off at its second write, is not
// taken for done: each says so.
TEST_F(NodeCopyStop, ACopyCutOffMidwayIsNeitherKeptNorTakenForDoneAndSaysSo)
{
    struct Stop {
        bool cancel;
        const char* reason;
    };
    const std::vector<std::string> held = {"held 0", "held 1", "held 2"};
    for (const Stop stop : {Stop{false, "communications with the drive were lost."}, Stop{true, "it was cancelled."}}) {
        SCOPED_TRACE(stop.reason);
        const std::string notDone = std::string("The copy did not complete: ") + stop.reason;

        // A page takes two reads, so the first page comes through and the third read, on the
        // second page, hits the stop. A partly filled copy exists at that moment and must not
        // reach the clipboard.
        StopAfter(stop.cancel, 2);
        EXPECT_FALSE(driveNode->Copy());
        EXPECT_EQ(TzClipboard::Instance()->GetObject(), nullptr);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{notDone + "\nNothing was copied."});

        // An older copy of the drive in the workspace, which the user lets the copy replace.
        StopAfter(false, -1);
        ASSERT_TRUE(top->CopyObject("Drive", &drive));
        ASSERT_EQ(root.GetChildren().size(), 1u);
        TzObject* older = root.GetChildren().front();
        ASSERT_EQ(Labels(*older), held);
        ASSERT_TRUE(drive.GetChildren()[0]->GetProperties()[0]->SetAsString("changed", TzValueOrigin::Given));
        StopAfter(stop.cancel, 2);
        // The user agrees to the replacement, and yet the older copy has to survive: it may go
        // only when the new one is complete. The root must also hold no second, partial child.
        boxes.Answer(platform::MsgAnswer::kOk);
        EXPECT_EQ(top->CopyChild("Drive", &drive), TzNodeMgr::CopyEnd::Stopped);
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Child Drive already exists, Replace it?",
                                                           notDone + "\nNothing was copied."}));
        ASSERT_EQ(root.GetChildren(), std::vector<TzObject*>{older});
        EXPECT_EQ(Labels(*older), held);
        EXPECT_EQ(top->GetNode()->childCount(), 1);
        StopAfter(false, -1);
        ASSERT_TRUE(drive.GetChildren()[0]->GetProperties()[0]->SetAsString("held 0", TzValueOrigin::Given));

        // The older copy pasted back onto the drive.
        StopAfter(stop.cancel, -1, 1);
        EXPECT_FALSE(driveNode->Overwrite(older));
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Are you sure you want to replace the Drive?",
                                                           notDone + "\nWhat was copied before it stopped stays."}));
        StopAfter(false, -1);
        // Run again with the link whole, the same Overwrite completes and brings the drive back to
        // its three held labels.
        ASSERT_TRUE(driveNode->Overwrite(older));
        ASSERT_EQ(Labels(drive), held);

        // The drive over the older copy (Replace): what was copied before the stop stays there.
        StopAfter(stop.cancel, 2);
        TestNodeMgr* olderNode = top->Child(older);
        EXPECT_FALSE(olderNode->Overwrite(&drive));
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Are you sure you want to replace the Drive?",
                                                           notDone + "\nWhat was copied before it stopped stays."}));
        StopAfter(false, -1);
        // Empties the root again, since the next kind of stop expects to find exactly one child
        // there after its own CopyObject.
        ASSERT_TRUE(olderNode->Delete());
        delete olderNode;
    }

    // Through to the end, the copies are done and silent.
    StopAfter(false, -1);
    EXPECT_TRUE(driveNode->Copy());
    EXPECT_EQ(top->CopyChild("Drive", &drive), TzNodeMgr::CopyEnd::Done);
    EXPECT_EQ(Labels(*root.GetChildren().at(0)), held);
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

TEST_F(NodeCopyStop, ACopyAnErrorEndsIsTakenBackAndSaysSoAfterTheError)
{
    BrokenPage broken;
    broken.Init();
    broken.GetName()->SetInternalAsString("Broken");
    EXPECT_EQ(top->CopyChild("Broken", &broken), TzNodeMgr::CopyEnd::Stopped);
    // Two boxes in this order: the error's own text first, then the notice that the copy stopped.
    // The begun child must be gone from the folder and from the tree alike.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{BrokenPage::kFailure, "The copy did not complete: it stopped "
                                                                             "at an error.\nNothing was copied."}));
    EXPECT_TRUE(root.GetChildren().empty());
    EXPECT_EQ(top->GetNode()->childCount(), 0);
}

// A Replace onto a drive already known lost, or from one, asks nothing, copies nothing and
// says so.
TEST_F(NodeCopyStop, AReplaceWithADriveKnownLostAsksNothingAndSaysNothingWasCopied)
{
    StopAfter(false, -1);
    ASSERT_TRUE(top->CopyObject("Drive", &drive));
    ASSERT_EQ(root.GetChildren().size(), 1u);
    TzObject* older = root.GetChildren().front();
    // Makes the older copy differ from the drive, so values wrongly taken over in the second
    // Overwrite would show in its labels.
    ASSERT_TRUE(older->GetChildren()[0]->GetProperties()[1]->SetAsString("older", TzValueOrigin::Given));
    // Broken only now, since the older copy had to be read from the drive first. The two calls
    // below then cover the lost drive as target and as source, and the single message in each
    // shows that the Replace question was left out.
    line.SetBroken(true);
    const std::vector<std::string> notDone = {
        "The copy did not complete: communications with the drive were lost.\nNothing was copied."};

    boxes.Clear();
    EXPECT_FALSE(driveNode->Overwrite(older));
    EXPECT_EQ(boxes.Texts(), notDone);
    boxes.Clear();
    EXPECT_FALSE(top->Child(older)->Overwrite(&drive));
    EXPECT_EQ(boxes.Texts(), notDone);
    EXPECT_EQ(Labels(*older), (std::vector<std::string>{"older", "held 1", "held 2"}));
    // Mended before the drive's labels are compared, to check that they are unchanged as well.
    line.SetBroken(false);
    EXPECT_EQ(Labels(drive), (std::vector<std::string>{"held 0", "held 1", "held 2"}));
}

// An export of the connected drive whose link goes at its second read writes no file, at a
// new name or over an older file, which stays as it was, and says that it did not complete;
// with the link kept the same export writes the drive's values.
TEST_F(NodeCopyStop, AnExportWhoseLinkIsLostMidwayWritesNoFileAndSaysSo)
{
    const std::string older = dir.File("older.uxf");
    const std::string fresh = dir.File("fresh.uxf");
    // The drive answers its pages' status reads too.
    for (TzObject* page : drive.GetChildren())
        ASSERT_TRUE(static_cast<Page*>(page)->status.Save());
    {
        std::ofstream(older, std::ios::binary) << "the older export";
    }
    const std::vector<std::string> notDone = {
        "The export did not complete: communications with the drive were lost.\nThe file was not written."};
    for (const std::string& file : {older, fresh}) {
        SCOPED_TRACE(file);
        // The first read is answered and the second breaks the link, so the export has already
        // begun when it fails. StopAfter mends the link again for the second file name.
        StopAfter(false, 1);
        EXPECT_FALSE(driveNode->Export(file.c_str()));
        EXPECT_EQ(boxes.Texts(), notDone);
        // No partial file under the .part name may be left behind either.
        EXPECT_FALSE(std::filesystem::exists(file + ".part"));
    }
    EXPECT_EQ(ReadAll(older), "the older export");
    EXPECT_FALSE(std::filesystem::exists(fresh));

    // Known lost before the export: the same.
    StopAfter(false, 0);
    // With a count of 0 this refresh is the read that breaks the link, so the export that follows
    // meets a drive already lost. Messages from before are cleared, so that the ones compared
    // belong to the export.
    drive.GetChildren()[0]->GetProperties()[1]->Refresh(false);
    ASSERT_TRUE(line.IsBroken());
    boxes.Clear();
    EXPECT_FALSE(driveNode->Export(fresh.c_str()));
    EXPECT_EQ(boxes.Texts(), notDone);
    EXPECT_FALSE(std::filesystem::exists(fresh));

    StopAfter(false, -1);
    // The same path that failed above is now replaced: the older text gives way to the complete
    // export.
    EXPECT_TRUE(driveNode->Export(older.c_str()));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    const std::string text = ReadAll(older);
    for (const char* held : {"held 0", "held 1", "held 2"})
        EXPECT_NE(text.find(held), std::string::npos) << text;
}

// ---- exchange files ----

using NodeExchange = NodeFixture;

TEST_F(NodeExchange, ExportWritesTheFramedObjectAndImportAddsItWithAUniqueName)
{
    Page* page = NewPage(root, "Gains");
    page->label.SetAsString("exported", TzValueOrigin::Given);
    const std::string file = dir.File("page.uxf");
    EXPECT_TRUE(top->Child(page)->Export(file.c_str()));
    const std::string text = ReadAll(file);
    // Searching backwards from position 0 can match at the very start only, so this checks that
    // the file begins with these two lines.
    EXPECT_EQ(text.rfind("ExportFileVersion:1.2\nBeginObject:-100\n", 0), 0u) << text;
    EXPECT_NE(text.find("EndObject:"), std::string::npos);

    // The node takes in just the classes listed here; without this entry the import would be
    // refused, as the next test shows. The exported page is still under root, so the imported one
    // becomes "Gains1".
    top->importable = {kPage};
    top->Import(file.c_str());
    ASSERT_EQ(root.GetChildren().size(), 2u);
    auto* imported = dynamic_cast<Page*>(root.GetChildren()[1]);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->GetName()->GetInternalAsString(), "Gains1");
    EXPECT_EQ(imported->label.GetValue(), "exported") << text;
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(NodeExchange, AnImportOfAClassTheNodeRefusesMakesNoObject)
{
    Page* page = NewPage(root, "Gains");
    const std::string file = dir.File("page.uxf");
    ASSERT_TRUE(top->Child(page)->Export(file.c_str()));
    int made = 0;
    // Counts the objects the factory is asked for. Zero shows that the class is checked before an
    // object is made, not made and then thrown away.
    factory.onCreate = [&](int) { ++made; };
    top->Import(file.c_str());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "Selected workspace node cannot import the type of data in the import file."});
    // The hook captures a local variable and the factory belongs to the fixture, so it is taken
    // off before the variable goes.
    factory.onCreate = {};
}

TEST_F(NodeExchange, AFileThatCannotBeWrittenIsReported)
{
    // The folders in this path do not exist, so the file cannot be opened. Just the number of
    // messages is checked, not the wording.
    const std::string file = dir.File("missing/folder/page.uxf");
    EXPECT_FALSE(top->Export(file.c_str()));
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// ---- reports ----

class NodeReports : public NodeFixture {
protected:
    // A page with a 2-byte parameter at Modbus register 40.
    TzLongAttribute* AddGain(Page* page)
    {
        // The value 255 differs from the default 10, so the parameter counts as changed until a
        // test alters the default. The returned pointer does not own the attribute: the list below
        // does, and it is destroyed before the fixture's own members.
        auto* gain = new TzLongAttribute(page->GetDevice(), 2);
        gain->SetObject(page);
        gain->Define(30);
        gain->SetName("Gain");
        gain->SetFTNumber("Ft-1.02");
        gain->SetUnits("Hz");
        gain->SetDefaultValue("10");
        gain->SetAsString("255", TzValueOrigin::Given);
        gain->SetModbusAddress(40);
        gain->SetModbusByteSize(2);
        owned.emplace_back(gain);
        return gain;
    }
    std::vector<std::unique_ptr<TzAttribute>> owned;
};

TEST_F(NodeReports, TheParameterReportAlignsValuesAtColumnSixty)
{
    Page* page = NewPage(root, "Gains");
    TestNodeMgr* node = top->Child(page);
    std::string text;
    node->DoReport(text);
    // Header "Gains", then the name and the two texts at indentation 3, values at 60.
    const std::string lines = "   Name" + std::string(60 - 7, ' ') + "Gains \r\n" + "   Label" +
                              std::string(60 - 8, ' ') + "default \r\n" + "   Added" + std::string(52, ' ') +
                              "new \r\n";
    // "   Name" takes seven characters and is padded with 53 blanks; "   Label" and "   Added"
    // take eight and get 52, so the three values start in the same column. The static indentation
    // has to be back at 0, or the next report would begin shifted.
    EXPECT_EQ(text, "Gains\r\n" + lines + "\r\n");
    EXPECT_EQ(TzNodeMgr::s_Indent, 0);

    const std::string longName(70, 'N');
    // Indentation and name together are 73 characters, already past column 60. The name is not
    // cut; a single blank separates it from the value.
    EXPECT_EQ(node->BuildReportLine(&page->label, 3, 60, longName), "   " + longName + " default \r\n");
    page->label.SetHidden(true);
    page->added.SetSupported(false);
    page->GetName()->SetSupported(false);
    text.clear();
    node->Report(text);
    EXPECT_EQ(text, "Gains\r\n\r\n") << "a hidden parameter keeps its group's header";
}

TEST_F(NodeReports, TheChangedParameterReportSkipsDefaultsAndReadOnlyRows)
{
    Page* page = NewPage(root, "Gains");
    TestNodeMgr* node = top->Child(page);
    TzLongAttribute* gain = AddGain(page);
    // This kind of line is separated by commas and ignores the column of 60 that is passed in.
    EXPECT_EQ(node->BuildReportLine_DDP(gain, 3, 60, ""), "   Ft-1.02: Gain,255,Hz\r\n");
    gain->SetFlag("ro");
    EXPECT_EQ(node->BuildReportLine_DDP(gain, 3, 60, ""), "");
    // Writable again, so that the empty lines below can come from the default alone: first a blank
    // default, with which there is nothing to compare, then one equal to the value.
    gain->SetFlag("rw");
    gain->SetDefaultValue(" ");
    EXPECT_EQ(node->BuildReportLine_DDP(gain, 3, 60, ""), "");
    gain->SetDefaultValue("255");
    EXPECT_EQ(node->BuildReportLine_DDP(gain, 3, 60, ""), "");
}

TEST_F(NodeReports, AModbusLineGivesTheRegisterInHexadecimal)
{
    Page* page = NewPage(root, "Gains");
    TestNodeMgr* node = top->Child(page);
    TzLongAttribute* gain = AddGain(page);
    // The register is written in decimal and the value in hexadecimal with two digits per byte:
    // 255 gives 00FF at two bytes and 000000FF at four. For a size of one the line ends after the
    // colon, and for the address 0xFFFFFFFF there is no line at all.
    EXPECT_EQ(node->BuildModbusReportLine(gain, 3, 20, ""), "   40:00FF\r\n");
    gain->SetModbusByteSize(4);
    EXPECT_EQ(node->BuildModbusReportLine(gain, 3, 20, ""), "   40:000000FF\r\n");
    gain->SetModbusByteSize(1);
    EXPECT_EQ(node->BuildModbusReportLine(gain, 3, 20, ""), "   40:\r\n");
    gain->SetModbusAddress(0xFFFFFFFF);
    EXPECT_EQ(node->BuildModbusReportLine(gain, 3, 20, ""), "");
}

// A secret (a password) is reported as the mask in every kind of report, changed or not.
TEST_F(NodeReports, ASecretIsReportedMasked)
{
    Page* page = NewPage(root, "Gains");
    TestNodeMgr* node = top->Child(page);
    TzLongAttribute* gain = AddGain(page);
    gain->SetSecret(true);
    const std::string masked = TzAttribute::kSecretText;
    EXPECT_EQ(node->BuildReportLine(gain, 3, 60, ""), "   Gain" + std::string(60 - 7, ' ') + masked + " Hz\r\n");
    EXPECT_EQ(node->BuildReportLine_DDP(gain, 3, 60, ""), "   Ft-1.02: Gain," + masked + ",Hz\r\n");
    EXPECT_EQ(node->BuildModbusReportLine(gain, 3, 20, ""), "   40:" + masked + "\r\n");
    // Whether the parameter has changed is decided on the real value, 255 against 255. Comparing
    // the mask with the default would report it as changed.
    gain->SetDefaultValue("255");
    EXPECT_EQ(node->BuildReportLine_DDP(gain, 3, 60, ""), "") << "an unchanged secret stays out";
    EXPECT_EQ(gain->GetAsString(), "255") << "the value itself is kept";
}

// After a copy from a drive that holds zeros everywhere the notes run to hundreds of values:
// one box still says them, in the program's Qt box at 1280x800. Its text names the first ten
// values of each part and how many more there are; its details hold every one of them. A few
// values are all named in the text, with no details.
TEST(CopyNotes, AListOfHundredsOfValuesIsOneBoxThatFitsTheScreenWithEveryValueInItsDetails)
{
    // This test has no fixture, so it calls App() itself before it uses a message box. The
    // presenter found here is kept, because it is shared by the process and has to be put back at
    // the end.
    App();
    const std::shared_ptr<platform::MessagePresenter> before =
        platform::SetMessagePresenter(std::make_shared<TzQtMessagePresenter>());
    const std::string more = " more (Show Details lists them all)";
    // The first pair puts both parts above the limit of ten, the second puts both below it. That
    // is why one flag, cut, can serve for the two parts further down.
    for (const auto& [past, refused] : {std::pair{300, 12}, std::pair{3, 2}}) {
        SCOPED_TRACE(past);
        TzDevice* none = nullptr;
        std::vector<std::unique_ptr<TzLongAttribute>> rows;
        std::vector<std::string> lines;
        // Must exist before the static calls in the loop: they name no notes object, yet their
        // texts have to end up in this one.
        TzValueNotes notes;
        for (int k = 0; k < past + refused; ++k) {
            rows.push_back(std::make_unique<TzLongAttribute>(none, 2));
            rows.back()->SetName("Row " + std::to_string(k));
            if (k < past)
                TzValueNotes::PastRange(*rows.back(), "0", "Value cannot be less than 1");
            else
                TzValueNotes::Refused(*rows.back(), "7", "out of range");
            // The expected line for the first row is "Row 0: 0 (Value cannot be less than 1)". The
            // colon after the number keeps "Row 1" from being found inside "Row 10".
            lines.push_back("Row " + std::to_string(k) + (k < past ? ": 0 (Value cannot be less than 1)" : ": 7 (out of range)"));
        }
        int boxes = 0;
        std::string text;
        std::string details;
        QSize size;
        QTimer person;
        // SayCopyNotes does not return while its box is open, so the timer plays the user from
        // inside the box's own event loop. It waits until the box is visible and copies the texts
        // and the size before pressing OK, since the box cannot be asked afterwards.
        QObject::connect(&person, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++boxes;
            text = box->text().toStdString();
            details = box->detailedText().toStdString();
            size = box->sizeHint();
            box->button(QMessageBox::Ok)->click();
        });
        person.start(10);
        TzNodeMgr::SayCopyNotes(notes, nullptr);
        person.stop();
        EXPECT_EQ(boxes, 1);
        EXPECT_LE(size.width(), 1280);
        EXPECT_LE(size.height(), 700) << "the box with its frame on the screen";
        const bool cut = past > 10;
        for (int k = 0; k < past + refused; ++k) {
            // The limit of ten applies to each part by itself. With 300 values past the range, row
            // 300 is number 0 of the refused part, so it is named in the text although 300 rows
            // come before it.
            const int inPart = k < past ? k : k - past;
            EXPECT_EQ(text.find(lines[k]) != std::string::npos, inPart < 10) << lines[k];
            EXPECT_EQ(details.find(lines[k]) != std::string::npos, cut) << lines[k];
        }
        // For the large case these are "... and 290 more" and "... and 2 more". In the small case
        // the differences are negative and cut is false, so no such line may be there.
        EXPECT_EQ(text.find("... and " + std::to_string(past - 10) + more) != std::string::npos, cut) << text;
        EXPECT_EQ(text.find("... and " + std::to_string(refused - 10) + more) != std::string::npos, cut) << text;
        EXPECT_EQ(details.find("... and"), std::string::npos);
    }
    platform::SetMessagePresenter(before);
}

}  // namespace
}  // namespace tz_node_mgr_test
