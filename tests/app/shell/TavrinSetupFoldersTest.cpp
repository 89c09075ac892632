// The set-up folders of the workspace tree ("Linear Motor Setup", "Fully Closed System",
// "3rd Party Rotary Motor Setup") as a person uses them: a double-click or Enter opens or
// closes the folder and never a window; their pages open their windows.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/DatabaseTreeFixture.h"
#include "tests/support/EventWait.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QTreeWidgetItem>

#include <set>
#include <string>

namespace tavrin_setup_folders_test {
namespace {

using namespace tztest;

class TavrinSetupFolders : public TavrinWithDatabase {
protected:
    int Windows() const { return static_cast<int>(m_app->GetMainFrame()->MdiArea()->subWindowList().size()); }
    void DoubleClick(QTreeWidgetItem* item)
    {
        Tree()->scrollToItem(item);
        const QPoint at = Tree()->visualItemRect(item).center();
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, at);
        RunEventsFor(50);
    }
    void PressEnter(QTreeWidgetItem* item)
    {
        Tree()->setCurrentItem(item);
        Tree()->setFocus();
        QTest::keyClick(Tree(), Qt::Key_Return);
        RunEventsFor(50);
    }
};

// Every set-up folder of the families that have them, off line: a double-click opens the
// closed folder and closes the open one, as Enter does, and no window opens; a double-click
// on one of its pages opens that page's window.
TEST_F(TavrinSetupFolders, ADoubleClickOrEnterOpensOrClosesTheFolderAndNoWindow)
{
    const std::set<std::string> folders = {"Linear Motor Setup", "Fully Closed System",
                                           "3rd Party Rotary Motor Setup"};
    StartWithNewDatabase();
    std::set<std::string> seen;
    for (const char* entry : {"Insert VexaA", "Insert VexaA_T", "Insert VexaA_L", "Insert VexaN", "Insert VexaN_L",
                              "Insert VexaA_D", "Insert VexaN_D", "Insert VexaN_V", "Insert Os"}) {
        SCOPED_TRACE(entry);
        QTreeWidgetItem* drive = Insert(entry);
        ASSERT_NE(drive, nullptr);
        drive->setExpanded(true);
        for (int i = 0; i < drive->childCount(); ++i) {
            QTreeWidgetItem* folder = drive->child(i);
            const std::string caption = folder->text(0).toStdString();
            if (!folders.count(caption))
                continue;
            SCOPED_TRACE(caption);
            seen.insert(caption);
            ASSERT_GT(folder->childCount(), 0);
            folder->setExpanded(false);
            const int windows = Windows();
            DoubleClick(folder);
            EXPECT_TRUE(folder->isExpanded());
            DoubleClick(folder);
            EXPECT_FALSE(folder->isExpanded());
            PressEnter(folder);
            EXPECT_TRUE(folder->isExpanded());
            PressEnter(folder);
            EXPECT_FALSE(folder->isExpanded());
            EXPECT_EQ(Windows(), windows) << "a window opened";
            // "Properties..." opens nothing either.
            Tree()->setCurrentItem(folder);
            Tree()->RouteCommand(32782);
            RunEventsFor(20);
            EXPECT_EQ(Windows(), windows);
            // Its first page has a window.
            folder->setExpanded(true);
            DoubleClick(folder->child(0));
            EXPECT_EQ(Windows(), windows + 1) << folder->child(0)->text(0).toStdString();
            m_app->GetMainFrame()->MdiArea()->closeAllSubWindows();
            RunEventsFor(20);
        }
    }
    EXPECT_EQ(seen, folders);
}

}  // namespace
}  // namespace tavrin_setup_folders_test
