/*
 * Constructs the tuningless page and its tree node by handing the shared Ostrel record, node
 * description and command ids to the engine base classes.
 */
#include "drives/tuning/OstrelTuningless.h"

#include "drives/tuning/LinearTuninglessTables.h"

OstrelTuningless::OstrelTuningless() : TzTuningless(linear_tuning::OstrelTuninglessRecord()) {}

OstrelTuninglessNodeMgr::OstrelTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzTuninglessNodeMgr(page, item, tree, linear_tuning::OstrelTuninglessNode(),
                          linear_tuning::OstrelTuninglessCommands())
{
}
