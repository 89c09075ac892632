#include "drives/tuning/VexaABTuning.h"

#include "drives/tuning/VexaABTuningTables.h"

VexaABTuning::VexaABTuning() : TzGainTuning(vexaab_tuning::GainRecord()) {}

VexaABTuningNodeMgr::VexaABTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, vexaab_tuning::GainNode(), vexaab_tuning::GainCommands())
{
}
