#pragma once
// The tuningless page of a VexaND drive: a child of the drive object, created, initialised,
// attached and copied by it; the tuningless engine over the VexaND record.

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class VexaNDTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -1220;

    VexaNDTuningless();
};

class VexaNDTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    VexaNDTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
