#pragma once
// The resonance suppression page of a VexaAB drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the VexaAB record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class VexaABResonant final : public TzResonant {
public:
    static constexpr int kClassId = -830;

    VexaABResonant();
};

class VexaABResonantNodeMgr final : public TzResonantNodeMgr {
public:
    VexaABResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
