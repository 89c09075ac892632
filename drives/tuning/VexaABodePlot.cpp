#include "drives/tuning/VexaABodePlot.h"

#include "drives/tuning/VexaADBodePlot.h"
#include "drives/tuning/VexaATuningTables.h"
#include "drives/tuning/VexaNBBodePlot.h"
#include "drives/tuning/VexaNBodePlot.h"
#include "drives/tuning/VexaNDBodePlot.h"
#include "drives/tuning/VexaNVBodePlot.h"
#include "drives/tuning/VexaTBodePlot.h"

#define TZ_BODE_PLOT(Family)                                                                                   \
    Family##BodePlot::Family##BodePlot() : TzBodePlotPage(vexaa_tuning::Family##BodePlotRecord()) {}           \
    Family##BodePlotNodeMgr::Family##BodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)   \
        : TzBodePlotNodeMgr(page, item, tree, vexaa_tuning::Family##BodePlotNode(),                            \
                            vexaa_tuning::Family##BodePlotCommands())                                          \
    {                                                                                                          \
    }
TZ_BODE_PLOT(VexaA)
TZ_BODE_PLOT(VexaAD)
TZ_BODE_PLOT(VexaT)
TZ_BODE_PLOT(VexaNB)
TZ_BODE_PLOT(VexaNV)
TZ_BODE_PLOT(VexaN)
TZ_BODE_PLOT(VexaND)
#undef TZ_BODE_PLOT
