#pragma once
// The tree node of a VexaNV drive: the network drive node with the VexaNV family record
// (its children, context menu, help topics and save command).

#include "drives/models/VexaNetworkNodeMgr.h"

class VexaNVNodeMgr final : public VexaNetworkNodeMgr {
public:
    VexaNVNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : VexaNetworkNodeMgr(drive, item, tree, VexaNV())
    {
    }
};
