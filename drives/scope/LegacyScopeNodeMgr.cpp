/*
 * Runs the oscilloscope node of the legacy drives: it opens or raises the scope window, fills its
 * property grid and passes the trigger commands to the ParameterScope. ShowScopeWindow drives the
 * opening, and FillGrid calls the family's BuildGroups, which adds rows through Group and Add
 * while m_pGrid is set. Menu commands arrive in OnCmdMsg, which either sets the menu entry's state
 * or hands over to DoCommand. The family's Record decides the menu, the line check, the hidden
 * columns and whether closing the window saves the parameters.
 */
#include "drives/scope/LegacyScopeNodeMgr.h"

#include "app/shell/TzAppMenus.h"
#include "drives/scope/ParameterScope.h"
#include "drives/scope/TzKestChannelRow.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"

#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// The (menu, popup) of the Fenn and Galt scope nodes.
constexpr std::pair<unsigned, int> kPopups[] = {{251, 16}, {250, 24}};

// Buttons of the services pane that these scopes have no use for.
constexpr unsigned kUnusedButtons[] = {TzScopeServicesView::kPositionControl, TzScopeServicesView::kVelocityControl,
                                       TzScopeServicesView::kCurrentControl,  19861,
                                       19862,                                 TzScopeServicesView::kOtherSignalSet,
                                       TzScopeServicesView::kService};

// The value column as wide as the widest value it shows (a signal's name, a choice), with
// room for a cell's button.
void FitValueColumn(TzPropertiesGrid& grid)
{
    constexpr int kButtonRoom = 36;
    // Starting from the present width means the column can grow but never shrinks, however short
    // the texts become.
    int widest = grid.GetColWidth(TzAttributeRow::kValueCol);
    for (TzGridRow* row : grid.GetRows()) {
        std::string text;
        // Channel rows are asked first because they show the option's text; other attribute rows
        // are measured by their attribute's own string. A row of neither kind counts as empty
        // text.
        if (auto* channel = dynamic_cast<TzKestChannelRow*>(row))
            text = channel->OptionText();
        else if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row); attributeRow && attributeRow->GetAttribute())
            text = attributeRow->GetAttribute()->GetAsString();
        widest = std::max(widest, grid.TextWidth(text) + kButtonRoom);
    }
    grid.SetColWidth(TzAttributeRow::kValueCol, widest);
}

} // namespace

void LegacyScopeNodeMgr::RegisterMenus()
{
    const auto entry = &TzAppMenus::Entry;
    for (const auto& [menu, popup] : kPopups)
        TzMenuTable::SetPopup(menu, popup,
                              {"Oscilloscope",
                               {entry(kProperties, "Properties..."),
                                {"Commands",
                                 {entry(kArmTrigger, "Arm Trigger"), entry(kRunContinuous, "Run Continuous"),
                                  entry(kStopTriggering, "Stop Triggering")}}}});
}

// The record is kept by reference, so it must outlive the node.
LegacyScopeNodeMgr::LegacyScopeNodeMgr(ParameterScope* scope, QTreeWidgetItem* item, TzWorkspaceView* tree,
                                       const Record& record)
    : VexaScopeWindowNodeMgr(item, scope, tree, record.propsHelpTopic), m_pScope(scope), m_record(record)
{
}

void LegacyScopeNodeMgr::SetupNode()
{
    SetupScopeNode(m_record.menu, "%s - Oscilloscope", m_record.helpTopic, m_record.popup);
}

void LegacyScopeNodeMgr::DefaultAction()
{
    ShowScopeWindow();
}

void LegacyScopeNodeMgr::ShowScopeWindow()
{
    // A window that is already open is only raised; its grid is not filled again.
    if (RaiseWindow())
        return;
    TzWaitCursor wait;
    TzScopeView* view = OpenWindow();
    if (!view)
        return;
    // The rows must exist before the column is fitted, because FitValueColumn measures their
    // texts. The window is shown last, when its rows, buttons and columns are set.
    FillGrid();
    if (TzScopeServicesView* pane = view->GetScopeServicesView()) {
        pane->ShowSnapShotButton(false);
        for (unsigned id : kUnusedButtons)
            if (QWidget* button = pane->GetControl(id))
                button->setEnabled(false);
    }
    if (m_record.hideExtraColumns)
        HideGridColumns();
    if (TzPropertiesGrid* grid = view->GetGrid())
        FitValueColumn(*grid);
    ShowWindow();
}

TzGroupRow* LegacyScopeNodeMgr::Group(const std::string& header, bool collapsed)
{
    auto* row = new TzGroupRow(new TzStaticHeader(header, ""));
    m_pGrid->GetRows().push_back(row);
    // The row is only noted here. FillGrid collapses it after all groups have been built and the
    // grid has taken up its rows.
    if (collapsed)
        m_collapsed.push_back(row);
    return row;
}

void LegacyScopeNodeMgr::Add(TzGroupRow* group, TzGridRow* row)
{
    // A null row is skipped, so BuildGroups can pass on the result of a row that was not made.
    if (row)
        m_pGrid->GetRows().push_back(group->AddRow(row));
}

void LegacyScopeNodeMgr::FillGrid()
{
    TzPropertiesGrid* grid = GetScopeView() ? GetScopeView()->GetGrid() : nullptr;
    // Without an open view or a grid nothing is built, so BuildGroups can rely on m_pGrid being
    // set.
    if (!grid)
        return;
    m_pGrid = grid;
    m_collapsed.clear();
    BuildGroups();
    grid->UpdateRows();
    grid->Backup();
    // Groups are collapsed from the last to the first, after UpdateRows and Backup have seen the
    // grid with its groups as built.
    for (auto it = m_collapsed.rbegin(); it != m_collapsed.rend(); ++it)
        (*it)->OnClicked(1);
    m_collapsed.clear();
    // Group and Add use m_pGrid unchecked, so they may be called only from within BuildGroups.
    m_pGrid = nullptr;
}

void LegacyScopeNodeMgr::OnWindowGone()
{
    if (m_record.saveOnClose && m_pScope && m_pScope->GetDevice())
        m_pScope->GetDevice()->SaveParameters();
}

void LegacyScopeNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // A signal chosen in the window: its name fits its cell.
    if (TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged && GetScopeView() &&
        subject == static_cast<platform::Subject*>(m_pScope))
        if (TzPropertiesGrid* grid = GetScopeView()->GetGrid())
            FitValueColumn(*grid);
    // The base class gets every message, including the one that has just refitted the column.
    VexaScopeWindowNodeMgr::OnUpdate(subject, message);
}

void LegacyScopeNodeMgr::DoCommand(unsigned commandId)
{
    if (!m_pScope)
        return;
    // Only the three trigger commands are subject to the line check; the properties window opens
    // off line too.
    const bool command = commandId == kArmTrigger || commandId == kRunContinuous || commandId == kStopTriggering;
    if (command && m_record.commandsCheckLine && !OnLine())
        return;
    switch (commandId) {
    case kArmTrigger:
        m_pScope->ArmTrigger();
        break;
    case kRunContinuous:
        // The mode is set before arming, so the capture starts with continuous running already on.
        // Stopping clears the mode only and leaves a capture that is already armed.
        m_pScope->SetRunContinuous(true);
        m_pScope->ArmTrigger();
        break;
    case kStopTriggering:
        m_pScope->SetRunContinuous(false);
        break;
    case kProperties:
        ShowScopeWindow();
        break;
    default:
        break;
    }
}

bool LegacyScopeNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kArmTrigger:
    case kRunContinuous:
    case kStopTriggering:
        // With a ui object the call only asks for the entry's state; without one it carries the
        // command out. Both count as handled.
        if (ui)
            ui->Enable(OnLine());
        else
            DoCommand(commandId);
        return true;
    case kProperties:
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    default:
        // Other commands go straight to TzNodeMgr, without passing through VexaScopeWindowNodeMgr.
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}
