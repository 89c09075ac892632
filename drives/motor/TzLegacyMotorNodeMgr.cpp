/*
 * Builds the status groups and title of a legacy motor page and runs its "Refresh Data" command.
 * The command arrives either through a command row or through message routing, and both ways end
 * in OnRefreshData, which copies database values only while the drive does not identify its motor
 * itself. The attributes shown come from the motor page, which therefore has to exist before the
 * groups are built.
 */
#include "drives/motor/TzLegacyMotorNodeMgr.h"

#include "drives/motor/MotorReport.h"

#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/MessageBox.h"

TzLegacyMotorNodeMgr::TzLegacyMotorNodeMgr(TzLegacyMotor* motor, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, motor, tree), m_pMotor(motor)
{
}

void TzLegacyMotorNodeMgr::SetMotorTitle()
{
    TzObject* drive = m_pMotor ? m_pMotor->GetParent() : nullptr;
    SetViewTitle("%s - Motor", drive ? drive->GetName() : nullptr);
}

void TzLegacyMotorNodeMgr::AddStatusGroups(std::span<const StatusGroup> groups)
{
    GetStatuses()->SetName("Motor");
    for (const StatusGroup& table : groups) {
        auto* group = new TzPropertyGroup;
        group->SetName(table.name);
        // An entry the page does not have adds no row, but its group is still added, even when
        // none of its entries is found.
        for (const legacy_motor::Named& entry : table.entries)
            if (TzAttribute* attribute = m_pMotor->Named(entry))
                group->AddProperty(attribute);
        GetStatuses()->AddGroup(group);
    }
}

void TzLegacyMotorNodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow("Refresh Data", kRefreshData, this, kServicesControl));
}

void TzLegacyMotorNodeMgr::DoCommand(unsigned commandId)
{
    if (commandId == kRefreshData)
        OnRefreshData();
}

bool TzLegacyMotorNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // With a ui object this is only a question about the command's state, answered with enabled;
    // without one the command runs. Returning true ends the routing here, while other ids go to
    // the base class.
    if (commandId != kRefreshData)
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    if (ui)
        ui->Enable(true);
    else
        DoCommand(commandId);
    return true;
}

void TzLegacyMotorNodeMgr::OnRefreshData()
{
    if (!m_pMotor)
        return;
    if (m_pMotor->IsAutoIdenDisabled())
        m_pMotor->CopyDatabaseRecord(); // also for an unchanged model
    else
        TzMsgBox().Show(legacy_motor::kRefreshNotValid, platform::MsgType::kOk);
}

void TzLegacyMotorNodeMgr::Report(std::string& text)
{
    motor_report::Append(*this, text,
                         [this](TzPropertyGroup* group, std::string& block) { return BuildReportBlock(group, block); });
}
