#pragma once
// The tree node of a VexaA drive root: the drive's "Monitor" node below it.

#include "framework/views/TzNodeMgr.h"

class VexaANodeMgr : public TzNodeMgr {
public:
    static constexpr int kMonitorImage = 36;

    VexaANodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);

    // Inserts the "Monitor" item with its node manager.
    void SetupNode() override;
};
