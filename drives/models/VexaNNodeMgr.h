#pragma once
// The tree node of a VexaN drive: the network drive node with the VexaN family record
// (its children, context menu, help topics and save command).

#include "drives/models/VexaNetworkNodeMgr.h"

class VexaNNodeMgr final : public VexaNetworkNodeMgr {
public:
    VexaNNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : VexaNetworkNodeMgr(drive, item, tree, VexaN())
    {
    }
};
