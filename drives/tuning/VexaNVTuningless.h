#pragma once
// The tuningless page of a VexaNV drive: a child of the drive object, created, initialised,
// attached and copied by it; the tuningless engine over the VexaNV record.

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class VexaNVTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -1466;

    VexaNVTuningless();
};

class VexaNVTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    VexaNVTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
