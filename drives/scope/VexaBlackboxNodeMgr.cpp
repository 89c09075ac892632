#include "drives/scope/VexaBlackboxNodeMgr.h"

#include "drives/models/AttributeLookup.h"
#include "drives/scope/VexaABChannelRow.h"
#include "drives/scope/VexaBlackbox.h"
#include "drives/scope/VexaChannelRows.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeServicesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzSpinRow.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"

#include <algorithm>
#include <iterator>

namespace vexa_scope {

namespace {

const BlackboxNodeRecord kBlackboxRecords[] = {
    {-1165, 514, 2118, 2157},
    {-965, 46000, 1808, 1857},
};

// The "Oscilloscope" commands of the shared menu; the recorder leaves them greyed.
constexpr unsigned kScopeCommands[] = {TzScopeServicesView::kArm, TzScopeServicesView::kRun,
                                       TzScopeServicesView::kStop, TzScopeServicesView::kSnapShot};

} // namespace

TzNodeMgr* MakeBlackboxNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    auto* box = dynamic_cast<VexaBlackbox*>(page);
    if (!box)
        return nullptr;
    for (const BlackboxNodeRecord& record : kBlackboxRecords)
        if (record.classId == box->GetClass())
            return new VexaBlackboxNodeMgr(box, item, tree, record);
    return nullptr;
}

} // namespace vexa_scope

VexaBlackboxNodeMgr::VexaBlackboxNodeMgr(VexaBlackbox* box, QTreeWidgetItem* item, TzWorkspaceView* tree,
                                         const vexa_scope::BlackboxNodeRecord& record)
    : VexaScopeWindowNodeMgr(item, box, tree, record.propsHelpTopic), m_pBox(box), m_record(record)
{
}

void VexaBlackboxNodeMgr::SetupNode()
{
    SetupScopeNode(m_record.menu, "%s - Blackbox", m_record.helpTopic);
}

void VexaBlackboxNodeMgr::DefaultAction()
{
    TakeLanguage();
    BuildWindow();
    if (!GetScopeView())
        return;
    if (TzScopeServicesView* pane = GetScopeView()->GetScopeServicesView())
        pane->SetBlackboxPane();
    HideGridColumns();
}

void VexaBlackboxNodeMgr::BuildWindow()
{
    if (RaiseWindow() || !m_pBox || !TzAppServices::Instance())
        return;
    TzWaitCursor wait;
    m_pBox->OnOpen();
    if (TzAttribute* mode = attribute_lookup::OnDrive(m_pBox->GetParent(), "Tuning Mode"))
        mode->Refresh(false);
    if (!OpenWindow())
        return;
    BuildRows();
    ShowWindow();
}

void VexaBlackboxNodeMgr::BuildRows()
{
    TzPropertiesGrid* grid = GetScopeView() ? GetScopeView()->GetGrid() : nullptr;
    if (!grid)
        return;
    VexaBlackbox& box = *m_pBox;
    auto& rows = grid->GetRows();
    const auto group = [&](const std::string& header) {
        auto* row = new TzGroupRow(new TzStaticHeader(header, ""));
        rows.push_back(row);
        return row;
    };
    for (int k = 0; k < 4; ++k) {
        TzGroupRow* channel = group(std::string("Channel ") + static_cast<char>('A' + k));
        rows.push_back(channel->AddRow(vexa_scope::MakeChannelRow(box.GetFamily().rowFamily, &box.GetInputSignal(k),
                                                                  box.GetChannelOptionList(), true)));
        rows.push_back(channel->AddRow(new TzChoiceRow(box.GetChnScaleType(k), nullptr)));
        rows.push_back(channel->AddRow(new TzEditRow(&box.GetScale(k), nullptr)));
        rows.push_back(channel->AddRow(new TzEditRow(&box.GetOffset(k), nullptr)));
        rows.push_back(channel->AddRow(new TzChoiceRow(&box.GetIOMonitoringType(k), nullptr)));
    }
    TzGroupRow* sweep = group("Sweep Parameters");
    rows.push_back(sweep->AddRow(new TzSpinRow(&box.GetSamplePeriod(), nullptr)));
    rows.push_back(sweep->AddRow(new TzEditRow(&box.GetPretrigger(), nullptr)));
    rows.push_back(sweep->AddRow(new TzAsStringRow(&box.GetTriggerStatus(), nullptr)));
    grid->UpdateRows();
    grid->Backup();
    // The attach may have rescaled the sample period from the drive's base interval.
    static_cast<TzMvcModel&>(box.GetSamplePeriod()).UpdateAllObservers(TzUpdate::ScaleChanged);
}

bool VexaBlackboxNodeMgr::CanClose(CSizableChildFrame*)
{
    if (OnLine()) {
        m_pBox->SetRunContinuous(false);
        m_pBox->OnClose();
    }
    return true;
}

void VexaBlackboxNodeMgr::OnStart()
{
    if (OnLine())
        m_pBox->Start();
}

void VexaBlackboxNodeMgr::OnRecall()
{
    if (!m_pBox->PrepareRecall()) {
        TzMsgBox().Show("All Channel Data are cleared, Please retrigger!", 0, 0);
        return;
    }
    if (GetScopeView())
        GetScopeView()->PlotData(true);
}

void VexaBlackboxNodeMgr::OnSnapShot()
{
    m_pBox->ShowSnapShot();
}

void VexaBlackboxNodeMgr::DoCommand(unsigned commandId)
{
    switch (commandId) {
    case kStart:
        OnStart();
        break;
    case kRecall:
        OnRecall();
        break;
    case kSnapShot:
        OnSnapShot();
        break;
    case kProperties:
        DefaultAction();
        break;
    default:
        // The scope commands of the shared menu change nothing here.
        if (std::find(std::begin(vexa_scope::kScopeCommands), std::end(vexa_scope::kScopeCommands), commandId) ==
            std::end(vexa_scope::kScopeCommands))
            TzNodeMgr::DoCommand(commandId);
        break;
    }
}

bool VexaBlackboxNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kStart:
    case kRecall:
    case kSnapShot:
    case kProperties:
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    case TzCommandId::kEnableDrive:
        // Greyed and unchecked while this node is active.
        if (ui) {
            ui->Grey();
        }
        return true;
    default:
        if (std::find(std::begin(vexa_scope::kScopeCommands), std::end(vexa_scope::kScopeCommands), commandId) !=
            std::end(vexa_scope::kScopeCommands)) {
            if (ui)
                ui->Enable(false);
            return true;
        }
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}
