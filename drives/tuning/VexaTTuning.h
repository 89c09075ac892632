#pragma once
// The gain tuning page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaT record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class VexaTTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -688;

    VexaTTuning();
};

class VexaTTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    VexaTTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
