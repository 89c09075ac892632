#pragma once
// The Bode plot test page of an Ostrel drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot page with the system response over
// the Ostrel record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzFrfBodePlot.h"

class OstrelBodePlot final : public TzFrfBodePlot {
public:
    static constexpr int kClassId = -1168;

    OstrelBodePlot();
};

class OstrelBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    OstrelBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
