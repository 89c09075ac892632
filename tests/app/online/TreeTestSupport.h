#pragma once
// What the end-to-end tests look up in the program's workspace tree: a child item by its
// caption, the item of an attached drive under the on-line node, and the command ids of
// a context menu (sub-menus flattened); and what they open through it: a node's properties
// window, and a window by its row in that properties window.

#include "app/online/TzOnLineNodeMgr.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTreeWidgetItem>

#include <string>
#include <vector>

namespace tztest {

inline QTreeWidgetItem* ChildNamed(QTreeWidgetItem* item, const std::string& caption)
{
    for (int i = 0; item && i < item->childCount(); ++i)
        if (item->child(i)->text(0).toStdString() == caption)
            return item->child(i);
    return nullptr;
}

// The first item of that caption under the item, depth first.
inline QTreeWidgetItem* DescendantNamed(QTreeWidgetItem* item, const std::string& caption)
{
    for (int i = 0; item && i < item->childCount(); ++i) {
        if (item->child(i)->text(0).toStdString() == caption)
            return item->child(i);
        if (QTreeWidgetItem* found = DescendantNamed(item->child(i), caption))
            return found;
    }
    return nullptr;
}

inline QTreeWidgetItem* OnLineItemOf(TzMorvaneApp& app, const TzObject* drive)
{
    QTreeWidgetItem* online = app.GetOnLineNodeMgr()->GetNode();
    for (int i = 0; i < online->childCount(); ++i)
        if (TzWorkspaceView::NodeMgrOf(online->child(i))->GetObject() == drive)
            return online->child(i);
    return nullptr;
}

// The ids in menu order; `enabled`, when given, gets whether each one is enabled.
inline std::vector<unsigned> MenuIds(QMenu* menu, std::vector<bool>* enabled = nullptr)
{
    std::vector<unsigned> ids;
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            const std::vector<unsigned> inner = MenuIds(sub, enabled);
            ids.insert(ids.end(), inner.begin(), inner.end());
        } else if (!action->isSeparator()) {
            ids.push_back(action->data().toUInt());
            if (enabled)
                enabled->push_back(action->isEnabled());
        }
    }
    return ids;
}

// "Properties..." of the item's menu, as a user picks it; whether the tree ran it.
inline bool OpenProperties(TzWorkspaceView& tree, QTreeWidgetItem* item)
{
    tree.setCurrentItem(item);
    return tree.PrepareContextMenu(item) && tree.RouteCommand(32782);
}

// The window that the command row `title` of the item's properties window opens, as a user
// opens it: "Properties..." of the item's menu, then the row's button. Null when the tree
// opened no properties window, no row has that text (`clicked` false) or no window of that
// title shows.
inline QWidget* OpenWindowOfRow(TzWorkspaceView& tree, QTreeWidgetItem* item, const std::string& title,
                                bool* clicked = nullptr)
{
    if (clicked)
        *clicked = false;
    if (!item || !OpenProperties(tree, item))
        return nullptr;
    TzPropertiesView* view = TzWorkspaceView::NodeMgrOf(item)->GetPropsView();
    for (TzGridRow* row : view ? view->GetServicesGrid()->GetRows() : std::vector<TzGridRow*>{})
        if (auto* command = dynamic_cast<TzCommandRow*>(row); command && command->GetText() == title) {
            command->OnClickedButton(1);
            if (clicked)
                *clicked = true;
            break;
        }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle().toStdString() == title)
            return top;
    return nullptr;
}

} // namespace tztest
