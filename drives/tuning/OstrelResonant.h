#pragma once
// The resonance suppression page of an Ostrel axis: a child of the axis's drive object,
// created, initialised, attached and copied by it; the resonance engine over the Ostrel
// record.

#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

class OstrelResonant final : public TzResonant {
public:
    static constexpr int kClassId = -1171;

    OstrelResonant();
};

class OstrelResonantNodeMgr final : public TzResonantNodeMgr {
public:
    OstrelResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
