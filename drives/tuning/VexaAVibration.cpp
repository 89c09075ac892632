#include "drives/tuning/VexaAVibration.h"

#include "drives/tuning/VexaADVibration.h"
#include "drives/tuning/VexaATuningTables.h"
#include "drives/tuning/OstrelVibration.h"
#include "drives/tuning/QuenVibration.h"
#include "drives/tuning/TravexVibration.h"
#include "drives/tuning/VexaNBVibration.h"
#include "drives/tuning/VexaNDVibration.h"
#include "drives/tuning/VexaNVVibration.h"
#include "drives/tuning/VexaNVibration.h"
#include "drives/tuning/VexaTVibration.h"

#define TZ_VIBRATION(Family)                                                                                   \
    Family##Vibration::Family##Vibration() : TzVibration(vexaa_tuning::Family##VibrationRecord()) {}           \
    Family##VibrationNodeMgr::Family##VibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree) \
        : TzVibrationNodeMgr(page, item, tree, vexaa_tuning::Family##VibrationNode(),                          \
                             vexaa_tuning::Family##VibrationCommands())                                        \
    {                                                                                                          \
    }
TZ_VIBRATION(VexaA)
TZ_VIBRATION(VexaAD)
TZ_VIBRATION(VexaT)
TZ_VIBRATION(VexaNB)
TZ_VIBRATION(VexaN)
TZ_VIBRATION(VexaND)
TZ_VIBRATION(VexaNV)
TZ_VIBRATION(Ostrel)
TZ_VIBRATION(Quen)
TZ_VIBRATION(Travex)
#undef TZ_VIBRATION
