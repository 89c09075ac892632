#pragma once
// The tuningless page of an Ostrel axis: a child of the axis's drive object, created,
// initialised, attached and copied by it; the tuningless engine over the Ostrel record.

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"

class OstrelTuningless final : public TzTuningless {
public:
    static constexpr int kClassId = -1166;

    OstrelTuningless();
};

class OstrelTuninglessNodeMgr final : public TzTuninglessNodeMgr {
public:
    OstrelTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
