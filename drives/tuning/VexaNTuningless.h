#pragma once
// The tuningless page of a VexaN drive: a child of the drive object, created, initialised,
// attached and copied by it; the tuningless engine over the VexaN record.

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class VexaNTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -520;

    VexaNTuningless();
};

class VexaNTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    VexaNTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
