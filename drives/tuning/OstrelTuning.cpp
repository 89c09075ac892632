/*
 * Ties the gain tuning pages and nodes of the Ostrel and Travex families to their records, and
 * makes one Ostrel command depend on the drive's other pages.
 */
#include "drives/tuning/OstrelTuning.h"

#include "drives/tuning/LinearTuningTables.h"
#include "drives/tuning/TravexTuning.h"
#include "drives/tuning/Tuningless.h"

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

bool OstrelTuningNodeMgr::CommandAvailable(unsigned commandId) const
{
    if (commandId != linear_tuning::OstrelGainCommands().programmedRun)
        return true;
    // A node without a page, or a page without a parent, falls through to false like a drive with
    // no Tuningless child; the search covers direct children only.
    if (TzObject* drive = Page() ? Page()->GetParent() : nullptr)
        for (TzObject* child : drive->GetChildren())
            if (dynamic_cast<Tuningless*>(child))
                return true;
    return false;
}
