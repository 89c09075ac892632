#pragma once
// The gain tuning page of a Travex drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the Travex record. The page is no
// `Tuning`: the drive has no tuningless page or tuning window that would reach it so.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class TravexTuning final : public TzGainTuningBase {
public:
    static constexpr int kClassId = -785;

    TravexTuning();
};

class TravexTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    TravexTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
