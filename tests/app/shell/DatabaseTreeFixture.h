#pragma once
// Tavrin started with a new, empty database and no drive on the line, its window at
// 1280x800; drives inserted through the database node's menu as a user inserts them, and
// walks of the workspace tree.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/EventWait.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tztest {

// The database node's thirteen Insert entries.
inline const std::vector<std::string> kInsertEntries = {
    "Insert Pramo",  "Insert Brenn",  "Insert VexaA",     "Insert VexaN",   "Insert VexaA_T",
    "Insert VexaA_L", "Insert VexaN_L", "Insert Vx_Travex", "Insert Os",      "Insert VexaA_D",
    "Insert VexaN_D", "Insert Os_Travex", "Insert VexaN_V"};

// Every item below (and with) `item`, depth first.
inline void ForEachItem(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*)>& visit)
{
    visit(item);
    for (int i = 0; i < item->childCount(); ++i)
        ForEachItem(item->child(i), visit);
}

// "Off-Line : Unsaved > Drive > Motor".
inline std::string PathOf(const QTreeWidgetItem* item)
{
    std::string path;
    for (; item; item = item->parent())
        path = item->text(0).toStdString() + (path.empty() ? "" : " > " + path);
    return path;
}

class TavrinWithDatabase : public TavrinProgram {
protected:
    // `responseMs`: the response time-out of the serial settings.
    explicit TavrinWithDatabase(int responseMs = 150) : TavrinProgram(responseMs) {}

    void StartWithNewDatabase()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->show();
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        ASSERT_TRUE(m_app->IsDatabaseOpen());
    }
    TzWorkspaceView* Tree() const { return m_app->GetWorkspaceView(); }
    QTreeWidgetItem* DatabaseItem() const { return m_app->GetOffLineItem(); }

    // Chooses the entry of the database node's menu, as a user does; the new drive's item.
    QTreeWidgetItem* Insert(const std::string& entry)
    {
        Tree()->setCurrentItem(DatabaseItem());
        QMenu* menu = Tree()->PrepareContextMenu(DatabaseItem());
        const int before = DatabaseItem()->childCount();
        for (QAction* action : menu ? menu->actions() : QList<QAction*>{})
            if (action->text().remove(QLatin1Char('&')).toStdString() == entry && action->isEnabled())
                Tree()->RouteCommand(action->data().toUInt());
        // The new drive is the selected item.
        return DatabaseItem()->childCount() == before + 1 ? Tree()->currentItem() : nullptr;
    }

    // The on-line drive's set-up wizard is declined; every other dialog is cancelled.
    DialogDriver m_dialogs{[](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return static_cast<int>(platform::MsgAnswer::kNo);
        return ChooseFileOrCancel(dialog, {});
    }};
};

} // namespace tztest
