#pragma once
// The Bode plot test page of a VexaT drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the VexaT record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

class VexaTBodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -659;

    VexaTBodePlot();
};

class VexaTBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    VexaTBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
