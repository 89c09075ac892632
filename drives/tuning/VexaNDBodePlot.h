#pragma once
// The Bode plot test page of a VexaND drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the VexaND record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

class VexaNDBodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -1224;

    VexaNDBodePlot();
};

class VexaNDBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    VexaNDBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
