#pragma once
// The tuningless page of a Quen axis: a child of the axis's drive object, created,
// initialised, attached and copied by it; the tuningless engine over the Quen record.

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class QuenTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -966;

    QuenTuningless();
};

class QuenTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    QuenTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
