#pragma once
// The vibration suppression page of a Quen axis: a child of the drive object, created,
// initialised, attached and copied by it; the vibration engine over the Quen record.

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

class QuenVibration final : public TzVibration {
public:
    static constexpr int kClassId = -967;

    QuenVibration();
};

class QuenVibrationNodeMgr final : public TzVibrationNodeMgr {
public:
    QuenVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
