#pragma once
// The gain tuning page of an Ostrel axis: a child of the axis's drive object, created,
// initialised, attached and copied by it; the gain tuning engine over the Ostrel record.

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

class OstrelTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -1188;

    OstrelTuning();
};

class OstrelTuningNodeMgr final : public TzGainTuningNodeMgr {
public:
    OstrelTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);

protected:
    // "Tuning with Programmed Run" opens the tact-time window, which works on the axis's
    // tuningless page: greyed while the axis has none.
    bool CommandAvailable(unsigned commandId) const override;
};
