#pragma once
// The gain tuning page of a VexaNB drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaNB record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class VexaNBTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -847;

    VexaNBTuning();
};

class VexaNBTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    VexaNBTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
