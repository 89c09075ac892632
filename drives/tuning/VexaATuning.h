#pragma once
// The gain tuning page of a VexaA drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaA record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class VexaATuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -588;

    VexaATuning();
};

class VexaATuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    VexaATuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
