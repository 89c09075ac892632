#include "drives/service/VexaFaultsNodeMgr.h"

#include "app/shell/CFaultDetailView.h"
#include "app/shell/TzAppMenus.h"
#include "app/shell/TzAppStrings.h"
#include "app/views/TzReportDoc.h"
#include "drives/service/VexaAFaults.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzBoolRow.h"
#include "framework/views/TzChannelHeader.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzLabelRow.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/CText.h"

#include <QIcon>
#include <QTreeWidgetItem>

#include <algorithm>
#include <string>

namespace fault_node {

namespace {

// clang-format off
const NodeRecord kRecords[] = {
    {-586,  370,   1317, 1367, 1369, 1368, 42530, 42540, 42540, false, false, false, 13, Pattern::Vexa},
    {-886,  500,   1617, 1667, 1669, 1668, 42800, 42810, 42810, false, false, false, 13, Pattern::Vexa},
    {-1286, 61500, 1899, 1933, 1935, 1934, 61529, 61539, 61539, false, true,  false, 13, Pattern::Vexa},
    {-686,  450,   1517, 1567, 1569, 1568, 42701, 42711, 42711, false, false, true, 13, Pattern::Vexa},
    {-545,  390,   1409, 1458, 1459, 1460, 42550, 42560, 42560, true,  false, false, 13, Pattern::Vexa},
    {-845,  513,   1709, 1758, 1759, 1760, 42836, 42846, 42846, true,  false, false, 13, Pattern::Vexa},
    // The VexaNV menu carries 42560 for the fault detail window; the node takes it too.
    {-1486, 515,   2309, 2346, 2347, 2348, 6003,  6005,  42560, true,  false, false, 13, Pattern::Vexa},
    {-1245, 61564, 1961, 1998, 1999, 2000, 61595, 61605, 61605, true,  true,  false, 13, Pattern::Vexa},
    {-1186, 514,   2119, 2158, 2159, 2160, 42552, 42560, 42560, true,  false, false, 13, Pattern::Linear},
    {-783,  61674, 2042, 2079, 2080, 2081, 61704, 61714, 61714, true,  false, false, 13, Pattern::Linear},
    {-986,  46000, 1809, 1858, 1859, 1860, 46031, 46041, 46041, true,  false, false, 13, Pattern::Linear},
    {-139,  307,   1612, 1662, 1664, 1663, 42502, 311,   311,   false, true,  false, 10, Pattern::Serial},
    {-106,  306,   1215, 1266, 1267, 1265, 42510, 33119, 33119, false, true,  false, 12, Pattern::Serial},
    {-123,  342,   1515, 1565, 1567, 1566, 33133, 33132, 33132, false, true,  false, 12, Pattern::Serial},
};
// clang-format on

constexpr unsigned kServicesControl = 52514;

std::string Text(int id, const char* english)
{
    return TzAppStrings::LoadOr(id, english);
}

} // namespace

TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    auto* faults = dynamic_cast<VexaAFaults*>(page);
    if (!faults)
        return nullptr;
    for (const NodeRecord& record : kRecords)
        if (record.pageClassId == faults->GetClass())
            return new VexaFaultsNodeMgr(faults, item, tree, record);
    return nullptr;
}

void RegisterMenus()
{
    const auto entry = &TzAppMenus::Entry;
    for (const NodeRecord& record : kRecords)
        TzMenuTable::SetPopup(record.menu, record.subMenu,
                              {"Faults",
                               {entry(VexaFaultsNodeMgr::kProperties, "Properties..."),
                                {"Commands",
                                 {entry(VexaFaultsNodeMgr::kFaultHistory, "Fault History..."),
                                  entry(VexaFaultsNodeMgr::kClearFaults, "Clear Faults"),
                                  entry(record.menuDetailId, "Fault Detail ...")}}}});
}

} // namespace fault_node

VexaFaultsNodeMgr::VexaFaultsNodeMgr(VexaAFaults* faults, QTreeWidgetItem* item, TzWorkspaceView* tree,
                                     const fault_node::NodeRecord& record)
    : TzPageNodeMgr(item, faults, tree), m_pFaults(faults), m_record(record)
{
}

VexaFaultsNodeMgr::~VexaFaultsNodeMgr()
{
    if (m_pDetailView)
        static_cast<TzMvcModel*>(m_pDetailView)->RemoveObserver(this);
}

void VexaFaultsNodeMgr::SetupNode()
{
    using fault_node::Text;
    SetMenu(m_record.menu, m_record.subMenu);
    TzObject* drive = m_pFaults ? m_pFaults->GetParent() : nullptr;
    SetTreeName(nullptr);
    SetViewTitle(Text(4722, "%s - Faults"), drive ? drive->GetName() : nullptr);
    SetIconID(19718);
    SetHelpTopic(m_record.helpTopic);
    SetPropsHelpTopic(m_record.propsHelpTopic);
    SetHasCommands(true);
    const bool serial = m_record.pattern == fault_node::Pattern::Serial;
    SetHasTooltips(!serial);
    if (!m_pFaults)
        return;
    TzPropertyGroup* properties = GetProperties();
    properties->SetName("Faults");
    properties->AddProperty(&m_pFaults->GetFollowingErrorLimit());
    properties->AddProperty(m_pFaults->Find("AC Line Loss Fault Delay"));
    if (m_record.undervoltage)
        for (const char* name : {"Undervoltage Fault Trip Level Negative Offset", "Undervoltage Fault Trip Delay"})
            if (TzAttribute* attribute = m_pFaults->Find(name))
                properties->AddProperty(attribute);
    if (m_record.detailRow) {
        auto* setup = new TzPropertyGroup;
        setup->SetName("Fault Detail Setup");
        setup->AddProperty(m_pFaults->GetSamplePeriodAttr());
        for (int k = 0; k < fault_page::kChannels; ++k)
            setup->AddProperty(m_pFaults->GetChannelSignal(k));
        properties->AddGroup(setup);
    }
    TzPropertyGroup* status = GetStatuses();
    status->SetName("Faults");
    if (serial) {
        for (TzBoolAttribute* flag : m_pFaults->GetFaultFlags())
            status->AddProperty(flag);
        return;
    }
    m_pCurrent = new TzPropertyGroup;
    m_pCurrent->SetName(Text(45472, "Current Faults"));
    for (TzBoolAttribute* entry : m_pFaults->GetCurrentFaults())
        m_pCurrent->AddProperty(entry);
    m_pState = new TzPropertyGroup;
    m_pState->SetName(Text(4802, "Fault State"));
    for (TzBoolAttribute* flag : m_pFaults->GetFaultFlags())
        m_pState->AddProperty(flag);
    status->AddGroup(m_pCurrent);
    status->AddGroup(m_pState);
}

void VexaFaultsNodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow(fault_node::Text(4811, "Fault History..."), kFaultHistory, this,
                                    fault_node::kServicesControl));
    rows.push_back(new TzCommandRow(fault_node::Text(4812, "Clear Faults"), kClearFaults, this,
                                    fault_node::kServicesControl));
    if (m_record.detailRow)
        rows.push_back(new TzCommandRow(fault_node::Text(4895, "Fault Detail..."), m_record.detailId, this,
                                        fault_node::kServicesControl));
    rows.push_back(new TzCommandRow(fault_node::Text(4810, "Save Parameters"), m_record.saveId, this,
                                    fault_node::kServicesControl));
}

bool VexaFaultsNodeMgr::OnLine() const
{
    return m_pFaults && tuning::IsOnLine(m_pFaults);
}

void VexaFaultsNodeMgr::DoCommand(unsigned commandId)
{
    if (commandId == kFaultHistory)
        ShowFaultHistory();
    else if (commandId == kClearFaults)
        OnClearFaults();
    else if (commandId == m_record.saveId) {
        if (OnLine())
            tuning::SaveDriveParameters(m_pFaults);
    } else if (commandId == m_record.detailId || commandId == m_record.menuDetailId)
        ShowFaultDetail();
}

bool VexaFaultsNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    const bool linear = m_record.pattern == fault_node::Pattern::Linear;
    if ((commandId == kEnableDrive && m_record.network) || (commandId == kDisableAll && linear)) {
        if (ui) {
            ui->Grey();
        }
        return true;
    }
    if (commandId == kClearFaults) {
        if (ui)
            ui->Enable(OnLine());
        else
            OnClearFaults();
        return true;
    }
    if (commandId == kFaultHistory || commandId == m_record.detailId || commandId == m_record.menuDetailId ||
        commandId == m_record.saveId) {
        // The history of the linear and serial lines needs the drive on line.
        const bool needsDrive =
            commandId == m_record.saveId || (commandId == kFaultHistory && m_record.pattern != fault_node::Pattern::Vexa);
        if (ui)
            ui->Enable(!needsDrive || OnLine());
        else
            DoCommand(commandId);
        return true;
    }
    return TzPageNodeMgr::OnCmdMsg(commandId, ui);
}

void VexaFaultsNodeMgr::OnClearFaults()
{
    if (m_pFaults)
        m_pFaults->GetClearFaultCommand().Execute(true);
}

void VexaFaultsNodeMgr::ShowFaultHistory()
{
    if (!m_pFaults)
        return;
    if (!OnLine()) {
        TzMsgBox().Show(fault_node::Text(45514, "No fault history available for off-line drive."), 0, 0);
        return;
    }
    std::string text;
    m_pFaults->GetFaultHistory(text);
    TzObject* drive = m_pFaults->GetParent();
    const std::string name = drive && drive->GetName() ? drive->GetName()->GetValue() : std::string();
    TzAppServices* services = TzAppServices::Instance();
    TzReportDoc::OpenReport(this, name + " - Fault History", text, static_cast<int>(m_record.historyHelpTopic),
                            services ? services->GetMdiArea() : nullptr);
}

void VexaFaultsNodeMgr::ShowFaultDetail()
{
    if (m_pDetailFrame) {
        if (m_pDetailFrame->isMinimized())
            m_pDetailFrame->showNormal();
        m_pDetailFrame->ActivateFrame(-1);
        if (m_pDetailView)
            m_pDetailView->setFocus();
        return;
    }
    TzAppServices* services = TzAppServices::Instance();
    if (!m_pFaults || !services)
        return;
    TzWaitCursor wait;
    auto* document = new TzModelDoc;
    auto* view = new CFaultDetailView;
    m_pDetailFrame = document->AddView(view, services->GetMdiArea());
    m_pDetailView = view;
    static_cast<TzMvcModel*>(view)->AddObserver(this);
    GettingFocus(true);
    {
        TzUpdate update(TzUpdate::ValueChanged);
        OnUpdate(GetTitleName(), &update);
    }
    if (m_pDetailFrame) {
        ShowIcon(m_pDetailFrame, kDetailIcon);
        m_pDetailFrame->SetHelpTopic(m_record.detailHelpTopic);
        m_pDetailFrame->SetController(this);
    }
    view->SetObject(m_pFaults);
    if (TzPropertiesGrid* grid = view->GetGrid())
        grid->SetOffLine(!OnLine());
    BuildDetailRows();
    if (m_pDetailFrame)
        m_pDetailFrame->ActivateFrame(-1);
    for (int k = 0; k < fault_page::kChannels; ++k)
        m_pFaults->ReadTraceChannel(k);
    if (m_pDetailView)
        m_pDetailView->UpdateGraphs();
}

void VexaFaultsNodeMgr::BuildDetailRows()
{
    TzPropertiesGrid* grid = m_pDetailView ? m_pDetailView->GetGrid() : nullptr;
    if (!grid)
        return;
    auto& rows = grid->GetRows();
    VexaAFaults& faults = *m_pFaults;
    rows.push_back(new TzEditRow(faults.GetSamplesPerDivisionAttr(), nullptr));
    for (int k = 0; k < fault_page::kChannels; ++k) {
        auto* group = new TzGroupRow(new TzStaticHeader(std::string("Channel ") + static_cast<char>('A' + k), ""));
        rows.push_back(group);
        auto* signal = dynamic_cast<TzUlongAttribute*>(faults.GetChannelSignal(k));
        rows.push_back(group->AddRow(new TzLabelRow(new TzChannelHeader(signal, faults.GetChannelOptionList()))));
        rows.push_back(group->AddRow(new TzBoolRow(faults.GetTraceVisibleAttr(k), nullptr)));
        rows.push_back(group->AddRow(new TzChoiceRow(faults.GetSelectedSignalAttr(k), nullptr)));
        rows.push_back(group->AddRow(new TzChoiceRow(faults.GetTraceScaleTypeAttr(k), nullptr)));
        rows.push_back(group->AddRow(new TzEditRow(faults.GetChannelScaleAttr(k), nullptr)));
        rows.push_back(group->AddRow(new TzEditRow(faults.GetChannelOffsetAttr(k), nullptr)));
    }
    grid->UpdateRows();
    grid->Backup();
    // The narrow pane shows the value beside the name: no FT numbers, flags, types or sizes.
    for (int col : {1, 3, 5, 6})
        grid->setColumnHidden(col, true);
}

bool VexaFaultsNodeMgr::CloseWindows()
{
    if (m_pDetailFrame) {
        CSizableChildFrame* frame = m_pDetailFrame;
        if (frame->GetDocument() && !CloseDocument(*frame->GetDocument()))
            return false;
        m_pDetailFrame = nullptr;
    }
    return TzPageNodeMgr::CloseWindows();
}

void VexaFaultsNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (m_pDetailView && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pDetailView))) {
        if (reason == TzUpdate::Destroying) {
            static_cast<TzMvcModel*>(m_pDetailView)->RemoveObserver(this);
            m_pDetailView = nullptr;
            m_pDetailFrame = nullptr;
        }
        return;
    }
    if (reason == TzUpdate::ValueChanged && m_pDetailFrame && GetTitleName() && subject == GetTitleName())
        if (TzModelDoc* document = m_pDetailFrame->GetDocument())
            document->SetTitle(platform::FormatC(GetTitleFormat().c_str(), GetTitleName()->GetValue().c_str()));
    TzPageNodeMgr::OnUpdate(subject, message);
}

void VexaFaultsNodeMgr::Report(std::string& text)
{
    if (!m_pFaults)
        return;
    if (m_record.undervoltage) {
        // The group's own block: every setting, then a line break.
        if (BuildReportBlock(GetProperties(), text))
            text += "\r\n";
        return;
    }
    text += "   Faults:\r\n";
    s_Indent = static_cast<short>(s_Indent + 3);
    text += BuildReportLine(m_pFaults->Find("AC Line Loss Fault Delay"), s_Indent, 60, "");
    text += BuildReportLine(&m_pFaults->GetFollowingErrorLimit(), s_Indent, 60, "");
    if (m_record.pattern == fault_node::Pattern::Serial)
        for (int k = 0; k < fault_page::kChannels; ++k) {
            TzAttribute* signal = m_pFaults->GetChannelSignal(k);
            if (!signal)
                continue;
            signal->Refresh(false);
            const std::string name = signal->GetName();
            const int pad = 40 - s_Indent - static_cast<int>(name.size());
            text += "      " + name + std::string(static_cast<std::size_t>(std::max(pad, 0)), ' ') +
                    m_pFaults->GetTraceSignalName(k) + "\r\n";
        }
    text += "\r\n";
    s_Indent = static_cast<short>(s_Indent - 3);
}

void VexaFaultsNodeMgr::ModbusReport(std::string& text)
{
    // The analog fault nodes add nothing to the Modbus report.
    if (m_record.network)
        TzPageNodeMgr::ModbusReport(text);
}
