#pragma once
// The tuning page of a Brenn drive (a child of the drive object) and its tree node: the
// gain tuning engines over the Brenn record (four gain sets, the real-time gain
// optimization with its masked composite and enable groups, parameters 119 and 123 by
// firmware, the copies from Brenn and Pramo drives).

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class BrennTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -108;

    BrennTuning();
};

class BrennTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    BrennTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
