#include "app/programs/ProgramWindows.h"

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzOutputView.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

namespace programs {

namespace {
TzOutputView* s_pOutput = nullptr;
QMdiArea* s_pWorkbook = nullptr;
} // namespace

TzOutputView* OutputPane()
{
    if (s_pOutput)
        return s_pOutput;
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    return app ? dynamic_cast<TzOutputView*>(app->GetOutputView()) : nullptr;
}

QMdiArea* Workbook()
{
    if (s_pWorkbook)
        return s_pWorkbook;
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    return app && app->GetMainFrame() ? app->GetMainFrame()->MdiArea() : nullptr;
}

void SetWindows(TzOutputView* output, QMdiArea* workbook)
{
    s_pOutput = output;
    s_pWorkbook = workbook;
}

bool InOffLineDatabase(const TzNodeMgr& node)
{
    for (QTreeWidgetItem* item = node.GetNode() ? node.GetNode()->parent() : nullptr; item; item = item->parent())
        if (dynamic_cast<TzOffLineDBNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)))
            return true;
    return false;
}

} // namespace programs
