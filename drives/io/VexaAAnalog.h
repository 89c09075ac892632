#pragma once
// The analog inputs below the "Mode Configuration" of the Vexa analog variants
// ("Analog Velocity Command Scale", "Analog Current Command Scale") and their tree nodes,
// which show the page's properties.

#include "drives/models/TzPageNodeMgr.h"
#include "drives/params/VexaAOperMode.h"

TZ_MODE_PAGE(VexaAAnalog, mode_config::ModePage, VexaA, analog, -597);
TZ_MODE_PAGE(VexaABAnalog, mode_config::ModePage, VexaAB, analog, -897);
TZ_MODE_PAGE(VexaADAnalog, mode_config::ModePage, VexaAD, analog, -1297);
TZ_MODE_PAGE(VexaTAnalog, mode_config::ModePage, VexaT, analog, -697);

// The page nodes of a mode page: its properties on a double-click.
#define TZ_MODE_PAGE_NODE(NAME)                                                                        \
    class NAME : public TzPageNodeMgr {                                                                \
    public:                                                                                            \
        NAME(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree) : TzPageNodeMgr(item, page, tree) {} \
    }

TZ_MODE_PAGE_NODE(VexaAAnalogNodeMgr);
TZ_MODE_PAGE_NODE(VexaABAnalogNodeMgr);
TZ_MODE_PAGE_NODE(VexaADAnalogNodeMgr);
TZ_MODE_PAGE_NODE(VexaTAnalogNodeMgr);
