#pragma once
// The vibration suppression page of an Ostrel drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the Ostrel record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class OstrelVibration final : public TzVibration {
public:
    static constexpr int kClassId = -1167;

    OstrelVibration();
};

class OstrelVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    OstrelVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
