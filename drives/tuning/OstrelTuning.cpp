#include "drives/tuning/OstrelTuning.h"

#include "drives/tuning/LinearTuningTables.h"

OstrelTuning::OstrelTuning() : TzGainTuning(linear_tuning::OstrelGainRecord()) {}

OstrelTuningNodeMgr::OstrelTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, linear_tuning::OstrelGainNode(), linear_tuning::OstrelGainCommands())
{
}
