/*
 * Binds the shared gain tuning page and tree node engines to the Brenn records, adding no
 * behaviour itself.
 */
#include "drives/tuning/BrennTuning.h"

#include "drives/tuning/SerialTuningTables.h"

BrennTuning::BrennTuning() : TzGainTuning(serial_tuning::BrennRecord()) {}

BrennTuningNodeMgr::BrennTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, serial_tuning::BrennNode(), serial_tuning::BrennCommands())
{
}
