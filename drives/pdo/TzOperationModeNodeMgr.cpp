#include "drives/pdo/TzOperationModeNodeMgr.h"

#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/pdo/TzOperationMode.h"
#include "drives/pdo/TzPdoFamily.h"
#include "drives/pdo/TzPdoNodeMgr.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

TzOperationModeNodeMgr::TzOperationModeNodeMgr(TzObject* configuration, TzTreeItem* item, TzWorkspaceView* tree,
                                               const Makers& pages)
    : TzNodeMgr(item, configuration, tree), m_configuration(dynamic_cast<TzOperationMode*>(configuration)),
      m_pages(pages)
{
}

void TzOperationModeNodeMgr::SetupNode()
{
    if (!m_configuration)
        return;
    const TzOperationModeFamily& family = m_configuration->Family();
    TzObject* drive = m_configuration->GetParent();
    const TzPdoDrive* hooks = family.ecatObjects().drive;
    const std::uint32_t firmware = drive && hooks->firmwareVersion ? hooks->firmwareVersion(drive) : 0;
    const auto pages = operation_mode::Pages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page == operation_mode::kPP && firmware < family.ppFrom)
            continue;
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromUtf8(pages[page].text)});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, pages[page].image);
        TzNodeMgr* node = m_pages[page](m_configuration, item, GetTree());
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
    }
    if (drive)
        SetViewTitle("%s - Operation Mode Configuration", drive->GetName());
    SetIconID(19730);
    SetHelpTopic(family.helpTopic);
}

void TzOperationModeNodeMgr::Report(std::string& text)
{
    text += std::string(static_cast<std::size_t>(s_Indent > 0 ? s_Indent : 0), ' ') + kReportLine;
}

void TzOperationModeNodeMgr::ReportDiffDefaultParam(std::string& text)
{
    if (!m_configuration || m_configuration->Family().diffReportLine)
        Report(text);
    else
        TzNodeMgr::ReportDiffDefaultParam(text);
}

bool TzOperationModeNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if ((commandId == TzCommandId::kEnableDrive || commandId == TzPdoNodeMgr::kDisableAll) && m_configuration &&
        m_configuration->Family().ecatObjects().greysEnable) {
        if (ui)
            TzPdoNodeMgr::OnUpdateEnableDrive(ui);
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}
