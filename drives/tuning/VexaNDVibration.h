#pragma once
// The vibration suppression page of a VexaND drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the VexaND record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class VexaNDVibration final : public TzVibration {
public:
    static constexpr int kClassId = -1222;

    VexaNDVibration();
};

class VexaNDVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    VexaNDVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
