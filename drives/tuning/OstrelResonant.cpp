/*
 * Binds the resonance pages and tree nodes of the Ostrel and Travex families to their tuning
 * records through the engine bases' constructors. The Ostrel page extends TzResonant, whereas the
 * Travex page extends TzResonantBase.
 */
#include "drives/tuning/OstrelResonant.h"

#include "drives/tuning/LinearTuningTables.h"
#include "drives/tuning/TravexResonant.h"

OstrelResonant::OstrelResonant() : TzResonant(linear_tuning::OstrelResonantRecord()) {}
TravexResonant::TravexResonant() : TzResonantBase(linear_tuning::TravexResonantRecord()) {}

OstrelResonantNodeMgr::OstrelResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzResonantNodeMgr(page, item, tree, linear_tuning::OstrelResonantNode(), linear_tuning::OstrelResonantCommands())
{
}

TravexResonantNodeMgr::TravexResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzResonantNodeMgr(page, item, tree, linear_tuning::TravexResonantNode(), linear_tuning::TravexResonantCommands())
{
}
