/*
 * Drives a workspace tree view through real timer ids, key events, drags and label edits, and
 * checks the effect on stub nodes that count what reaches them. The fixture hangs a second top
 * node with one child beside the base fixture's own, so a test can collapse one branch or drag
 * between two. Tests call the view directly, then read the stub counters, the model objects or the
 * Qt items. Where a result depends on layout, the tree is shown and events are processed before
 * anything is measured.
 */
#include "framework/model/TzTest.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/TzTestRequest.h"
#include "framework/views/TzWorkspaceDoc.h"

#include "NodeFixture.h"

#include <QDockWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include <cstring>
#include <map>
#include <sstream>
#include <vector>

namespace tz_workspace_view_test {
namespace {

using namespace tztest;

class Workspace : public NodeFixture {
protected:
    Workspace()
    {
        drive = AddTop(driveObject, driveDevice, "Drive");
        axis = drive->Child(NewPage(driveObject, "Axis"));
    }
    // Declared before the device that takes its address, so it is built first and destroyed last.
    MemoryStorage driveStorage;
    CountingDevice driveDevice{&driveStorage, true};
    Folder driveObject;
    TestNodeMgr* drive;
    TestNodeMgr* axis;
};

TEST_F(Workspace, OnlyDisplayedNodesAreTickedAndANestedTickIsDropped)
{
    Page* page = NewPage(root, "Gains");
    TestNodeMgr* visible = top->Child(page);
    rootItem->setExpanded(true);
    drive->GetNode()->setExpanded(false);
    tree.AddTimerNode(visible);
    // The axis is registered while hidden. Registration outlasts the collapsed branch: its count
    // goes from 0 to 1 once the drive is expanded, without a second add.
    tree.AddTimerNode(axis);
    tree.OnTimer(TzWorkspaceView::kTimerId);
    EXPECT_EQ(visible->ticks, 1);
    EXPECT_EQ(axis->ticks, 0) << "its branch is collapsed";

    drive->GetNode()->setExpanded(true);
    // The handler stays set and calls the timer again from inside its own tick, so a view that
    // accepted nested ticks would recurse without end.
    visible->onTick = [&] { tree.OnTimer(TzWorkspaceView::kTimerId); };
    tree.OnTimer(TzWorkspaceView::kTimerId);
    EXPECT_EQ(visible->ticks, 2) << "the tick inside the tick was dropped";
    EXPECT_EQ(axis->ticks, 1);
    tree.OnTimer(999);
    EXPECT_EQ(axis->ticks, 1) << "another timer ticks nobody";
    tree.RemoveTimerNode(visible);
    tree.RemoveTimerNode(axis);
}

TEST_F(Workspace, APathOfItemTextsFindsTheNode)
{
    // Parts are separated by a question mark and matched level by level from a top item, so a name
    // that exists only in another branch is not found.
    EXPECT_EQ(tree.GetNodeMgr("Drive?Axis"), axis);
    EXPECT_EQ(tree.GetNodeMgr("Drive"), drive);
    EXPECT_EQ(tree.GetNodeMgr("Workspace?Axis"), nullptr) << "Axis is no child of Workspace";
    EXPECT_EQ(tree.GetNodeMgr("Drive?Nothing"), nullptr);
    EXPECT_EQ(tree.GetNodeMgr(""), nullptr);
}

TEST_F(Workspace, DeleteSendsEraseToTheSelectedNodeAndTheCopyProbeListsTheTopNodes)
{
    tree.setCurrentItem(axis->GetNode());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&tree, &key);
    EXPECT_EQ(axis->erases, 1);
    EXPECT_EQ(drive->erases, 0);

    std::ostringstream probe;
    drive->copyable = false;
    tree.TestCopy(probe);
    // One line a top node, in tree order; the axis, a child, does not appear.
    EXPECT_EQ(probe.str(), "Workspace is enabled\nDrive is not enabled\n");
}

TEST_F(Workspace, ADragTargetsTheNearestAcceptingAncestorAndCtrlSwitchesToCopy)
{
    Page* page = NewPage(root, "Gains");
    rootItem->setExpanded(true);
    drive->GetNode()->setExpanded(true);
    tree.show();
    // With the axis refusing, the search for a target has to climb to the drive.
    axis->acceptDrop = false;
    tree.setCurrentItem(top->Child(page)->GetNode());
    tree.BeginDrag(QPoint());
    EXPECT_EQ(tree.DragCursorId(), TzWorkspaceView::kCursorNoDrop);
    // An item under a collapsed branch has an empty rectangle, so both branches are expanded
    // before this point is taken.
    const QPoint over = tree.visualItemRect(axis->GetNode()).center();
    tree.DragOver(over, false);
    EXPECT_EQ(tree.GetDropTarget(), drive->GetNode()) << "the axis refuses, its parent takes it";
    EXPECT_EQ(tree.DragCursorId(), TzWorkspaceView::kCursorMove);
    // The flag of the last drag-over decides what the drop does: true here, so the page is copied
    // and not moved.
    tree.DragOver(over, true);
    EXPECT_EQ(tree.DragCursorId(), TzWorkspaceView::kCursorCopy);
    tree.Drop();
    EXPECT_FALSE(tree.IsDragging());
    // The drive object held only Axis; the copy is appended after it, at index 1.
    ASSERT_EQ(driveObject.GetChildren().size(), 2u) << "copied under the drive";
    EXPECT_EQ(driveObject.GetChildren()[1]->GetName()->GetInternalAsString(), "Gains");
    EXPECT_EQ(root.GetChildren().size(), 1u) << "the source stays";
}

TEST_F(Workspace, OnlyANodeThatAllowsItIsRenamedInPlace)
{
    EXPECT_FALSE(tree.OnBeginLabelEdit(axis->GetNode()));
    axis->SetLabelEdit(true);
    EXPECT_TRUE(tree.OnBeginLabelEdit(axis->GetNode()));
    // Ending the edit must change both the item's text and the name of the model object behind it.
    tree.OnEndLabelEdit(axis->GetNode(), QStringLiteral("Axis X"));
    EXPECT_EQ(axis->GetNode()->text(0), "Axis X");
    EXPECT_EQ(axis->GetObject()->GetName()->GetInternalAsString(), "Axis X");
}

// In the program's test mode the outside tool's request, sent to the tree's window, is
// answered through the block; no self-test run needs to be going on.
TEST_F(Workspace, TheTestToolsRequestsAreAnsweredInTheTestMode)
{
    TzTest::SetTestMode(true);
    TzTestRequest::Install();
    ASSERT_TRUE(TzTestRequest::IsInstalled());
    TzTest* test = TzTest::Instance();
    ASSERT_NE(test, nullptr);
    auto* block = static_cast<char*>(test->GetBaseFileAddress());
    ASSERT_NE(block, nullptr);
    ASSERT_FALSE(TzTestEx::s_bRunningTests);
    struct Case {
        const char* path;
        std::int32_t found;
    };
    // The block carries data both ways: the path goes in as text, and the answer overwrites its
    // first four bytes as an integer. An unanswered request would leave "Driv" there, which reads
    // as neither 1 nor 0, so the check fails.
    for (const Case& c : {Case{"Drive?Axis", 1}, Case{"Drive?None", 0}}) {
        std::strcpy(block, c.path);
        TzTestRequest::Send(&tree, 9, 0);
        std::int32_t found = -1;
        std::memcpy(&found, block, sizeof found);
        EXPECT_EQ(found, c.found) << c.path;
    }
    // The mode is static and would otherwise carry over into later tests.
    TzTest::SetTestMode(false);
}

TEST_F(Workspace, ClosingTheWorkspaceFrameOnlyTogglesItsPane)
{
    QDockWidget dock;
    auto* frame = new QWidget;
    dock.setWidget(frame);
    dock.show();
    TzWorkspaceDoc document;
    // Closing is refused both times; the first call hides the dock around the frame, the second
    // shows it again.
    EXPECT_FALSE(document.CanCloseFrame(frame));
    EXPECT_TRUE(dock.isHidden());
    EXPECT_FALSE(document.CanCloseFrame(frame));
    EXPECT_FALSE(dock.isHidden());
}

TEST_F(Workspace, ALabelWiderThanThePaneScrollsInsteadOfBeingCut)
{
    Page* page = NewPage(driveObject, "Resonant Suppression Filter Settings Of Axis A");
    drive->Child(page);
    rootItem->setExpanded(true);
    drive->GetNode()->setExpanded(true);
    tree.resize(120, 300);
    tree.show();
    QCoreApplication::processEvents();
    QTreeWidgetItem* item = drive->GetNode()->child(drive->GetNode()->childCount() - 1);
    ASSERT_EQ(item->text(0).toStdString(), "Resonant Suppression Filter Settings Of Axis A");
    const QRect shown = tree.visualItemRect(item);
    // The row's left edge includes the indentation, so the column has to hold indentation plus
    // text. At 120 pixels the pane is narrower than that, which gives the scroll bar its range.
    EXPECT_GE(tree.columnWidth(0), shown.left() + tree.fontMetrics().horizontalAdvance(item->text(0)));
    EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(tree.textElideMode(), Qt::ElideNone);
}

// The column fits the widest label of every shown item, also of those below the pane's
// bottom at the time: a user who scrolls down to one finds it whole.
TEST_F(Workspace, ALongLabelOutOfSightStillWidensTheColumn)
{
    tree.resize(160, 120);
    tree.show();
    rootItem->setExpanded(true);
    drive->GetNode()->setExpanded(true);
    // Twenty filler rows push the long label below a pane 120 pixels high.
    for (int i = 0; i < 20; ++i)
        drive->Child(NewPage(driveObject, "P" + std::to_string(i)));
    drive->Child(NewPage(driveObject, "3rd Party Rotary Motor Setup Of The Second Axis"));
    QCoreApplication::processEvents();
    QTreeWidgetItem* item = drive->GetNode()->child(drive->GetNode()->childCount() - 1);
    ASSERT_FALSE(tree.viewport()->rect().intersects(tree.visualItemRect(item))) << "the label starts out of sight";
    tree.scrollToItem(item);
    QCoreApplication::processEvents();
    const QRect shown = tree.visualItemRect(item);
    // Item rectangles are in viewport coordinates, while the column width ignores scrolling.
    // Subtracting the scroll value gives the column's right edge in the same coordinates: a 400
    // pixel column scrolled by 50 ends at 350.
    EXPECT_GE(tree.columnWidth(0) - tree.horizontalScrollBar()->value(),
              shown.left() + tree.fontMetrics().horizontalAdvance(item->text(0)));
}

// The image list is asked for each image number's picture once, and every item of that
// number shows that one picture, whether it came before the list or after, and when its
// number changes; a new list is asked again.
TEST_F(Workspace, EachImageNumbersPictureIsMadeOnceAndSharedByItsItems)
{
    std::map<int, int> asked;  // image number -> calls
    const auto list = [&asked](int image) {
        ++asked[image];
        // Each call makes a new pixmap with its own cache key, so equal keys below prove that
        // items share one picture.
        QPixmap picture(16, 16);
        picture.fill(QColor::fromHsv(image * 40 % 360, 255, 255));
        return QIcon(picture);
    };
    const auto numbered = [&](QTreeWidgetItem* parent, int image) {
        auto* item = new QTreeWidgetItem(parent, {QStringLiteral("Page")});
        item->setData(0, TzWorkspaceView::kImageRole, image);
        return item;
    };
    QTreeWidgetItem* before = numbered(drive->GetNode(), 3);
    tree.SetImageList(list);
    std::vector<QTreeWidgetItem*> items{before};
    // Odd turns go under the axis and even ones under the drive, so sharing is checked across
    // branches: 21 items with number 3, one call.
    for (int i = 0; i < 20; ++i)
        items.push_back(numbered(i % 2 ? axis->GetNode() : drive->GetNode(), 3));
    QTreeWidgetItem* other = numbered(drive->GetNode(), 4);
    EXPECT_EQ(asked, (std::map<int, int>{{3, 1}, {4, 1}}));
    for (QTreeWidgetItem* item : items)
        EXPECT_EQ(item->icon(0).cacheKey(), before->icon(0).cacheKey());
    EXPECT_NE(other->icon(0).cacheKey(), before->icon(0).cacheKey());

    // Changing the role alone must refresh the icon, and from the picture already made for 4, as
    // the unchanged counts show.
    items.back()->setData(0, TzWorkspaceView::kImageRole, 4);
    EXPECT_EQ(items.back()->icon(0).cacheKey(), other->icon(0).cacheKey()) << "a changed number's picture";
    EXPECT_EQ(asked, (std::map<int, int>{{3, 1}, {4, 1}}));

    // Setting even the same callable again discards the kept pictures, so each number is asked for
    // a second time.
    tree.SetImageList(list);
    EXPECT_EQ(asked, (std::map<int, int>{{3, 2}, {4, 2}})) << "a new list's pictures";
    EXPECT_EQ(items.front()->icon(0).cacheKey(), items[1]->icon(0).cacheKey());
}

}  // namespace
}  // namespace tz_workspace_view_test
