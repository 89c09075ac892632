#pragma once
// The tuning page of a Solt drive (a child of the drive object) and its tree node: the
// gain tuning engines over the Solt record (gains, the alternate gain set, autotuning).

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class SoltTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -141;

    SoltTuning();
};

class SoltTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    SoltTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
