/*
 * Tests the dialog that chooses monitor rows from a tree of values. It works on the caller's row
 * list by reference: values that already have a row start checked, clicks change the check states,
 * accept rebuilds the list from them and reject leaves it alone. States spread from a group to
 * everything below it and are worked out again for its ancestors. Further tests cover the messages
 * of the test tool and the properties view, which opens the dialog on its status rows.
 */
#include "framework/model/TzTest.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzPropertiesView.h"

#include "MonitorFixture.h"

#include <QStyle>

#include <cstring>
#include <fstream>
#include <sstream>
#include <QTest>
#include <QTreeWidget>

namespace tz_monitor_setup_test {
namespace {

using namespace tztest;

// Supplies an empty row list that a test may fill before it opens the dialog.
class MonitorSetupTest : public MonitorFixture {
protected:
    MonitorSetupTest() { TzMonitorSetup::SetFactory(&factory); }
    ~MonitorSetupTest() override
    {
        TzMonitorSetup::SetFactory(nullptr);
        // The fixture owns whatever rows the list holds at the end, whether the test put them
        // there or an accepted dialog did.
        for (TzGridRow* row : rows)
            delete row;
    }
    // The item reached by the texts from the top-level item down.
    static QTreeWidgetItem* Item(TzMonitorSetup& dialog, std::initializer_list<const char*> path)
    {
        // Null stands for the level above the top-level items, so the first text is looked up
        // among those and each later one among the children of the item just found. With
        // {"Drive1", "Status"}, Drive1 is found at the top and Status below it.
        QTreeWidgetItem* item = nullptr;
        for (const char* text : path) {
            QTreeWidgetItem* found = nullptr;
            const int count = item ? item->childCount() : dialog.GetTree()->topLevelItemCount();
            // Stops at the first match, so of two siblings with the same text the earlier one is
            // returned.
            for (int i = 0; i < count && !found; ++i) {
                QTreeWidgetItem* candidate = item ? item->child(i) : dialog.GetTree()->topLevelItem(i);
                if (candidate->text(0) == QString::fromUtf8(text))
                    found = candidate;
            }
            // One missing step makes the whole path null; an empty path gives null as well, as the
            // loop never runs.
            if (!found)
                return nullptr;
            item = found;
        }
        return item;
    }
    std::vector<TzGridRow*> rows;
};

TEST_F(MonitorSetupTest, TreeShowsVisibleValuesAndChecksThoseWithRows)
{
    rows = {new TzGroupRow(new TzStaticHeader("Status", "")), new TzAsStringRow(current, nullptr)};
    TzMonitorSetup dialog(&tree, rows);
    EXPECT_EQ(dialog.windowTitle(), "Monitor Setup");
    QTreeWidgetItem* status = Item(dialog, {"Drive1", "Status"});
    ASSERT_NE(status, nullptr);
    // Sub-groups come before the group's own values; hidden values are left out.
    QStringList children;
    for (int i = 0; i < status->childCount(); ++i)
        children << status->child(i)->text(0);
    EXPECT_EQ(children, (QStringList{"Limits", "Speed", "Current"}));
    EXPECT_EQ(TzMonitorSetup::GetState(Item(dialog, {"Drive1", "Status", "Current"})), TzMonitorSetup::kChecked);
    EXPECT_EQ(TzMonitorSetup::GetState(Item(dialog, {"Drive1", "Status", "Limits"})), TzMonitorSetup::kUnchecked);
    // Current has a row while Speed and Limits have none, so Status is partly checked, and Drive1
    // above it follows.
    EXPECT_EQ(TzMonitorSetup::GetState(status), TzMonitorSetup::kPartly);
    EXPECT_EQ(TzMonitorSetup::GetState(Item(dialog, {"Drive1"})), TzMonitorSetup::kPartly);
    EXPECT_EQ(Item(dialog, {"Drive1", "Status"})->checkState(0), Qt::PartiallyChecked);
}

TEST_F(MonitorSetupTest, ClicksCheckDownwardsAndRecalculateAncestors)
{
    TzMonitorSetup dialog(&tree, rows);
    QTreeWidgetItem* root = Item(dialog, {"Drive1"});
    QTreeWidgetItem* status = Item(dialog, {"Drive1", "Status"});
    QTreeWidgetItem* limits = Item(dialog, {"Drive1", "Status", "Limits"});
    QTreeWidgetItem* torque = Item(dialog, {"Drive1", "Status", "Limits", "Torque"});
    // Checks Torque but not Voltage beside it, so Limits is only partly checked, and that state
    // carries on up through Status to the root.
    dialog.OnClickItem(torque);
    for (QTreeWidgetItem* ancestor : {limits, status, root})
        EXPECT_EQ(TzMonitorSetup::GetState(ancestor), TzMonitorSetup::kPartly) << ancestor->text(0).toStdString();
    // A partly checked group clicked: it and everything below it unchecked.
    dialog.OnClickItem(status);
    for (QTreeWidgetItem* item : {root, status, limits, torque})
        EXPECT_EQ(TzMonitorSetup::GetState(item), TzMonitorSetup::kUnchecked) << item->text(0).toStdString();
    dialog.OnClickItem(limits);
    EXPECT_EQ(TzMonitorSetup::GetState(torque), TzMonitorSetup::kChecked);
    EXPECT_EQ(TzMonitorSetup::GetState(Item(dialog, {"Drive1", "Status", "Limits", "Voltage"})), TzMonitorSetup::kChecked);
    // Limits is now fully checked, but Speed and Current are not, so Status remains partly
    // checked.
    EXPECT_EQ(TzMonitorSetup::GetState(status), TzMonitorSetup::kPartly);
}

TEST_F(MonitorSetupTest, OnlyAClickOnTheCheckBoxChangesTheState)
{
    TzMonitorSetup dialog(&tree, rows);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* view = dialog.GetTree();
    QTreeWidgetItem* status = Item(dialog, {"Drive1", "Status"});
    const QRect rect = view->visualItemRect(status);
    // Two pixels inside the right edge lies on the item but clear of its check box, so the state
    // must not change.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 2, rect.center().y()));
    EXPECT_EQ(TzMonitorSetup::GetState(status), TzMonitorSetup::kUnchecked);
    // The box is located from the style's own metrics, so the click lands on it under any style:
    // left edge, margin, then half the indicator width to reach its middle.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const int box = view->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + margin + box / 2, rect.center().y()));
    EXPECT_EQ(TzMonitorSetup::GetState(status), TzMonitorSetup::kChecked);
    EXPECT_EQ(TzMonitorSetup::GetState(Item(dialog, {"Drive1", "Status", "Limits", "Torque"})), TzMonitorSetup::kChecked);
}

TEST_F(MonitorSetupTest, OkRebuildsRowsInPreOrderUnderGroupRows)
{
    TzGridRow* old = new TzAsStringRow(current, nullptr);
    rows = {old};
    TzMonitorSetup dialog(&tree, rows);
    // Current starts checked because it has a row, so this click unchecks it; the next two check
    // Speed and Voltage.
    dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Current"}));
    dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Speed"}));
    dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Limits", "Voltage"}));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The rows put a group's own values before its sub-groups, so Speed precedes Limits, although
    // the tree lists Limits first.
    EXPECT_EQ(Describe(rows), (std::vector<std::string>{"group:Status", "Speed", "group:Limits", "Voltage"}));
    // Speed and Voltage account for the two; group rows are not counted.
    EXPECT_EQ(factory.statusRows, 2);
    auto* group = dynamic_cast<TzGroupRow*>(rows[0]);
    ASSERT_NE(group, nullptr);
    // The Status row lists only its direct value, not the Limits row or what lies under it.
    EXPECT_EQ(group->GetRows(), std::vector<TzGridRow*>{rows[1]});
}

TEST_F(MonitorSetupTest, NothingCheckedLeavesNoRowsAndCancelChangesNothing)
{
    rows = {new TzGroupRow(new TzStaticHeader("Status", "")), new TzAsStringRow(current, nullptr)};
    // Comparing the pointers later shows that cancelling kept the very same rows and did not build
    // equal ones anew.
    const std::vector<TzGridRow*> before = rows;
    {
        TzMonitorSetup dialog(&tree, rows);
        dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Speed"}));
        dialog.reject();
    }
    EXPECT_EQ(rows, before);
    TzMonitorSetup dialog(&tree, rows);
    // Unchecks the only checked value. The Status group row goes too, since no value is left under
    // it.
    dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Current"}));
    dialog.accept();
    EXPECT_TRUE(rows.empty());
}

TEST_F(MonitorSetupTest, TestToolFindsItemsByPathAndGetsTheScriptStrings)
{
    TzMonitorSetup dialog(&tree, rows);
    dialog.show();
    // Items in collapsed branches have no visual rectangle to report.
    dialog.GetTree()->expandAll();
    TzTest::SetTestMode(true);
    TzTestEx::s_bRunningTests = true;
    auto* block = static_cast<char*>(TzTest::Instance()->GetBaseFileAddress());
    ASSERT_NE(block, nullptr);
    // The result is four 32-bit numbers at byte offsets 0, 16, 32 and 48 of the block. They are
    // copied out because the block is plain characters.
    auto edges = [block] {
        std::int32_t values[4];
        for (int i = 0; i < 4; ++i)
            std::memcpy(&values[i], block + 16 * i, sizeof values[i]);
        return std::vector<std::int32_t>(values, values + 4);
    };
    // The block carries the request as well as the answer: message 3 reads the path, its parts
    // divided by question marks, and writes the edges over it.
    std::strcpy(block, "Drive1?Status?Speed");
    dialog.OnVtMessage(3, 0);
    const QRect rect = dialog.GetTree()->visualItemRect(Item(dialog, {"Drive1", "Status", "Speed"}));
    // QRect::right() is left + width - 1, while the tool gets the edge just past the item. With
    // left 20 and width 100, right() is 119 and 120 is reported; bottom works alike.
    EXPECT_EQ(edges(), (std::vector<std::int32_t>{rect.left(), rect.right() + 1, rect.top(), rect.bottom() + 1}));
    std::strcpy(block, "Drive1?Nowhere");
    dialog.OnVtMessage(3, 0);
    EXPECT_EQ(edges(), (std::vector<std::int32_t>{0, 0, 0, 0}));

    TempDir dir;
    const std::filesystem::path kept = std::filesystem::current_path();
    // Message 5 writes its file to the current directory, so that is moved to a temporary one and
    // put back straight after.
    std::filesystem::current_path(dir.Path());
    dialog.OnVtMessage(5, 0);
    std::filesystem::current_path(kept);
    // Both switches are static and would otherwise stay on for the tests that follow.
    TzTestEx::s_bRunningTests = false;
    TzTest::SetTestMode(false);
    std::ifstream in(dir.Path() / "MonitorFennStrings.inc");
    std::ostringstream text;
    text << in.rdbuf();
    // Only values get an entry, not groups, and they come in the tree's order, with Limits before
    // Speed.
    EXPECT_EQ(text.str(), "' This is a generated file. \n\nGLOBAL MonitorFennStrings(150) AS STRING\n"
                          "MonitorFennStrings(0) = \"Drive1?Status?Limits?Torque\"\n"
                          "MonitorFennStrings(1) = \"Drive1?Status?Limits?Voltage\"\n"
                          "MonitorFennStrings(2) = \"Drive1?Status?Speed\"\n"
                          "MonitorFennStrings(3) = \"Drive1?Status?Current\"\n");
}

TEST_F(MonitorSetupTest, PropertiesViewSetupRunsTheDialogOnItsStatusRows)
{
    auto* document = new TzModelDoc;
    auto* view = new TzPropertiesView;
    CSizableChildFrame* frame = document->AddView(view, nullptr);
    frame->SetController(&node);
    WhenModal<TzMonitorSetup>([](TzMonitorSetup& dialog) {
        dialog.OnClickItem(dialog.GetTree()->topLevelItem(0)->child(0)->child(1)); // Speed
        dialog.accept();
    });
    view->OnSetupMonitor();
    EXPECT_EQ(Describe(view->GetStatusGrid()->GetRows()), (std::vector<std::string>{"group:Status", "Speed"}));
    // This fixture keeps no frame of its own, so the test deletes the one it made.
    delete frame;
}

}  // namespace
}  // namespace tz_monitor_setup_test
