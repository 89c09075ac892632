#pragma once
// The vibration suppression page of a VexaN drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the VexaN record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class VexaNVibration final : public TzVibration {
public:
    static constexpr int kClassId = -522;

    VexaNVibration();
};

class VexaNVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    VexaNVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
