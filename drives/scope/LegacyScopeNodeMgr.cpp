#include "drives/scope/LegacyScopeNodeMgr.h"

#include "app/shell/TzAppMenus.h"
#include "drives/scope/ParameterScope.h"
#include "drives/scope/TzKestChannelRow.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/CText.h"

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
    int widest = grid.GetColWidth(TzAttributeRow::kValueCol);
    for (TzGridRow* row : grid.GetRows()) {
        std::string text;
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

LegacyScopeNodeMgr::LegacyScopeNodeMgr(ParameterScope* scope, QTreeWidgetItem* item, TzWorkspaceView* tree,
                                       const Record& record)
    : TzNodeMgr(item, scope, tree), m_pScope(scope), m_record(record)
{
}

LegacyScopeNodeMgr::~LegacyScopeNodeMgr()
{
    if (m_pScopeView)
        static_cast<TzMvcModel*>(m_pScopeView)->RemoveObserver(this);
}

void LegacyScopeNodeMgr::SetupNode()
{
    SetMenu(m_record.menu, m_record.popup);
    TzObject* drive = m_pScope ? m_pScope->GetParent() : nullptr;
    SetViewTitle("%s - Oscilloscope", drive ? drive->GetName() : nullptr);
    SetIconID(19719);
    SetHelpTopic(m_record.helpTopic);
    SetPropsHelpTopic(m_record.propsHelpTopic);
}

bool LegacyScopeNodeMgr::OnLine() const
{
    return m_pScope && m_pScope->GetDevice() && !m_pScope->GetDevice()->IsOffLine();
}

void LegacyScopeNodeMgr::DefaultAction()
{
    OpenWindow();
}

void LegacyScopeNodeMgr::OpenWindow()
{
    if (m_pFrame) {
        if (m_pFrame->isMinimized())
            m_pFrame->showNormal();
        m_pFrame->ActivateFrame(-1);
        if (m_pScopeView)
            m_pScopeView->setFocus();
        return;
    }
    TzAppServices* services = TzAppServices::Instance();
    if (!m_pScope || !services)
        return;
    TzWaitCursor wait;
    auto* document = new TzModelDoc;
    auto* view = new TzScopeView;
    m_pFrame = document->AddView(view, services->GetMdiArea());
    m_pScopeView = view;
    static_cast<TzMvcModel*>(view)->AddObserver(this);
    view->SetCmdNodeMgr(this);
    GettingFocus(true);
    if (TzStringAttribute* title = GetTitleName())
        document->SetTitle(platform::FormatC(GetTitleFormat().c_str(), title->GetValue().c_str()));
    if (m_pFrame) {
        m_pFrame->SetHelpTopic(m_record.propsHelpTopic);
        m_pFrame->SetController(this);
    }
    view->SetObject(m_pScope);
    FillGrid();
    if (TzScopeServicesView* pane = view->GetScopeServicesView()) {
        pane->ShowSnapShotButton(false);
        for (unsigned id : kUnusedButtons)
            if (QWidget* button = pane->GetControl(id))
                button->setEnabled(false);
    }
    if (TzPropertiesGrid* grid = view->GetGrid()) {
        if (m_record.hideExtraColumns)
            for (int col : {3, 5, 6})
                grid->setColumnHidden(col, true);
        FitValueColumn(*grid);
    }
    if (m_pFrame)
        m_pFrame->ActivateFrame(-1);
    view->FitGridToValues();
}

TzGroupRow* LegacyScopeNodeMgr::Group(const std::string& header, bool collapsed)
{
    auto* row = new TzGroupRow(new TzStaticHeader(header, ""));
    m_pGrid->GetRows().push_back(row);
    if (collapsed)
        m_collapsed.push_back(row);
    return row;
}

void LegacyScopeNodeMgr::Add(TzGroupRow* group, TzGridRow* row)
{
    if (row)
        m_pGrid->GetRows().push_back(group->AddRow(row));
}

void LegacyScopeNodeMgr::FillGrid()
{
    TzPropertiesGrid* grid = m_pScopeView ? m_pScopeView->GetGrid() : nullptr;
    if (!grid)
        return;
    grid->SetOffLine(!OnLine());
    m_pGrid = grid;
    m_collapsed.clear();
    BuildGroups();
    grid->UpdateRows();
    grid->Backup();
    for (auto it = m_collapsed.rbegin(); it != m_collapsed.rend(); ++it)
        (*it)->OnClicked(1);
    m_collapsed.clear();
    m_pGrid = nullptr;
}

bool LegacyScopeNodeMgr::CloseWindows()
{
    if (m_pFrame && m_pFrame->GetDocument())
        m_pFrame->GetDocument()->OnCloseDocument();
    m_pFrame = nullptr;
    return true;
}

void LegacyScopeNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (m_pScopeView && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pScopeView))) {
        if (reason == TzUpdate::Destroying) {
            if (m_record.saveOnClose && m_pScope && m_pScope->GetDevice())
                m_pScope->GetDevice()->SaveParameters();
            static_cast<TzMvcModel*>(m_pScopeView)->RemoveObserver(this);
            m_pScopeView = nullptr;
            m_pFrame = nullptr;
        }
        return;
    }
    // A signal chosen in the window: its name fits its cell.
    if (reason == TzUpdate::ValueChanged && m_pScopeView && subject == static_cast<platform::Subject*>(m_pScope))
        if (TzPropertiesGrid* grid = m_pScopeView->GetGrid())
            FitValueColumn(*grid);
    if (reason == TzUpdate::ValueChanged && m_pFrame && subject == GetTitleName() && GetTitleName())
        if (TzModelDoc* document = m_pFrame->GetDocument())
            document->SetTitle(platform::FormatC(GetTitleFormat().c_str(), GetTitleName()->GetValue().c_str()));
    TzNodeMgr::OnUpdate(subject, message);
}

void LegacyScopeNodeMgr::DoCommand(unsigned commandId)
{
    if (!m_pScope)
        return;
    const bool command = commandId == kArmTrigger || commandId == kRunContinuous || commandId == kStopTriggering;
    if (command && m_record.commandsCheckLine && !OnLine())
        return;
    switch (commandId) {
    case kArmTrigger:
        m_pScope->ArmTrigger();
        break;
    case kRunContinuous:
        m_pScope->SetRunContinuous(true);
        m_pScope->ArmTrigger();
        break;
    case kStopTriggering:
        m_pScope->SetRunContinuous(false);
        break;
    case kProperties:
        OpenWindow();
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
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}
