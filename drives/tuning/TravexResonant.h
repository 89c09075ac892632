#pragma once
// The resonance suppression page of a Travex drive: a child of the drive object, created,
// initialised, attached and copied by it; the resonance engine over the Travex record. The
// page is no `Resonant`: the drive has no tuningless page or Bode plot test that would
// reach it so.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class TravexResonant final : public TzResonantBase {
public:
    static constexpr int kClassId = -768;

    TravexResonant();
};

class TravexResonantNodeMgr final : public TzResonantNodeMgr {
public:
    TravexResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
