#pragma once
// The tree node of an Ostrel axis's linear motor module page: the pallet module node with
// the Ostrel record (menu 514, "Save Parameters" 42552, the window's help topic 2173).

#include "drives/motor/OstrelTravex.h"
#include "drives/motor/TzPalletModuleNodeMgr.h"

class OstrelTravexNodeMgr final : public TzPalletModuleNodeMgr {
public:
    OstrelTravexNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
        : TzPalletModuleNodeMgr(page, item, tree, pallet_node::kOstrel)
    {
    }
};
