#pragma once
// Tavrin as a user has it installed, for the tests that start the whole program in the
// test process: an install folder with a motor database that the settings name, the
// serial port "COM3" mapped to a (simulated) line with a short response time-out, and the
// program's event loop run until something has happened, and the dialogs the tests answer
// the same way.

#include "platform/Settings.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/support/MotionCatalogue.h"
#include "tests/support/EventWait.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/SimDrive.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <functional>
#include <string>
#include <vector>

namespace tztest {

inline void InstallProgram(const TempDir& install, const std::string& line, int responseMs = 150)
{
    CreateMotorDatabase(install.File("Motors.mdb"));
    platform::Settings machine(platform::Settings::Scope::Machine);
    machine.SetString("", "Install", install.Path().string());
    WriteMotionCatalogue(install.Path());
    machine.Sync();
    platform::Settings user(platform::Settings::Scope::User);
    user.SetString("", "Kandor Filename", "Motors.mdb");
    user.SetString("Serial Port", "Port", "COM3");
    user.SetString("Serial Port Map", "COM3", line);
    user.SetInt("Serial Port", "Response Timeout", responseMs);
    user.Sync();
}

// The item's child whose caption is `caption`, or null.
inline QTreeWidgetItem* Child(QTreeWidgetItem* item, const std::string& caption)
{
    for (int i = 0; item && i < item->childCount(); ++i)
        if (item->child(i)->text(0).toStdString() == caption)
            return item->child(i);
    return nullptr;
}

// The command ids of the item's context menu as the tree builds it, sub-menus walked.
inline std::vector<unsigned> ContextMenuIds(TzWorkspaceView& tree, QTreeWidgetItem* item)
{
    tree.setCurrentItem(item);
    QMenu* popup = tree.PrepareContextMenu(item);
    std::vector<unsigned> ids;
    const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                walk(action->menu());
            else if (!action->isSeparator())
                ids.push_back(action->data().toUInt());
        }
    };
    if (popup)
        walk(popup);
    return ids;
}

// The entry of the item's context menu (the registered one, as the tree builds it) that
// `which` picks, chosen when it is enabled: its command goes to the selected node, as after
// the menu closes. False when the menu has no such entry enabled.
inline bool ChooseInContextMenu(TzWorkspaceView& tree, QTreeWidgetItem* item,
                                const std::function<bool(const QAction&)>& which)
{
    tree.setCurrentItem(item);
    QMenu* menu = tree.PrepareContextMenu(item);
    if (!menu)
        return false;
    for (QAction* action : menu->findChildren<QAction*>())
        if (which(*action) && action->isEnabled())
            return tree.RouteCommand(action->data().toUInt());
    return false;
}

// The entry of that command.
inline bool ChooseInContextMenu(TzWorkspaceView& tree, QTreeWidgetItem* item, unsigned command)
{
    return ChooseInContextMenu(tree, item, [command](const QAction& action) { return action.data().toUInt() == command; });
}

// Right-clicks the item and chooses the entry of the text in the menu that opens, as a user
// does; false when the menu did not open or the entry was missing or disabled.
inline bool RightClickAndChoose(TzWorkspaceView& tree, QTreeWidgetItem* item, const std::string& entry)
{
    tree.scrollToItem(item);
    const QPoint point = tree.visualItemRect(item).center();
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        QAction* found = nullptr;
        for (QAction* action : popup->actions())
            if (action->text().remove(QLatin1Char('&')).toStdString() == entry)
                found = action;
        if (!found || !found->isEnabled()) {
            popup->close();
            return;
        }
        chosen = true;
        popup->setActiveAction(found);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, tree.viewport()->mapToGlobal(point));
    QApplication::sendEvent(tree.viewport(), &event);
    return chosen;
}

// Drags the item over the target in the tree with or without Ctrl, as the mouse does;
// drops it there unless told not to. The cursor the drag showed over the target.
inline int DragInTree(TzWorkspaceView& tree, QTreeWidgetItem* item, QTreeWidgetItem* target, bool ctrl,
                      bool drop = true)
{
    tree.setCurrentItem(item);
    tree.BeginDrag(tree.visualItemRect(item).center());
    tree.scrollToItem(target);
    tree.DragOver(tree.visualItemRect(target).center(), ctrl);
    const int cursor = tree.DragCursorId();
    if (drop)
        tree.Drop();
    return cursor;
}

// The frames the simulated drive received, without their start and end bytes.
inline std::vector<std::string> BareFrames(const SimDrive& sim)
{
    std::vector<std::string> frames;
    for (std::string frame : sim.Frames()) {
        if (!frame.empty() && frame.front() == '\x02')
            frame.erase(0, 1);
        if (!frame.empty() && frame.back() == '\x03')
            frame.pop_back();
        frames.push_back(frame);
    }
    return frames;
}

// Answers a question "No" (the offer of the setup wizard after a scan, ...), picks `saveAs`
// in a file dialog when it is set, and cancels anything else; the dialog's result.
inline int AnswerNoOrSaveAs(QDialog& dialog, const std::string& saveAs)
{
    if (dialog.findChild<QLabel*>(QStringLiteral("question")))
        return 7; // No
    if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !saveAs.empty()) {
        files->selectFile(QString::fromStdString(saveAs));
        return static_cast<int>(QDialog::Accepted);
    }
    dialog.reject();
    return static_cast<int>(QDialog::Rejected);
}

} // namespace tztest
