#pragma once
// The Bode plot test page of a VexaAB drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the VexaAB record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

class VexaABBodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -827;

    VexaABBodePlot();
};

class VexaABBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    VexaABBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
