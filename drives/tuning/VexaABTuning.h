#pragma once
// The gain tuning page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaAB record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class VexaABTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -888;

    VexaABTuning();
};

class VexaABTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    VexaABTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
