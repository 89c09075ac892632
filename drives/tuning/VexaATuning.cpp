/*
 * Binds the drive families' tuning pages and tree nodes to their data. Each constructor has an
 * empty body and hands its base class the records of its own family, fetched from the vexaa_tuning
 * functions, so behaviour stays in the Tz base classes and differences between families stay in
 * the tables. Pages take one record; node managers take a node record and a command record and
 * pass page, item and tree through. The gain functions return references to function-local
 * statics, which are built on first use and outlive the objects made here.
 */
#include "drives/tuning/VexaATuning.h"

#include "drives/tuning/VexaADResonant.h"
#include "drives/tuning/VexaADTuning.h"
#include "drives/tuning/VexaAResonant.h"
#include "drives/tuning/VexaATuningTables.h"
#include "drives/tuning/VexaNBResonant.h"
#include "drives/tuning/VexaNBTuning.h"
#include "drives/tuning/VexaNDResonant.h"
#include "drives/tuning/VexaNResonant.h"
#include "drives/tuning/VexaNDTuning.h"
#include "drives/tuning/VexaNTuning.h"
#include "drives/tuning/VexaNVResonant.h"
#include "drives/tuning/VexaNVTuning.h"
#include "drives/tuning/VexaTResonant.h"
#include "drives/tuning/VexaTTuning.h"

// A family's constructor must name its own record function: the signatures are alike, so a swapped
// family would still compile.
VexaATuning::VexaATuning() : TzGainTuning(vexaa_tuning::VexaAGainRecord()) {}
VexaADTuning::VexaADTuning() : TzGainTuning(vexaa_tuning::VexaADGainRecord()) {}
VexaTTuning::VexaTTuning() : TzGainTuning(vexaa_tuning::VexaTGainRecord()) {}
VexaNBTuning::VexaNBTuning() : TzGainTuning(vexaa_tuning::VexaNBGainRecord()) {}
VexaNVTuning::VexaNVTuning() : TzGainTuning(vexaa_tuning::VexaNVGainRecord()) {}
VexaNTuning::VexaNTuning() : TzGainTuning(vexaa_tuning::VexaNGainRecord()) {}
VexaNDTuning::VexaNDTuning() : TzGainTuning(vexaa_tuning::VexaNDGainRecord()) {}

VexaAResonant::VexaAResonant() : TzResonant(vexaa_tuning::VexaAResonantRecord()) {}
VexaADResonant::VexaADResonant() : TzResonant(vexaa_tuning::VexaADResonantRecord()) {}
VexaTResonant::VexaTResonant() : TzResonant(vexaa_tuning::VexaTResonantRecord()) {}
VexaNBResonant::VexaNBResonant() : TzResonant(vexaa_tuning::VexaNBResonantRecord()) {}
VexaNVResonant::VexaNVResonant() : TzResonant(vexaa_tuning::VexaNVResonantRecord()) {}
VexaNResonant::VexaNResonant() : TzResonant(vexaa_tuning::VexaNResonantRecord()) {}
VexaNDResonant::VexaNDResonant() : TzResonant(vexaa_tuning::VexaNDResonantRecord()) {}

// The family name is pasted into the class and both function names: VexaT gives
// VexaTResonantNodeMgr, VexaTResonantNode() and VexaTResonantCommands().
#define TZ_RESONANT_NODE(Family)                                                                               \
    Family##ResonantNodeMgr::Family##ResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)  \
        : TzResonantNodeMgr(page, item, tree, vexaa_tuning::Family##ResonantNode(),                            \
                            vexaa_tuning::Family##ResonantCommands())                                          \
    {                                                                                                          \
    }
// The macro expands to a complete constructor definition, so its uses take no semicolon.
TZ_RESONANT_NODE(VexaA)
TZ_RESONANT_NODE(VexaAD)
TZ_RESONANT_NODE(VexaT)
TZ_RESONANT_NODE(VexaNB)
TZ_RESONANT_NODE(VexaNV)
TZ_RESONANT_NODE(VexaN)
TZ_RESONANT_NODE(VexaND)
#undef TZ_RESONANT_NODE

#define TZ_GAIN_NODE(Family)                                                                                   \
    Family##TuningNodeMgr::Family##TuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)      \
        : TzGainTuningNodeMgr(page, item, tree, vexaa_tuning::Family##GainNode(), vexaa_tuning::Family##GainCommands()) \
    {                                                                                                          \
    }
TZ_GAIN_NODE(VexaA)
TZ_GAIN_NODE(VexaAD)
TZ_GAIN_NODE(VexaT)
TZ_GAIN_NODE(VexaNB)
TZ_GAIN_NODE(VexaN)
TZ_GAIN_NODE(VexaND)
TZ_GAIN_NODE(VexaNV)
#undef TZ_GAIN_NODE
