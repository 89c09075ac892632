#pragma once
// The tree node of a VexaND drive: the network drive node with the VexaND family record
// (its children, context menu, help topics and save command).

#include "drives/models/VexaNetworkNodeMgr.h"

class VexaNDNodeMgr final : public VexaNetworkNodeMgr {
public:
    VexaNDNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : VexaNetworkNodeMgr(drive, item, tree, VexaND())
    {
    }
};
