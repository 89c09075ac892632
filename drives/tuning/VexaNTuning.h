#pragma once
// The gain tuning page of a VexaN drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaN record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class VexaNTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -547;

    VexaNTuning();
};

class VexaNTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    VexaNTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
