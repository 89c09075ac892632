#pragma once
// The tuningless page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; the tuningless engine over the VexaAB record.

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class VexaABTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -821;

    VexaABTuningless();
};

class VexaABTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    VexaABTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
