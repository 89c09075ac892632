/*
 * Gives the Bode plot pages and tree nodes of the Ostrel, Travex and Quen drives their data: each
 * constructor hands its family's record, or its node and commands, to a shared engine base and
 * adds nothing. Travex builds on TzBodePlotPage, the other two pages on TzFrfBodePlot.
 */
#include "drives/tuning/OstrelBodePlot.h"

#include "drives/tuning/LinearTuningTables.h"
#include "drives/tuning/TravexBodePlot.h"
#include "drives/tuning/QuenBodePlot.h"
#include "drives/tuning/QuenTuningTables.h"

OstrelBodePlot::OstrelBodePlot() : TzFrfBodePlot(linear_tuning::OstrelBodePlotRecord()) {}

TravexBodePlot::TravexBodePlot() : TzBodePlotPage(linear_tuning::TravexBodePlotRecord()) {}

OstrelBodePlotNodeMgr::OstrelBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzBodePlotNodeMgr(page, item, tree, linear_tuning::OstrelBodePlotNode(), linear_tuning::OstrelBodePlotCommands())
{
}

QuenBodePlot::QuenBodePlot() : TzFrfBodePlot(quen_tuning::QuenBodePlotRecord()) {}

QuenBodePlotNodeMgr::QuenBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzBodePlotNodeMgr(page, item, tree, quen_tuning::QuenBodePlotNode(), quen_tuning::QuenBodePlotCommands())
{
}
