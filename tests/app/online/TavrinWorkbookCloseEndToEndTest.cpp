// Tavrin as a user starts it in Workbook Mode, with a simulated Brenn drive on the line and two
// of its pages open as tabs: a Brenn inserted off line, its "Indexing" page opened and the
// workspace closed (File > Close, its changes not saved) leaves the connected drive's windows
// as tabs; a click on each tab shows its window as the workbook shows a tab's window, filling
// the workbook with its content.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/PageTabsSupport.h"
#include "tests/app/shell/DatabaseTreeFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTreeWidgetItem>

#include <algorithm>
#include <string>
#include <vector>

namespace tavrin_workbook_close_end_to_end_test {
namespace {

using namespace tztest;

class WorkbookClose : public TavrinWithDatabase {
protected:
    void SetUp() override
    {
        TavrinWithDatabase::SetUp();
        PutBrennOnTheLine();
    }
};

TEST_F(WorkbookClose, TheConnectedDrivesTabsShowTheirWindowsAfterAnInsertedDriveIsClosed)
{
    ASSERT_NE(StartWithOneDrive(), nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = ShowOverTheScreen(*m_app);
    ASSERT_NE(driveItem, nullptr);
    TzMainFrame& frame = *m_app->GetMainFrame();
    QMdiArea& area = *frame.MdiArea();
    ASSERT_TRUE(frame.IsWorkbookMode());
    std::vector<QMdiSubWindow*> online;
    for (int i = 0; i < driveItem->childCount() && online.size() < 2; ++i)
        if (QMdiSubWindow* window = OpenPageTab(*m_app, driveItem, driveItem->child(i)->text(0).toStdString());
            window && std::find(online.begin(), online.end(), window) == online.end())
            online.push_back(window);
    ASSERT_EQ(online.size(), 2u);

    frame.OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    QTreeWidgetItem* inserted = Insert("Insert Brenn");
    ASSERT_NE(inserted, nullptr);
    QTreeWidgetItem* indexing = nullptr;
    ForEachItem(inserted, [&](QTreeWidgetItem* item) {
        if (!indexing && item->text(0) == QStringLiteral("Indexing"))
            indexing = item;
    });
    ASSERT_NE(indexing, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(indexing);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    RunEventsFor(50);
    ASSERT_EQ(area.subWindowList().size(), 3);

    // File > Close, "No" to saving the changes.
    m_messages.Answer(platform::MsgAnswer::kNo);
    frame.OnCommand(TzMorvaneApp::kCmdFileClose);
    RunEventsFor(100);
    ASSERT_FALSE(m_app->IsDatabaseOpen());
    ASSERT_EQ(area.subWindowList().size(), 2) << ::testing::PrintToString(m_messages.Texts());

    for (QMdiSubWindow* window : online) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        ASSERT_TRUE(ClickTab(area, window));
        RunEventsFor(50);
        EXPECT_FALSE(window->isMinimized());
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(window->size(), area.viewport()->size());
        ASSERT_NE(window->widget(), nullptr);
        EXPECT_TRUE(window->widget()->isVisible());
    }
}

}  // namespace
}  // namespace tavrin_workbook_close_end_to_end_test
