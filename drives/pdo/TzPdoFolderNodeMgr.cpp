/*
 * Turns the folder's item table into tree items and sets up their nodes in table order, so a child
 * is complete before the next is made. The test panel's visibility is decided once, before that
 * loop. The folder's own title, icon and help topic come last.
 */
#include "drives/pdo/TzPdoFolderNodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

TzPdoFolderNodeMgr::TzPdoFolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree,
                                       std::span<const Item> items)
    : TzPdoNodeMgr(folder, item, tree), m_items(items)
{
}

void TzPdoFolderNodeMgr::SetupNode()
{
    // Must come first: Family() dereferences the folder without a check.
    if (!GetFolder())
        return;
    const TzPdoFamily& family = Family();
    // With the restriction on and engineering mode off, the firmware decides: testPanelNodeFrom
    // must be non-zero and the drive's version at least equal to it.
    const bool panelShown =
        !family.testPanelNodeNeedsEngineering || TzPdoTestPanelNodeMgr::Engineering() ||
        (family.testPanelNodeFrom && GetDrive() && family.drive->firmwareVersion &&
         family.drive->firmwareVersion(GetDrive()) >= family.testPanelNodeFrom);
    for (const Item& entry : m_items) {
        if (entry.testPanel && !panelShown)
            continue;
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromUtf8(entry.text)});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, entry.image);
        TzNodeMgr* node = entry.make(GetFolder(), item, GetTree());
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
    }
    const TzPdoView& view = Family().folderView;
    const std::string title = TzAppStrings::Load(view.titleId);
    if (GetDrive())
        SetViewTitle(title.empty() ? view.title : title, GetDrive()->GetName());
    SetIconID(view.icon);
    SetHelpTopic(view.helpTopic);
}

void TzPdoFolderNodeMgr::Report(std::string& text)
{
    // A negative indent cast to size_t would ask for a huge string, hence the clamp to 0.
    text += std::string(static_cast<std::size_t>(s_Indent > 0 ? s_Indent : 0), ' ') + kReportLine;
}
