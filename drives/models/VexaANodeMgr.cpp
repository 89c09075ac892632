#include "drives/models/VexaANodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

namespace {
constexpr int kMonitorText = 4454;
}

VexaANodeMgr::VexaANodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree) : TzNodeMgr(item, drive, tree)
{
}

void VexaANodeMgr::SetupNode()
{
    auto* drive = dynamic_cast<VexaADrive*>(GetObject());
    if (!drive || !drive->GetMonitor() || !GetNode())
        return;
    auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(TzAppStrings::Load(kMonitorText))});
    item->setData(0, TzOffLineDBNodeMgr::kImageRole, kMonitorImage);
    auto* monitor = new TzMonitorNodeMgr(drive->GetMonitor(), item, GetTree());
    TzWorkspaceView::SetNodeMgr(item, monitor);
    monitor->SetupNode();
}
