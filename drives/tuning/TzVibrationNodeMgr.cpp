/*
 * Serves the vibration page's three commands: two copy the calculated damping frequency and ratio
 * into the first or second damping set of the sibling gain tuning page, the third zeroes the
 * measurements. OnCmdMsg claims these ids, answers state queries itself and hands real commands to
 * RunCommand, which chooses the damping set; other ids go on to the base class.
 */
#include "drives/tuning/TzVibrationNodeMgr.h"

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzVibration.h"
#include "framework/model/TzAttribute.h"

using namespace tuning;

TzVibrationNodeMgr::TzVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree,
                                       const NodeRecord& record, const VibrationNodeCommands& commands)
    : TzTuningNodeMgr(page, item, tree, record), m_commands(commands)
{
}

TzVibration* TzVibrationNodeMgr::GetVibration() const
{
    // Null when the node's page is of another class, so both callers test the result.
    return dynamic_cast<TzVibration*>(Page());
}

void TzVibrationNodeMgr::CopyCalculations(const DampingSet& set)
{
    TzVibration* page = GetVibration();
    // The drive's gain tuning page, a `Tuning` or not (Travex).
    auto* tuning = Sibling<TzGainTuningBase>();
    if (!page || !tuning)
        return;
    // A value within the target's limits (shown units, both inclusive) is set; otherwise the
    // calculation is to be checked. A ratio without a number is never copied.
    const auto copy = [](TzAttribute* from, TzAttribute* to, bool defined, int messageId, const char* message) {
        if (!from || !to)
            return;
        const double value = Shown(from);
        // SetShown comes last, so it is tried only with a value in range; when it reports failure,
        // the message is shown as well.
        if (defined && value >= to->GetMin() && value <= to->GetMax() && SetShown(to, value, TzValueOrigin::Own))
            return;
        Tell(Text(messageId, message));
    };
    // The two copies are independent: a refused frequency still lets the ratio through.
    copy(page->Find(page->Record().dampingFrequency), tuning->Find(set.frequency), true, 4901,
         "Please Check the 'Damping Frequency' in Calculation!");
    copy(&page->DampingRatio(), tuning->Find(set.ratio), page->DampingRatio().IsDefined(), 4902,
         "Please Check the 'Damping Ratio' in Calculation!");
}

void TzVibrationNodeMgr::ClearMeasurements()
{
    if (TzVibration* page = GetVibration())
        page->ClearMeasurements();
}

bool TzVibrationNodeMgr::RunCommand(unsigned id)
{
    if (id == m_commands.copyTo1st)
        CopyCalculations(m_commands.first);
    else if (id == m_commands.copyTo2nd)
        CopyCalculations(m_commands.second);
    else if (id == m_commands.clear)
        ClearMeasurements();
    else
        return false;
    return true;
}

bool TzVibrationNodeMgr::OnCmdMsg(unsigned id, TzCmdUI* ui)
{
    if (id != m_commands.copyTo1st && id != m_commands.copyTo2nd && id != m_commands.clear)
        return TzTuningNodeMgr::OnCmdMsg(id, ui);
    // With a ui object the call only asks for the command's state, so nothing may run.
    if (ui)
        ui->Enable(true);
    else
        RunCommand(id);
    return true;
}
