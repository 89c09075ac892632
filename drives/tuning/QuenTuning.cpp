/*
 * Constructs the gain tuning, tuningless and resonance pages of the axis and their tree nodes.
 * Each constructor adds no behaviour of its own and passes its engine base class what quen_tuning
 * supplies: a page gets its parameter record, a node manager its node record and command ids.
 */
#include "drives/tuning/QuenTuning.h"

#include "drives/tuning/QuenTuningTables.h"
#include "drives/tuning/QuenResonant.h"
#include "drives/tuning/QuenTuningless.h"

QuenTuning::QuenTuning() : TzGainTuning(quen_tuning::QuenGainRecord()) {}

QuenTuningNodeMgr::QuenTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzGainTuningNodeMgr(page, item, tree, quen_tuning::QuenGainNode(), quen_tuning::QuenGainCommands())
{
}

QuenTuningless::QuenTuningless() : TzTuningless(quen_tuning::QuenTuninglessRecord()) {}

QuenTuninglessNodeMgr::QuenTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzTuninglessNodeMgr(page, item, tree, quen_tuning::QuenTuninglessNode(), quen_tuning::QuenTuninglessCommands())
{
}

QuenResonant::QuenResonant() : TzResonant(quen_tuning::QuenResonantRecord()) {}

QuenResonantNodeMgr::QuenResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzResonantNodeMgr(page, item, tree, quen_tuning::QuenResonantNode(), quen_tuning::QuenResonantCommands())
{
}
