#pragma once
// The gain tuning page of a VexaNV drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaNV record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class VexaNVTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -1488;

    VexaNVTuning();
};

class VexaNVTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    VexaNVTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
