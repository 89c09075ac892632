#pragma once
// The vibration suppression page of a VexaAD drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the VexaAD record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class VexaADVibration final : public TzVibration {
public:
    static constexpr int kClassId = -1223;

    VexaADVibration();
};

class VexaADVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    VexaADVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
