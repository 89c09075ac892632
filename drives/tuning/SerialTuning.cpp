/*
 * Ties the Solt and Pramo tuning pages and their tree nodes to their tables: each constructor only
 * hands its family's records to the shared gain tuning engine and does nothing more itself.
 */
#include "drives/tuning/PramoTuning.h"
#include "drives/tuning/SerialTuningTables.h"
#include "drives/tuning/SoltTuning.h"

SoltTuning::SoltTuning() : TzGainTuning(serial_tuning::SoltRecord()) {}

SoltTuningNodeMgr::SoltTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, serial_tuning::SoltNode(), serial_tuning::SoltCommands())
{
}

PramoTuning::PramoTuning() : TzGainTuning(serial_tuning::PramoRecord()) {}

PramoTuningNodeMgr::PramoTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, serial_tuning::PramoNode(), serial_tuning::PramoCommands())
{
}
