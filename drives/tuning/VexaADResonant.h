#pragma once
// The resonance suppression page of a VexaAD drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the VexaAD record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class VexaADResonant final : public TzResonant {
public:
    static constexpr int kClassId = -1230;

    VexaADResonant();
};

class VexaADResonantNodeMgr final : public TzResonantNodeMgr {
public:
    VexaADResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
