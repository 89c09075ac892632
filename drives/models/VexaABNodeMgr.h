#pragma once
// The tree node of a VexaAB drive: the VexaA drive node with the VexaAB values (no
// firmware gates, the third-party rotary motor page, its own command ids and help).

#include "drives/models/VexaANodeMgr.h"

class VexaABNodeMgr : public VexaANodeMgr {
public:
    VexaABNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : VexaANodeMgr(drive, item, tree, VexaAB())
    {
    }
};
