#pragma once
// The tuningless page of a VexaA drive: a child of the drive object, created, initialised,
// attached and copied by it; the tuningless engine over the VexaA record (its firmware
// gates, lists and initial values).

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class VexaATuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -521;

    VexaATuningless();
};

class VexaATuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    VexaATuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
