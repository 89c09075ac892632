#pragma once
// The tuningless page of a VexaNB drive: a child of the drive object, created, initialised,
// attached and copied by it; the tuningless engine over the VexaNB record.

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class VexaNBTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -820;

    VexaNBTuningless();
};

class VexaNBTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    VexaNBTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
