#pragma once
// The tree node of a VexaAD drive: the VexaA drive node with the VexaAD values (no
// firmware gates, the fully closed page always, its own command ids and help).

#include "drives/models/VexaANodeMgr.h"

class VexaADNodeMgr : public VexaANodeMgr {
public:
    VexaADNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : VexaANodeMgr(drive, item, tree, VexaAD())
    {
    }
};
