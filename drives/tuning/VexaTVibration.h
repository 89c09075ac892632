#pragma once
// The vibration suppression page of a VexaT drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the VexaT record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class VexaTVibration final : public TzVibration {
public:
    static constexpr int kClassId = -657;

    VexaTVibration();
};

class VexaTVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    VexaTVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
