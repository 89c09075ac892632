#pragma once
// The vibration suppression page of a VexaA drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the VexaA record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class VexaAVibration final : public TzVibration {
public:
    static constexpr int kClassId = -523;

    VexaAVibration();
};

class VexaAVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    VexaAVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
