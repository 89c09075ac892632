#pragma once
// The resonance suppression page of a VexaN drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the VexaN record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class VexaNResonant final : public TzResonant {
public:
    static constexpr int kClassId = -529;

    VexaNResonant();
};

class VexaNResonantNodeMgr final : public TzResonantNodeMgr {
public:
    VexaNResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
