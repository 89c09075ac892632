#pragma once
// The resonance suppression page of a Quen axis: a child of the axis's drive object,
// created, initialised, attached and copied by it; the resonance engine over the Quen
// record (six filters, the 6th only with the customer's special firmware).

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class QuenResonant final : public TzResonant {
public:
    static constexpr int kClassId = -971;

    QuenResonant();
};

class QuenResonantNodeMgr final : public TzResonantNodeMgr {
public:
    QuenResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
