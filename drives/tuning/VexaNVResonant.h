#pragma once
// The resonance suppression page of a VexaNV drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the VexaNV record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class VexaNVResonant final : public TzResonant {
public:
    static constexpr int kClassId = -1471;

    VexaNVResonant();
};

class VexaNVResonantNodeMgr final : public TzResonantNodeMgr {
public:
    VexaNVResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
