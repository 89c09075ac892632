#pragma once
// The gain tuning page of a VexaND drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaND record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class VexaNDTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -1247;

    VexaNDTuning();
};

class VexaNDTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    VexaNDTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
