// Tavrin as a user starts it, with a simulated VexaA drive at node 1 and three of its windows
// open (the oscilloscope, the properties of its "Faults" page and the fault detail window):
// View > "Workbook Mode" turned off shows each as a window of its own, of a usable size, with
// its content; turned on again each is a tab that fills the workbook, the fault detail's
// tab with a picture of its own; off again, each is back where it was. Every kind of window
// with panes (a page's properties, the scope, the fault detail, the velocity control panel)
// keeps the panes the user showed and hid through the mode turned off, on and off.

#include "app/shell/CFaultDetailView.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/PageTabsSupport.h"
#include "tests/app/shell/AccessibleTree.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTabBar>
#include <QTreeWidgetItem>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace tavrin_workbook_mode_end_to_end_test {
namespace {

using namespace tztest;

constexpr unsigned kProperties = 32782;
constexpr unsigned kFaultDetail = 42540;

class WorkbookMode : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("DIE0100", "0001&0002&0003");
        m_drive.SetValue("DIE0200", "FFFF&0010");
        m_drive.SetValue("DIE0300", "0000");
        m_drive.SetValue("DIE0400", "0000");
    }
    // Runs the node's command with its item the tree's current one.
    void Open(QTreeWidgetItem* item, unsigned command)
    {
        ASSERT_NE(item, nullptr);
        m_app->GetWorkspaceView()->setCurrentItem(item);
        ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(command)) << item->text(0).toStdString();
        RunEventsFor(50);
    }
    // Saves a picture of the main window when the variable names a file, then leaves the
    // window up a while for a picture of the screen.
    void Shot(const char* variable)
    {
        if (const char* path = std::getenv(variable)) {
            RunEventsFor(300);
            m_app->GetMainFrame()->grab().save(QString::fromUtf8(path));
            RunEventsFor(3000);
        }
    }

    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, ""); }};
};

TEST_F(WorkbookMode, EachWindowKeepsAUsableSizeAndItsContentWhenTheModeIsTurnedOffAndOn)
{
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = ShowOverTheScreen(*m_app);
    ASSERT_NE(driveItem, nullptr);
    TzMainFrame& frame = *m_app->GetMainFrame();
    Open(Child(driveItem, "Oscilloscope"), VexaScopeNodeMgr::kProperties);
    Open(Child(driveItem, "Faults"), kProperties);
    Open(Child(driveItem, "Faults"), kFaultDetail);
    QMdiArea& area = *frame.MdiArea();
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    ASSERT_EQ(windows.size(), 3);
    ASSERT_EQ(area.viewMode(), QMdiArea::TabbedView);

    const QSize room = area.viewport()->size();
    // Out of the workbook: each window of its own, half the workbook at least, its view shown
    // and filling it.
    frame.OnCommand(TzMainFrame::kCmdWorkbookMode);
    RunEventsFor(50);
    ASSERT_EQ(area.viewMode(), QMdiArea::SubWindowView);
    std::map<QMdiSubWindow*, QRect> placed;
    for (QMdiSubWindow* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMaximized() || window->isMinimized() || window->isShaded());
        EXPECT_GE(window->width(), room.width() / 2);
        EXPECT_GE(window->height(), room.height() / 2);
        EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(window->geometry()));
        ASSERT_NE(window->widget(), nullptr);
        EXPECT_TRUE(window->widget()->isVisible());
        EXPECT_GE(window->widget()->height(), window->height() * 3 / 4) << "the view has the window's room";
        placed[window] = window->geometry();
    }
    EXPECT_NE(windows[0]->pos(), windows[1]->pos()) << "one below the other, not on top";
    Shot("TAVRIN_WORKBOOK_OFF_SHOT");

    // On again: a tab each, the current one filling the workbook with its view.
    frame.OnCommand(TzMainFrame::kCmdWorkbookMode);
    RunEventsFor(50);
    ASSERT_EQ(area.viewMode(), QMdiArea::TabbedView);
    auto* tabs = area.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    // The two windows of the faults page tell themselves apart by their tabs' pictures: the
    // page's warning, and the detail's trace.
    const auto picture = [&](int tab) { return tabs->tabIcon(tab).pixmap(QSize(16, 16)).toImage(); };
    EXPECT_FALSE(picture(2).isNull());
    EXPECT_NE(picture(1), picture(2)) << "the faults page and its detail window";
    for (QMdiSubWindow* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        area.setActiveSubWindow(window);
        RunEventsFor(20);
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(window->size(), room);
        EXPECT_TRUE(window->widget()->isVisible());
        EXPECT_GE(window->widget()->height(), room.height() * 3 / 4);
    }
    Shot("TAVRIN_WORKBOOK_ON_SHOT");

    // Off again: each window where it was.
    frame.OnCommand(TzMainFrame::kCmdWorkbookMode);
    RunEventsFor(50);
    for (QMdiSubWindow* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(window->geometry(), placed[window]);
        EXPECT_TRUE(window->widget()->isVisible());
    }
}

// A window's panes that a box shows and hides: the box, and the splitter whose second pane
// it is.
struct Pane {
    QCheckBox* box;
    QSplitter* splitter;
};

std::vector<Pane> PanesOf(QWidget* view)
{
    std::vector<Pane> panes;
    if (auto* properties = dynamic_cast<TzPropertiesView*>(view)) {
        panes = {{properties->GetCheckBox(TzPropertiesView::kShowHelps), properties->GetHelpSplitter()},
                 {properties->GetCheckBox(TzPropertiesView::kShowStatus), properties->GetStatusSplitter()},
                 {properties->GetCheckBox(TzPropertiesView::kShowCommands), properties->GetServicesSplitter()}};
    } else if (auto* jog = dynamic_cast<TzJogControlView*>(view)) {
        panes = {{jog->GetCheckBox(TzJogControlView::kShowStatus), jog->GetRowSplitter()},
                 {jog->GetCheckBox(TzJogControlView::kShowCommands), jog->GetColumnSplitter()}};
    } else {
        // The trace windows: the settings grid beside the chart and its buttons, which lie one
        // over the other.
        auto* outer = view->findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly);
        auto* inner = outer ? qobject_cast<QSplitter*>(outer->widget(0)) : nullptr;
        if (auto* scope = dynamic_cast<TzScopeView*>(view))
            panes = {{scope->GetCheckBox(TzScopeView::kShowProperties), outer},
                     {scope->GetCheckBox(TzScopeView::kShowCommands), inner}};
        else if (auto* fault = dynamic_cast<CFaultDetailView*>(view))
            panes = {{fault->GetCheckBox(CFaultDetailView::kShowProperties), outer},
                     {fault->GetCheckBox(CFaultDetailView::kShowCommands), inner}};
    }
    std::erase_if(panes, [](const Pane& pane) { return !pane.box || !pane.splitter; });
    return panes;
}

// The boxes of a window, and whether each pane is open.
std::string Looks(QWidget* view)
{
    std::string text;
    for (const Pane& pane : PanesOf(view))
        text += pane.box->text().toStdString() + (pane.box->isChecked() ? " ticked" : " clear") +
                (pane.splitter->sizes().value(1) > 0 ? " open; " : " hidden; ");
    return text;
}

TEST_F(WorkbookMode, EachWindowKeepsThePanesTheUserShowedAndHidThroughTheModeTurnedOffAndOn)
{
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    TzMainFrame& frame = *m_app->GetMainFrame();
    // A desktop's main window: out of the tabs each window has room for its panes.
    frame.setGeometry(0, 0, 1600, 1000);
    frame.show();
    RunEventsFor(50);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    Open(Child(driveItem, "Tuning"), kProperties);
    Open(Child(driveItem, "Faults"), kProperties);
    Open(Child(driveItem, "Oscilloscope"), VexaScopeNodeMgr::kProperties);
    Open(Child(driveItem, "Faults"), kFaultDetail);
    // The control panel opens as a double click opens it.
    QTreeWidgetItem* panel = Child(Child(driveItem, "Control Panel"), "Velocity Control");
    ASSERT_NE(panel, nullptr);
    TzWorkspaceView::NodeMgrOf(panel)->DoDefaultAction();
    RunEventsFor(50);
    QMdiArea& area = *frame.MdiArea();
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    ASSERT_EQ(windows.size(), 5);

    // By hand, each window in its tab: the Tuning page's commands hidden and its helps shown,
    // the Faults page's status hidden, the scope's settings hidden, the fault detail's
    // buttons hidden, the control panel's jog buttons hidden.
    const std::vector<std::vector<std::string>> clicks = {
        {"Show Commands", "Show Helps"}, {"Show Status"}, {"Show Properties"}, {"Show Commands"}, {"Show Commands"}};
    std::map<QMdiSubWindow*, std::string> leftAs;
    for (QMdiSubWindow* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        area.setActiveSubWindow(window);
        RunEventsFor(20);
        const std::vector<Pane> panes = PanesOf(window->widget());
        ASSERT_GE(panes.size(), 2u) << window->widget()->metaObject()->className();
        std::size_t clicked = 0;
        for (const std::string& box : clicks[static_cast<std::size_t>(windows.indexOf(window))])
            for (const Pane& pane : panes)
                if (pane.box->text().toStdString() == box && pane.box->isEnabled()) {
                    pane.box->click();
                    ++clicked;
                }
        EXPECT_EQ(clicked, clicks[static_cast<std::size_t>(windows.indexOf(window))].size()) << Looks(window->widget());
        RunEventsFor(20);
        leftAs[window] = Looks(window->widget());
        for (const Pane& pane : panes)
            EXPECT_EQ(pane.box->isChecked(), pane.splitter->sizes().value(1) > 0) << leftAs[window];
    }
    EXPECT_NE(leftAs[windows[0]].find("Show Helps ticked open; Show Status ticked open; Show Commands clear hidden;"),
              std::string::npos)
        << leftAs[windows[0]];

    // Off, on and off: each window as the user left it, in its own window and in its tab.
    for (const char* mode : {"off", "on", "off again"}) {
        SCOPED_TRACE(mode);
        frame.OnCommand(TzMainFrame::kCmdWorkbookMode);
        RunEventsFor(50);
        for (QMdiSubWindow* window : windows) {
            SCOPED_TRACE(window->windowTitle().toStdString());
            area.setActiveSubWindow(window);
            RunEventsFor(20);
            EXPECT_EQ(Looks(window->widget()), leftAs[window]);
        }
    }
}

// The workbook's tabs are on the accessibility bus as Qt's own tab bar puts its tabs there: a
// screen reader going down from the main window finds a page tab list whose page tabs are one
// a window, named as its tab; its press on a tab brings the tab's window to the front.
TEST_F(WorkbookMode, TheTabsArePageTabsOnTheAccessibilityBus)
{
    ASSERT_NE(StartWithOneDrive(), nullptr);
    QTreeWidgetItem* driveItem = ShowOverTheScreen(*m_app);
    ASSERT_NE(driveItem, nullptr);
    QMdiArea& area = *m_app->GetMainFrame()->MdiArea();
    std::vector<QMdiSubWindow*> windows;
    for (const std::string& page : {std::string("Motor"), std::string("Faults"), std::string()}) {
        windows.push_back(OpenPageTab(*m_app, driveItem, page));
        ASSERT_NE(windows.back(), nullptr) << page;
    }
    auto* tabs = area.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);

    QAccessibleInterface* list =
        FindAccessible(QAccessible::queryAccessibleInterface(m_app->GetMainFrame()), QAccessible::PageTabList);
    ASSERT_NE(list, nullptr) << "no page tab list under the main window";
    EXPECT_EQ(list->object(), tabs);
    std::vector<QAccessibleInterface*> pageTabs;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* tab = list->child(i); tab && tab->role() == QAccessible::PageTab)
            pageTabs.push_back(tab);
    ASSERT_EQ(pageTabs.size(), static_cast<std::size_t>(tabs->count()));
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(pageTabs[static_cast<std::size_t>(i)]->text(QAccessible::Name), tabs->tabText(i)) << i;
    // The first window's tab pressed as a screen reader presses it.
    QAccessibleActionInterface* press = pageTabs.front()->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    RunEventsFor(50);
    EXPECT_EQ(area.activeSubWindow(), windows[0]);
    // The workbook's windows are its children too, as they were.
    QAccessibleInterface* workbook = list->parent();
    ASSERT_NE(workbook, nullptr);
    EXPECT_EQ(workbook->indexOfChild(list), 0);
    for (QMdiSubWindow* window : windows)
        EXPECT_GT(workbook->indexOfChild(QAccessible::queryAccessibleInterface(window)), 0);
}

}  // namespace
}  // namespace tavrin_workbook_mode_end_to_end_test

