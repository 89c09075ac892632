/*
 * Runs the two commands of a resonance suppression node, the notch filter reset and the ANF test
 * run, and leaves other ids to the base. OnCmdMsg either sets a command's state or passes it to
 * RunCommand.
 */
#include "drives/tuning/TzResonantNodeMgr.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/views/TzWaitCursor.h"

using namespace tuning;

TzResonantNodeMgr::TzResonantNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree,
                                     const NodeRecord& record, const ResonantNodeCommands& commands)
    : TzTuningNodeMgr(page, item, tree, record), m_commands(commands)
{
}

void TzResonantNodeMgr::ToggleAnfTestRun()
{
    if (!CheckOnLine())
        return;
    DriveCommand* command = DriveCommandOf(DriveObject(), m_commands.testRunMnemonic, m_commands.testRunArgument);
    // The network drive's own lookup is tried only when the general one found nothing. If both
    // fail, the command ends without a message.
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(DriveObject()); !command && network)
        command = network->FindCommand(m_commands.testRunMnemonic, m_commands.testRunArgument);
    if (command) {
        TzWaitCursor wait;
        command->Execute(true);
    }
}

bool TzResonantNodeMgr::RunCommand(unsigned id)
{
    // The menu id counts only when non-zero, since 0 means that the menu has no separate id.
    if (id == m_commands.notchReset || (m_commands.notchResetMenu && id == m_commands.notchResetMenu))
        ResetNotchFilter();
    else if (id == m_commands.anfTestRun)
        ToggleAnfTestRun();
    else
        return false;
    return true;
}

bool TzResonantNodeMgr::OnCmdMsg(unsigned id, TzCmdUI* ui)
{
    const bool notchReset = id == m_commands.notchReset || (m_commands.notchResetMenu && id == m_commands.notchResetMenu);
    if (!notchReset && id != m_commands.anfTestRun)
        return TzTuningNodeMgr::OnCmdMsg(id, ui);
    // Both commands are offered even off line; the test run checks the connection when it is run.
    if (ui)
        ui->Enable(true);
    else
        RunCommand(id);
    return true;
}
