#pragma once
// The Bode plot test page of a VexaN drive: a child of the drive object, created,
// initialised, attached and copied by it; the Bode plot engine over the VexaN record.

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

class VexaNBodePlot final : public TzBodePlotPage {
public:
    static constexpr int kClassId = -524;

    VexaNBodePlot();
};

class VexaNBodePlotNodeMgr final : public TzBodePlotNodeMgr {
public:
    VexaNBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
};
