#pragma once
// The boot-mode node of every family by its drive object's class id, for the "On-Line"
// node, and the "BrokenMenu" pop-ups of their context menus.

#include <vector>

struct TzCmdUI;
class TzNodeMgr;
class TzObject;
class QTreeWidgetItem;
class TzWorkspaceView;

namespace boot_mode {

using NodeMaker = TzNodeMgr* (*)(TzObject* drive, QTreeWidgetItem* item, TzWorkspaceView* tree);

struct NodeKind {
    int classId;
    NodeMaker make;
};

// The tree image of a boot-mode node.
constexpr int kNodeImage = 42;

const std::vector<NodeKind>& NodeKinds();

// "Upgrade Firmware..." (32848) and "Batch Download..." (397) of a node's menu: the
// application's dialogs. False for any other command.
bool OnFirmwareCommand(unsigned commandId, TzCmdUI* ui);

// The pop-up with its one entry "Upgrade Firmware..." in every boot-mode node's menu.
void RegisterMenus();

} // namespace boot_mode
