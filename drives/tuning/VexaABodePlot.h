#pragma once
// The Bode plot test page of a VexaA drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the VexaA record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

class VexaABodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -527;

    VexaABodePlot();
};

class VexaABodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    VexaABodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
