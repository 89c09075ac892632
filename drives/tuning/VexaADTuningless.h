#pragma once
// The tuningless page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; the tuningless engine over the VexaAD record (no firmware gates of its lists).

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class VexaADTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -1221;

    VexaADTuningless();
};

class VexaADTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    VexaADTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
