#include "drives/tuning/OstrelTuning.h"

#include "drives/tuning/LinearTuningTables.h"
#include "drives/tuning/TravexTuning.h"

OstrelTuning::OstrelTuning() : TzGainTuning(linear_tuning::OstrelGainRecord()) {}

OstrelTuningNodeMgr::OstrelTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, linear_tuning::OstrelGainNode(), linear_tuning::OstrelGainCommands())
{
}

TravexTuning::TravexTuning() : TzGainTuningBase(linear_tuning::TravexGainRecord()) {}

TravexTuningNodeMgr::TravexTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, linear_tuning::TravexGainNode(), linear_tuning::TravexGainCommands())
{
}
