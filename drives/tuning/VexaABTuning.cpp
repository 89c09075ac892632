/*
 * Binds the five VexaAB tuning pages and their five tree nodes to the shared engines. Each
 * constructor only forwards the family's records to its base class: a page passes one record, a
 * node passes its node record and its command ids. Differences between families therefore belong
 * in the tables, not in these classes.
 */
#include "drives/tuning/VexaABTuning.h"

#include "drives/tuning/VexaABBodePlot.h"
#include "drives/tuning/VexaABResonant.h"
#include "drives/tuning/VexaABTuningTables.h"
#include "drives/tuning/VexaABTuningless.h"
#include "drives/tuning/VexaABVibration.h"

VexaABTuning::VexaABTuning() : TzGainTuning(vexaab_tuning::GainRecord()) {}

VexaABTuningNodeMgr::VexaABTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, vexaab_tuning::GainNode(), vexaab_tuning::GainCommands())
{
}

VexaABTuningless::VexaABTuningless() : TzTuningless(vexaab_tuning::TuninglessRecord()) {}

VexaABTuninglessNodeMgr::VexaABTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzTuninglessNodeMgr(page, item, tree, vexaab_tuning::TuninglessNode(), vexaab_tuning::TuninglessCommands())
{
}

VexaABResonant::VexaABResonant() : TzResonant(vexaab_tuning::ResonantRecord()) {}

VexaABResonantNodeMgr::VexaABResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzResonantNodeMgr(page, item, tree, vexaab_tuning::ResonantNode(), vexaab_tuning::ResonantCommands())
{
}

// The base class keeps a reference to the record, not a copy, so VibrationRecord() has to return
// an object that outlives the page.
VexaABVibration::VexaABVibration() : TzVibration(vexaab_tuning::VibrationRecord()) {}

VexaABVibrationNodeMgr::VexaABVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzVibrationNodeMgr(page, item, tree, vexaab_tuning::VibrationNode(), vexaab_tuning::VibrationCommands())
{
}

VexaABBodePlot::VexaABBodePlot() : TzBodePlotPage(vexaab_tuning::BodePlotRecord()) {}

VexaABBodePlotNodeMgr::VexaABBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzBodePlotNodeMgr(page, item, tree, vexaab_tuning::BodePlotNode(), vexaab_tuning::BodePlotCommands())
{
}
