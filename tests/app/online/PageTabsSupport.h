#pragma once
// Pages of a connected drive open as tabs of the main window's workbook, as a user opens them
// (the node's item current in the tree, then its Properties command), and what the simulated
// drive is asked while they stay open.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/support/EventWait.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimDriveLink.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTreeWidgetItem>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tztest {

// The main window shown over the whole screen; the item of the first connected drive.
inline QTreeWidgetItem* ShowOverTheScreen(TzMorvaneApp& app)
{
    TzMainFrame& frame = *app.GetMainFrame();
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.show();
    RunEventsFor(50);
    TzTreeItem* online = app.GetOnLineNodeMgr()->GetNode();
    return online && online->childCount() > 0 ? online->child(0) : nullptr;
}

// The drive's own page and four of its nodes' pages, the last one opened in front.
inline const std::vector<std::string>& FivePages()
{
    static const std::vector<std::string> pages = {"", "Motor", "Tuning", "Encoders", "Faults"};
    return pages;
}

// Opens the page of the drive's node named `page` (the drive's own page when empty) as a
// tab; the tab's window, in front, or null.
inline QMdiSubWindow* OpenPageTab(TzMorvaneApp& app, QTreeWidgetItem* driveItem, const std::string& page)
{
    constexpr unsigned kProperties = 32782;
    QTreeWidgetItem* item = page.empty() ? driveItem : Child(driveItem, page);
    if (!item)
        return nullptr;
    app.GetWorkspaceView()->setCurrentItem(item);
    if (!app.GetWorkspaceView()->RouteCommand(kProperties))
        return nullptr;
    RunEventsFor(50);
    return app.GetMainFrame()->MdiArea()->activeSubWindow();
}

// Brings the window's tab to the front with a click on it, as a user does.
inline bool ClickTab(QMdiArea& area, QMdiSubWindow* window)
{
    auto* tabs = area.findChild<QTabBar*>();
    const int tab = static_cast<int>(area.subWindowList().indexOf(window));
    if (!tabs || tab < 0 || tab >= tabs->count())
        return false;
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
    return area.activeSubWindow() == window;
}

// How often each command reached the simulated drive over `ms` of the event loop.
inline std::map<std::string, int> PollsDuring(SimDrive& sim, int ms)
{
    sim.ClearLog();
    RunEventsFor(ms);
    std::map<std::string, int> polls;
    for (const std::string& command : CommandsOf(sim))
        ++polls[command];
    return polls;
}

// The commands that reached the simulated drive over that many idle rounds of the program.
inline std::set<std::string> PolledOverRounds(SimDrive& sim, int rounds)
{
    sim.ClearLog();
    IdleRounds().RunFor(rounds);
    const std::vector<std::string> commands = CommandsOf(sim);
    return {commands.begin(), commands.end()};
}

} // namespace tztest
