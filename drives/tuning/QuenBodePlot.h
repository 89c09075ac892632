#pragma once
// The Bode plot test page of a Quen axis: a child of the axis's drive object, created,
// initialised, attached and copied by it; the Bode plot page with the system response over
// the Quen record (the Ostrel one under the Quen ids).

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzFrfBodePlot.h"

class QuenBodePlot final : public TzFrfBodePlot {
public:
    static constexpr int kClassId = -968;

    QuenBodePlot();
};

class QuenBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    QuenBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
