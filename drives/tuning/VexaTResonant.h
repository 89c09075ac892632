#pragma once
// The resonance suppression page of a VexaT drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the VexaT record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class VexaTResonant final : public TzResonant {
public:
    static constexpr int kClassId = -660;

    VexaTResonant();
};

class VexaTResonantNodeMgr final : public TzResonantNodeMgr {
public:
    VexaTResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
