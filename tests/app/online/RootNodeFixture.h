#pragma once
// Drive root nodes that a test makes itself, each under a new top-level item of the
// workspace double and over a drive the fixture keeps; nodes, items and drives go with
// the fixture.

#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/online/WorkspaceDouble.h"
#include "tests/app/shell/MenuTestSupport.h"

#include <QMenu>
#include <QTreeWidgetItem>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

struct RootNodeFixture : OnLineFixture {
    WorkspaceDouble workspace{OnLine()};

    // The drive's node under a new top-level item, set up.
    template <class Node>
    Node* NodeOf(TzObject& drive)
    {
        auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Drive")});
        auto* node = new Node(&drive, item, &workspace.tree);
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        m_items.push_back(item);
        return node;
    }
    // The node's context menu as the tree prepares it, as lines (MenuTestSupport.h's
    // Lines: "(Text)" when disabled, "Sub>Text" in a sub-menu); empty without a menu.
    std::vector<std::string> ContextMenuOf(TzNodeMgr& node)
    {
        workspace.tree.setCurrentItem(node.GetNode());
        QMenu* popup = workspace.tree.PrepareContextMenu(node.GetNode());
        return popup ? Lines(popup) : std::vector<std::string>{};
    }
    // A new off-line drive of that firmware, kept until the nodes are gone.
    template <class DriveClass>
    DriveClass& DriveAt(std::uint32_t firmware)
    {
        auto& drive = Keep(new DriveClass);
        drive.SetVersion(firmware);
        drive.Init();
        drive.SetVersion(firmware);
        return drive;
    }
    // Keeps the drive until the nodes are gone.
    template <class DriveClass>
    DriveClass& Keep(DriveClass* drive)
    {
        m_drives.emplace_back(drive);
        return *drive;
    }
    ~RootNodeFixture() override
    {
        for (QTreeWidgetItem* item : m_items) {
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item)) {
                node->Cleanup();
                TzWorkspaceView::SetNodeMgr(item, nullptr);
                delete node;
            }
            delete item;
        }
    }

private:
    std::vector<std::unique_ptr<TzObject>> m_drives;
    std::vector<QTreeWidgetItem*> m_items;
};

// Caption and image of every child item of the node.
inline std::vector<std::pair<std::string, int>> ChildItems(TzNodeMgr& node)
{
    std::vector<std::pair<std::string, int>> children;
    for (int i = 0; i < node.GetNode()->childCount(); ++i) {
        QTreeWidgetItem* item = node.GetNode()->child(i);
        children.push_back({item->text(0).toStdString(), item->data(0, TzOffLineDBNodeMgr::kImageRole).toInt()});
    }
    return children;
}

} // namespace tztest
