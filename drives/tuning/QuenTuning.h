#pragma once
// The gain tuning page of a Quen axis: a child of the axis's drive object, created,
// initialised, attached and copied by it; the gain tuning engine over the Quen record,
// whose special-firmware rows only a drive reporting that firmware reads and writes.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class QuenTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -988;

    QuenTuning();
};

class QuenTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    QuenTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
