/*
 * Routes the menu commands of a Bode plot node to its page and winds the page down when its window
 * closes. OnCmdMsg decides whether an id belongs here and may run, then RunCommand calls the page;
 * other ids go to the base class.
 */
#include "drives/tuning/TzBodePlotNodeMgr.h"

#include "drives/motion/RunningMotions.h"
#include "drives/tuning/TzBodePlotPage.h"

using namespace tuning;

TzBodePlotNodeMgr::TzBodePlotNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree,
                                     const NodeRecord& record, const BodePlotNodeCommands& commands)
    : TzTuningNodeMgr(page, item, tree, record), m_commands(commands)
{
}

// Null when the page is of another class, so callers check the result.
TzBodePlotPage* TzBodePlotNodeMgr::GetBodePlot() const
{
    return dynamic_cast<TzBodePlotPage*>(Page());
}

bool TzBodePlotNodeMgr::CanClose(CSizableChildFrame*)
{
    TzBodePlotPage* page = GetBodePlot();
    if (!page)
        return true;
    // An excitation still running ends with the servo first: the flag below is written with
    // the other bits of its composite, which a lost line may have left unread.
    motion::RunningMotions::Stop(page->GetParent(), TzBodePlotPage::kMotion);
    if (TzAttribute* enable = page->Find("Bode Plot Function Enable"))
        SetShown(enable, 0, TzValueOrigin::Own);
    return true;
}

// True means that the id was recognised, not that the measurement succeeded. A systemFrf of 0
// stands for no such command, so an id of 0 never matches it.
bool TzBodePlotNodeMgr::RunCommand(unsigned id)
{
    TzBodePlotPage* page = GetBodePlot();
    if (!page)
        return false;
    if (id == m_commands.measureWithTestGains)
        page->MeasureWithTestGains();
    else if (id == m_commands.measureWithUserGains)
        page->MeasureWithUserGains();
    else if (id == m_commands.drawPlot)
        page->ShowPlot();
    else if (m_commands.systemFrf != 0 && id == m_commands.systemFrf)
        page->ShowSystemFrf();
    else
        return false;
    return true;
}

bool TzBodePlotNodeMgr::OnCmdMsg(unsigned id, TzCmdUI* ui)
{
    if (id != m_commands.measureWithTestGains && id != m_commands.measureWithUserGains && id != m_commands.drawPlot &&
        (m_commands.systemFrf == 0 || id != m_commands.systemFrf))
        return TzTuningNodeMgr::OnCmdMsg(id, ui);
    // With a ui object only the enabled state is set and nothing runs. Outside the Eng edition the
    // user gains command is greyed, and if it arrives anyway it is consumed without effect.
    if (ui)
        ui->Enable(id != m_commands.measureWithUserGains || InEdition(Edition::Eng));
    else if (id != m_commands.measureWithUserGains || InEdition(Edition::Eng))
        RunCommand(id);
    return true;
}
