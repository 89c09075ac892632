#pragma once
// The tuningless page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; the tuningless engine over the VexaT record (no smart tuning).

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class VexaTTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -656;

    VexaTTuningless();
};

class VexaTTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    VexaTTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
