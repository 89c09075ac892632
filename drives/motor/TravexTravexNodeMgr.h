#pragma once
// The tree node of a Travex drive's linear motor module page: the pallet module node with
// the Travex record (menu 61674, "Save Parameters" 61704, the window's help topic 2094).

#include "drives/motor/TravexTravex.h"
#include "drives/motor/TzPalletModuleNodeMgr.h"

class TravexTravexNodeMgr final : public TzPalletModuleNodeMgr {
public:
    TravexTravexNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
        : TzPalletModuleNodeMgr(page, item, tree, pallet_node::kTravex)
    {
    }
};
