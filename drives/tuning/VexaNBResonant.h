#pragma once
// The resonance suppression page of a VexaNB drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the VexaNB record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class VexaNBResonant final : public TzResonant {
public:
    static constexpr int kClassId = -829;

    VexaNBResonant();
};

class VexaNBResonantNodeMgr final : public TzResonantNodeMgr {
public:
    VexaNBResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
