#pragma once
// The resonance suppression page of a VexaND drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the VexaND record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class VexaNDResonant final : public TzResonant {
public:
    static constexpr int kClassId = -1229;

    VexaNDResonant();
};

class VexaNDResonantNodeMgr final : public TzResonantNodeMgr {
public:
    VexaNDResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
