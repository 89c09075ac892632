#pragma once
// The windows of the main program that the project and file nodes write to: the output
// pane of the builds and the workbook the program editors open in. They are the main
// window's; a test sets its own.

class QMdiArea;
class TzNodeMgr;
class TzOutputView;

struct TzCmdUI;

namespace programs {

// A node command: with `ui` its enabled state, else the action when it is enabled; true
// (the command is the node's).
template <typename Action>
bool Offer(TzCmdUI* ui, bool enabled, Action&& action);

TzOutputView* OutputPane();
QMdiArea* Workbook();
// Replaces the main window's (null: the main window's again).
void SetWindows(TzOutputView* output, QMdiArea* workbook);
// Whether the node lies in the branch of the open off-line database.
bool InOffLineDatabase(const TzNodeMgr& node);

} // namespace programs

#include "framework/views/TzCommandTarget.h"

template <typename Action>
bool programs::Offer(TzCmdUI* ui, bool enabled, Action&& action)
{
    if (ui)
        ui->Enable(enabled);
    else if (enabled)
        action();
    return true;
}
