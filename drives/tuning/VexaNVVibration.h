#pragma once
// The vibration suppression page of a VexaNV drive: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the VexaNV record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class VexaNVVibration final : public TzVibration {
public:
    static constexpr int kClassId = -1467;

    VexaNVVibration();
};

class VexaNVVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    VexaNVVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
