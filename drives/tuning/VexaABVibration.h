#pragma once
// The vibration suppression page of a VexaAB drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the VexaAB record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class VexaABVibration final : public TzVibration {
public:
    static constexpr int kClassId = -823;

    VexaABVibration();
};

class VexaABVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    VexaABVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
