#pragma once
// The vibration suppression page of a Travex drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the Travex record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class TravexVibration final : public TzVibration {
public:
    static constexpr int kClassId = -765;

    TravexVibration();
};

class TravexVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    TravexVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
