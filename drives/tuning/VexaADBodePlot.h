#pragma once
// The Bode plot test page of a VexaAD drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the VexaAD record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

class VexaADBodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -1227;

    VexaADBodePlot();
};

class VexaADBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    VexaADBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
