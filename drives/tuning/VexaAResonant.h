#pragma once
// The resonance suppression page of a VexaA drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the VexaA record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class VexaAResonant final : public TzResonant {
public:
    static constexpr int kClassId = -530;

    VexaAResonant();
};

class VexaAResonantNodeMgr final : public TzResonantNodeMgr {
public:
    VexaAResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
