#pragma once
// The gain tuning page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaAD record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class VexaADTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -1288;

    VexaADTuning();
};

class VexaADTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    VexaADTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
