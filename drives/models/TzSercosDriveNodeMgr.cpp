#include "drives/models/TzSercosDriveNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/shell/TzMonitor.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/FennNodeTables.h"
#include "drives/models/QueuedCommand.h"
#include "drives/models/TzBootModeNodes.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzPageNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

namespace {

bool Engineering()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->IsEngMode();
}

} // namespace

TzSercosDriveNodeMgr::TzSercosDriveNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, drive, tree), m_pDrive(dynamic_cast<TzDrive*>(drive))
{
}

void TzSercosDriveNodeMgr::SetupNode()
{
    if (!m_pDrive)
        return;
    SetLabelEdit(true);
    SetMenu(kMenu, kMenuSub);
    SetViewTitle("%s", m_pDrive->GetName());
    SetIconID(19723);
    SetHelpTopic(1065);
    fenn_node::AddPageNodes(*m_pDrive, fenn_node::SercosChildren(), GetNode(), GetTree(),
                            [](const fenn_node::Child&) { return true; });
    // The monitor node shows the drive status values.
    for (TzNodeMgr* child : ChildNodeMgrs())
        if (child->GetObject() == static_cast<TzObject*>(m_pDrive->GetMonitor()))
            for (const fenn_node::Entry& entry : fenn_node::SercosMonitorTree().groups.front().entries)
                if (!entry.eng || Engineering())
                    if (TzAttribute* attribute = fenn_node::Resolve(*m_pDrive, entry))
                        child->GetStatuses()->AddProperty(attribute);
    SetHasCommands(true);
    SetPropsHelpTopic(1082);
    GetProperties()->SetName(m_pDrive->GetName() ? m_pDrive->GetName()->GetValue() : std::string());
    fenn_node::Fill(*GetProperties(), fenn_node::SercosProperties(), *m_pDrive, Engineering());
    for (const fenn_node::Entry& entry : fenn_node::SercosStatus())
        if (TzAttribute* attribute = fenn_node::Resolve(*m_pDrive, entry))
            GetStatuses()->AddProperty(attribute);
}

TzPropertyGroup* TzSercosDriveNodeMgr::GetMonitorTree()
{
    if (!TzNodeMgr::GetMonitorTree() && m_pDrive)
        SetMonitorTree(fenn_node::NewMonitorTree(*m_pDrive, fenn_node::SercosMonitorTree()));
    TzPropertyGroup* root = TzNodeMgr::GetMonitorTree();
    if (root && m_pDrive && m_pDrive->GetName())
        root->SetName(m_pDrive->GetName()->GetValue());
    return root;
}

void TzSercosDriveNodeMgr::BuildCommandRows(RowList& rows)
{
    for (const fenn_node::CommandRow& row : fenn_node::SercosCommandRows())
        rows.push_back(new TzCommandRow(row.text, row.command, this, TzDriveNodeMgr::kServicesControl));
}

TzModelDoc* TzSercosDriveNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void TzSercosDriveNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

void TzSercosDriveNodeMgr::DoCommand(unsigned commandId)
{
    if (!m_pDrive)
        return;
    switch (commandId) {
    case kClearFaults: m_pDrive->ClearFaults(); break;
    case kResetDrive: m_pDrive->ResetDrive(); break;
    case kResetEeprom: TzDriveNodeMgr::ResetToFactory(*m_pDrive, false); break;
    default: break;
    }
}

bool TzSercosDriveNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kResetDrive:
    case kResetEeprom:
    case kProperties:
        if (ui)
            ui->Enable(true);
        else if (commandId == kProperties)
            ShowProperties();
        else
            DoCommand(commandId);
        return true;
    case kClearFaults:
        if (!ui) {
            DoCommand(commandId);
            return true;
        }
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    case kDeactivateSercos:
        if (ui)
            ui->Enable(queued_command::IsHandled(kResetAsNonSercos));
        else
            queued_command::Post(kResetAsNonSercos, this);
        return true;
    case kUpgradeFirmware:
        // The application's firmware upgrade; the node is always on line.
        if (ui)
            ui->Enable(drive_node::IsOnLine(*this));
        else
            boot_mode::OnFirmwareCommand(commandId, nullptr);
        return true;
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}
