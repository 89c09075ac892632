#pragma once
// The Bode plot test page of a VexaNV drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the VexaNV record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

class VexaNVBodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -1468;

    VexaNVBodePlot();
};

class VexaNVBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    VexaNVBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
