#pragma once
// The tuning page of a Pramo drive (a child of the drive object) and its tree node: the
// gain tuning engines over the Pramo record, the Solt page's twin with its own numbers.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class PramoTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -125;

    PramoTuning();
};

class PramoTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    PramoTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
