#pragma once
// The analog inputs below the "Mode Configuration" of the Vexa analog variants and their
// tree nodes, on the analog input engine.

#include "drives/io/AnalogInputPage.h"
#include "drives/models/TzPageNodeMgr.h"
#include "drives/params/ModeTables.h"
#include "drives/params/VexaAOperMode.h"

TZ_ANALOG_INPUT(VexaAAnalog, VexaAAnalogNodeMgr, VexaA, -597);
TZ_ANALOG_INPUT(VexaABAnalog, VexaABAnalogNodeMgr, VexaAB, -897);
TZ_ANALOG_INPUT(VexaADAnalog, VexaADAnalogNodeMgr, VexaAD, -1297);
TZ_ANALOG_INPUT(VexaTAnalog, VexaTAnalogNodeMgr, VexaT, -697);

// The page nodes of a mode page: its properties on a double-click.
#define TZ_MODE_PAGE_NODE(NAME)                                                                        \
    class NAME : public TzPageNodeMgr {                                                                \
    public:                                                                                            \
        NAME(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree) : TzPageNodeMgr(item, page, tree) {} \
    }
