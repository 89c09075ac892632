#pragma once
// The tree node of a VexaNB drive: the network drive node with the VexaNB family record
// (its children, context menu, help topics and save command).

#include "drives/models/VexaNetworkNodeMgr.h"

class VexaNBNodeMgr final : public VexaNetworkNodeMgr {
public:
    VexaNBNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : VexaNetworkNodeMgr(drive, item, tree, VexaNB())
    {
    }
};
