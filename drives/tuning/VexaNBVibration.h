#pragma once
// The vibration suppression page of a VexaNB drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the VexaNB record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class VexaNBVibration final : public TzVibration {
public:
    static constexpr int kClassId = -822;

    VexaNBVibration();
};

class VexaNBVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    VexaNBVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
