#pragma once
// The Bode plot test page of a VexaNB drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the VexaNB record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

class VexaNBBodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -824;

    VexaNBBodePlot();
};

class VexaNBBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    VexaNBBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
