#include "drives/tuning/VexaATuningless.h"

#include "drives/tuning/VexaADTuningless.h"
#include "drives/tuning/VexaATuninglessTables.h"
#include "drives/tuning/VexaNBTuningless.h"
#include "drives/tuning/VexaNDTuningless.h"
#include "drives/tuning/VexaNTuningless.h"
#include "drives/tuning/VexaNVTuningless.h"
#include "drives/tuning/VexaTTuningless.h"

#define TZ_TUNINGLESS(Family)                                                                                  \
    Family##Tuningless::Family##Tuningless() : TzTuningless(vexaa_tuning::Family##TuninglessRecord()) {}       \
    Family##TuninglessNodeMgr::Family##TuninglessNodeMgr(TzObject* page, TzTreeItem* item,                     \
                                                         TzWorkspaceView* tree)                                \
        : TzTuninglessNodeMgr(page, item, tree, vexaa_tuning::Family##TuninglessNode(),                        \
                              vexaa_tuning::Family##TuninglessCommands())                                      \
    {                                                                                                          \
    }
TZ_TUNINGLESS(VexaA)
TZ_TUNINGLESS(VexaAD)
TZ_TUNINGLESS(VexaT)
TZ_TUNINGLESS(VexaNB)
TZ_TUNINGLESS(VexaN)
TZ_TUNINGLESS(VexaND)
TZ_TUNINGLESS(VexaNV)
#undef TZ_TUNINGLESS
