#include "framework/views/TzMonitorSetup.h"

#include "MonitorFixture.h"

#include <QTreeWidget>

using namespace tztest;

namespace {

class MonitorSetupTest : public MonitorFixture {
protected:
    MonitorSetupTest() { TzMonitorSetup::SetFactory(&factory); }
    ~MonitorSetupTest() override
    {
        TzMonitorSetup::SetFactory(nullptr);
        for (TzGridRow* row : rows)
            delete row;
    }
    // The item reached by the texts from the top-level item down.
    static QTreeWidgetItem* Item(TzMonitorSetup& dialog, std::initializer_list<const char*> path)
    {
        QTreeWidgetItem* item = nullptr;
        for (const char* text : path) {
            QTreeWidgetItem* found = nullptr;
            const int count = item ? item->childCount() : dialog.GetTree()->topLevelItemCount();
            for (int i = 0; i < count && !found; ++i) {
                QTreeWidgetItem* candidate = item ? item->child(i) : dialog.GetTree()->topLevelItem(i);
                if (candidate->text(0) == QString::fromUtf8(text))
                    found = candidate;
            }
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
    EXPECT_EQ(TzMonitorSetup::GetState(status), TzMonitorSetup::kPartly);
}

TEST_F(MonitorSetupTest, OkRebuildsRowsInPreOrderUnderGroupRows)
{
    TzGridRow* old = new TzAsStringRow(current, nullptr);
    rows = {old};
    TzMonitorSetup dialog(&tree, rows);
    dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Current"}));
    dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Speed"}));
    dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Limits", "Voltage"}));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Describe(rows), (std::vector<std::string>{"group:Status", "Speed", "group:Limits", "Voltage"}));
    EXPECT_EQ(factory.statusRows, 2);
    auto* group = dynamic_cast<TzGroupRow*>(rows[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetRows(), std::vector<TzGridRow*>{rows[1]});
}

TEST_F(MonitorSetupTest, NothingCheckedLeavesNoRowsAndCancelChangesNothing)
{
    rows = {new TzGroupRow(new TzStaticHeader("Status", "")), new TzAsStringRow(current, nullptr)};
    const std::vector<TzGridRow*> before = rows;
    {
        TzMonitorSetup dialog(&tree, rows);
        dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Speed"}));
        dialog.reject();
    }
    EXPECT_EQ(rows, before);
    TzMonitorSetup dialog(&tree, rows);
    dialog.OnClickItem(Item(dialog, {"Drive1", "Status", "Current"}));
    dialog.accept();
    EXPECT_TRUE(rows.empty());
}

} // namespace
