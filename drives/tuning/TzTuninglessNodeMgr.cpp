/*
 * Connects a tuningless page's tree node to its commands: resetting the notch filter, opening the
 * auto-setup and tact-time windows, and showing the help page. Menu commands enter through
 * OnCmdMsg, which answers state queries and checks availability before it passes a command on to
 * RunCommand. The windows belong to an application-wide host and are opened for a family and a
 * drive; without a drive or a host, nothing opens.
 */
#include "drives/tuning/TzTuninglessNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/services/TzTuningWindowHost.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/views/TzHelpView.h"
#include "framework/views/TzPropertiesView.h"

using namespace tuning;

TzTuninglessNodeMgr::TzTuninglessNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree,
                                         const NodeRecord& record, const TuninglessNodeCommands& commands)
    : TzTuningNodeMgr(page, item, tree, record), m_commands(commands)
{
}

TzTuningless* TzTuninglessNodeMgr::GetTuningless() const
{
    return dynamic_cast<TzTuningless*>(Page());
}

// The mode is refreshed before the base sets the node up, so that work starts from the current
// value.
void TzTuninglessNodeMgr::SetupNode()
{
    if (TzTuningless* page = GetTuningless())
        page->RefreshedTuningMode();
    TzTuningNodeMgr::SetupNode();
}

void TzTuninglessNodeMgr::BuildPropertyRows(RowList& rows)
{
    TzTuningNodeMgr::BuildPropertyRows(rows);
    ShowTuninglessHelp();
}

void TzTuninglessNodeMgr::ShowTuninglessHelp()
{
    if (!m_commands.helpPage)
        return;
    if (TzPropertiesView* view = GetPropsView())
        if (TzHelpView* help = view->GetHelpView())
            help->SetHTMLName(m_commands.helpPage);
}

void TzTuninglessNodeMgr::OpenAutoSetup()
{
    // The drive of either Vexa line.
    TzObject* drive = DriveObject();
    TzTuningWindowHost* app = app_services::TuningWindows();
    if (drive && app)
        app->ShowTuningWindow(m_commands.family, TzTuningWindowHost::TuningKind::AutoSetup, drive);
}

void TzTuninglessNodeMgr::OpenTactTimeWindow()
{
    TzTuningless* page = GetTuningless();
    TzObject* drive = DriveObject();
    TzTuningWindowHost* app = app_services::TuningWindows();
    if (!page || !drive || !app)
        return;
    // Read at the moment of opening because the mode picks the window: 0 gives TactTime, 1 or 2
    // gives TuninglessTactTime. A failed read opens neither.
    const std::optional<int> mode = page->DriveTuningMode();
    if (!mode)
        return;
    app->ShowTuningWindow(m_commands.family,
                          *mode != 0 ? TzTuningWindowHost::TuningKind::TuninglessTactTime
                                     : TzTuningWindowHost::TuningKind::TactTime,
                          drive);
}

// True means the id was recognised, not that a window opened.
bool TzTuninglessNodeMgr::RunCommand(unsigned id)
{
    if (id == m_commands.notchReset)
        ResetNotchFilter();
    else if (id == m_commands.autoSetup)
        OpenAutoSetup();
    else if (id == m_commands.programmedRun)
        OpenTactTimeWindow();
    else if (id == m_commands.tooltips) {
        if (TzPropertiesView* view = GetPropsView())
            view->ShowTips();
        ShowTuninglessHelp();
    } else
        return false;
    return true;
}

bool TzTuninglessNodeMgr::OnCmdMsg(unsigned id, TzCmdUI* ui)
{
    // Without the test for 0, a command left at 0 in the record would match an id of 0.
    const bool menuCommand = id != 0 && (
        id == m_commands.notchReset || id == m_commands.autoSetup || id == m_commands.programmedRun ||
        id == m_commands.tooltips);
    if (!menuCommand)
        return TzTuningNodeMgr::OnCmdMsg(id, ui);
    // With a ui this is a state query, so nothing runs. An unavailable command still returns true,
    // which reports it as handled and bypasses the base class.
    if (ui)
        ui->Enable(CommandAvailable(id));
    else if (!CommandAvailable(id))
        return true;
    else if (id == m_commands.tooltips)
        ShowTuninglessHelp(); // the menu entry shows the help alone
    else
        RunCommand(id);
    return true;
}
