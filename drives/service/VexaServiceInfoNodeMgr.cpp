#include "drives/service/VexaServiceInfoNodeMgr.h"

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/service/VexaAServiceInfo.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUlongOptions.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <QTreeWidgetItem>

#include <cctype>

namespace service_node {

namespace {

// clang-format off
const NodeRecord kRecords[] = {
    // class  menu   help  props  network calOff  BiSS in Calibration  PC first BiSS last build date
    {-585,  370,   1318, 1373, false, true,  Gate::MfgZyn, false, false, false},
    {-885,  500,   1618, 1673, false, false, Gate::MfgZyn, false, false, true},
    {-1285, 61500, 1900, 1939, false, true,  Gate::MfgZyn, false, false, false},
    {-685,  450,   1518, 1573, false, false, Gate::MfgZyn, false, false, false},
    {-544,  390,   1410, 1462, true,  false, Gate::EngZyn, true,  true,  false},
    {-844,  513,   1710, 1762, true,  false, Gate::EngZyn, false, true,  true},
    {-1485, 515,   2310, 2350, true,  false, Gate::EngZyn, true,  true,  false},
    {-1244, 61564, 1962, 2002, true,  false, Gate::EngZyn, true,  true,  false},
};
// clang-format on

constexpr unsigned kServicesControl = 52514;
constexpr unsigned kMfgSubMenu = 15;
constexpr unsigned kSubMenu = 17;

constexpr const char* kBiss = "Writing BiSS Commutation Angle to Flash Status";
// The calibration values the manufacturing mode edits, in the order they are written.
constexpr const char* kMfgWrites[] = {
    "DC Bus Voltage Offset",           "DC Bus Measurement Scaling Calibration", "U Phase Current Offset",
    "W Phase Current Offset",          "Analog Monitor Output CH1 Offset",       "Analog Monitor Output CH2 Offset",
    "Analog Monitor Output CH1 Scale", "Analog Monitor Output CH2 Scale",        "Absolute Single-Turn Offset",
};

std::string Text(int id, const char* english)
{
    return TzAppStrings::LoadOr(id, english);
}

} // namespace

Modes CurrentModes()
{
    return {.mfg = boot_mode::IsManufacturingMode(),
            .eng = boot_mode::IsEngineeringMode(),
            .zyn = vexa_drive::ZynEdition(),
            .dravo = vexa_drive::DravoEdition()};
}

TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    auto* service = dynamic_cast<VexaAServiceInfo*>(page);
    if (!service)
        return nullptr;
    for (const NodeRecord& record : kRecords)
        if (record.pageClassId == service->GetClass())
            return new VexaServiceInfoNodeMgr(service, item, tree, record);
    return nullptr;
}

void RegisterMenus()
{
    const auto entry = &TzAppMenus::Entry;
    using Node = VexaServiceInfoNodeMgr;
    for (const NodeRecord& record : kRecords) {
        TzMenuTable::SetPopup(record.menu, kMfgSubMenu,
                              {"ServiceInfo",
                               {entry(Node::kProperties, "Properties..."),
                                {"Commands",
                                 {entry(Node::kRemoveOffset, "Remove Current Feedback Offset"),
                                  entry(Node::kResetHistory, "Reset Fault History"),
                                  entry(Node::kEditServiceInfo, "Edit Service Information")}}}});
        TzMenuTable::SetPopup(record.menu, kSubMenu, {"ServiceInfo", {entry(Node::kProperties, "Properties...")}});
    }
}

} // namespace service_node

using service_node::Gate;
using service_node::kBiss;

VexaServiceInfoNodeMgr::VexaServiceInfoNodeMgr(VexaAServiceInfo* page, QTreeWidgetItem* item, TzWorkspaceView* tree,
                                               const service_node::NodeRecord& record)
    : TzPageNodeMgr(item, page, tree), m_pPage(page), m_record(record)
{
}

VexaServiceInfoNodeMgr::~VexaServiceInfoNodeMgr() = default;

bool VexaServiceInfoNodeMgr::OnLine() const
{
    TzDevice* device = m_pPage ? m_pPage->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

bool VexaServiceInfoNodeMgr::Allowed(Gate gate) const
{
    switch (gate) {
    case Gate::Mfg: return m_modes.mfg;
    case Gate::Eng: return m_modes.eng;
    case Gate::MfgZyn: return m_modes.mfg && m_modes.zyn;
    case Gate::EngZyn: return m_modes.eng && m_modes.zyn;
    }
    return false;
}

void VexaServiceInfoNodeMgr::BuildCopies()
{
    if (!m_pPage)
        return;
    static constexpr const char* kCopies[] = {
        "Drive Model",
        "DC Bus Voltage Offset",
        "DC Bus Measurement Scaling Calibration",
        "U Phase Current Offset",
        "W Phase Current Offset",
        "Product Code",
        "Serial Number",
        "Analog Monitor Output CH1 Offset",
        "Analog Monitor Output CH2 Offset",
        "Analog Monitor Output CH1 Scale",
        "Analog Monitor Output CH2 Scale",
        "AQB Swap",
        "Dynamic Brake Circuit Protection",
        "Absolute Single-Turn Offset",
        kBiss,
    };
    for (const char* name : kCopies) {
        const drive_param::Def* own = m_pPage->DefOf(name);
        if (!own)
            continue;
        drive_param::Def copy = *own;
        const int number = own->id;
        copy.id = -1;
        copy.flags = 0;
        copy.firstVersion = 0;
        if (std::string(name) == "Serial Number")
            copy.ft = "7.08";
        else if (std::string(name) != "AQB Swap")
            copy.ft = m_ftNumbers.emplace_back(platform::FormatC("%d.%02d", number / 100, number % 100)).c_str();
        if (std::string(name) == "Absolute Single-Turn Offset") {
            copy.units = nullptr;
            copy.max = m_pPage->GetOffsetMaximum();
        }
        m_copyDefs.push_back(copy);
    }
    m_copies = std::make_unique<drive_param::Builder>(m_pPage, m_editDevice);
    m_copies->Build(m_copyDefs);

    auto* model = static_cast<TzIndexSelection*>(FindCopy("Drive Model"));
    if (const drive_param::OptionList* list = m_pPage->GetRecord().editList)
        model->SetOptions(drive_param::MakeOptions(m_pPage, *list));
    model->SetAsString("Undefined");
    auto* codes = new TzUlongOptions(m_pPage, 2);
    TzMorvaneApp::AddProductCodeOptions(codes);
    auto* product = static_cast<TzIndexSelection*>(FindCopy("Product Code"));
    product->SetOptions(codes);
    product->SetAsString(m_pPage->GetProductCode().GetAsString());
}

void VexaServiceInfoNodeMgr::SetupNode()
{
    m_modes = service_node::CurrentModes();
    const bool service = m_modes.mfg || m_modes.eng;
    SetMenu(m_record.menu, m_modes.mfg ? service_node::kMfgSubMenu : service_node::kSubMenu);
    TzObject* drive = m_pPage ? m_pPage->GetParent() : nullptr;
    SetTreeName(nullptr);
    SetViewTitle(service_node::Text(4729, "%s - Service Information"), drive ? drive->GetName() : nullptr);
    SetIconID(kIcon);
    SetHelpTopic(m_record.helpTopic);
    SetPropsHelpTopic(m_record.propsHelpTopic);
    SetHasCommands(service);
    SetHasTooltips(service);
    if (!m_pPage)
        return;
    BuildCopies();

    const auto addCopy = [this](const char* name) {
        if (TzAttribute* copy = FindCopy(name))
            m_editGroup.AddProperty(copy);
    };
    m_editGroup.SetName("Service Info");
    if (m_modes.mfg)
        for (const char* name : {"Drive Model", "DC Bus Voltage Offset", "DC Bus Measurement Scaling Calibration",
                                 "U Phase Current Offset", "W Phase Current Offset", "Analog Monitor Output CH1 Offset",
                                 "Analog Monitor Output CH2 Offset", "Analog Monitor Output CH1 Scale",
                                 "Analog Monitor Output CH2 Scale"})
            addCopy(name);
    if (m_modes.eng) {
        addCopy("Dynamic Brake Circuit Protection");
        addCopy("Absolute Single-Turn Offset");
    }
    if (!m_record.bissEditLast && Allowed(Gate::EngZyn))
        addCopy(kBiss);
    if (Allowed(Gate::MfgZyn)) {
        addCopy("Product Code");
        addCopy("Serial Number");
    }
    if (m_record.bissEditLast && Allowed(Gate::EngZyn))
        addCopy(kBiss);

    const bool onLine = OnLine();
    TzPropertyGroup* page = GetProperties();
    page->SetName("Service Info");
    const auto add = [this](TzPropertyGroup& group, const char* name) {
        if (TzAttribute* attribute = m_pPage->Find(name))
            group.AddProperty(attribute);
    };
    add(*page, "Firmware Version");
    if (m_modes.eng)
        add(*page, "Firmware Build Date");
    for (const char* name : {"Drive Model", "Product Series", "Product Revision", "OS Version"})
        add(*page, name);
    if (m_modes.eng)
        add(*page, "Product Type");
    for (const char* name : {"Motion Build Date", "EtherCAT Build Date", "Power Accumulated Time", "Serial Number"})
        add(*page, name);
    if (onLine) {
        add(*page, "Serial Number 1");
        add(*page, "Serial Number 2");
    }

    if ((service || m_modes.zyn || m_modes.dravo) && (onLine || m_record.calibrationOffLine)) {
        m_pCalibration = new TzPropertyGroup;
        m_pCalibration->SetName(service_node::Text(45466, "Calibration"));
        if (m_modes.mfg)
            for (const char* name : {"U Phase Current Offset", "W Phase Current Offset", "DC Bus Voltage Offset",
                                     "DC Bus Measurement Scaling Calibration", "Analog Monitor Output CH1 Offset",
                                     "Analog Monitor Output CH1 Scale", "Analog Monitor Output CH2 Offset",
                                     "Analog Monitor Output CH2 Scale"})
                add(*m_pCalibration, name);
        if (m_modes.eng) {
            add(*m_pCalibration, "Dynamic Brake Circuit Protection");
            add(*m_pCalibration, "Absolute Single-Turn Offset");
        }
        const bool biss = Allowed(m_record.bissCalibration);
        const bool product = Allowed(Gate::MfgZyn);
        if (m_record.productCodeFirst && product)
            add(*m_pCalibration, "Product Code");
        if (biss)
            add(*m_pCalibration, kBiss);
        if (!m_record.productCodeFirst && product)
            add(*m_pCalibration, "Product Code");
        page->AddGroup(m_pCalibration);
    }
}

void VexaServiceInfoNodeMgr::BuildCommandRows(RowList& rows)
{
    const auto row = [&](int textId, const char* text, unsigned command) {
        rows.push_back(new TzCommandRow(service_node::Text(textId, text), command, this, service_node::kServicesControl));
    };
    if (m_modes.mfg) {
        row(4881, "Reset Fault History", kResetHistory);
        row(4882, "Remove Current Feedback Offset", kRemoveOffset);
    }
    if ((m_modes.mfg || m_modes.eng) && OnLine()) {
        row(4883, "Clear Power Accumulated Time", kClearPowerTime);
        row(4884, "Edit Service Information", kEditServiceInfo);
    }
}

void VexaServiceInfoNodeMgr::DoCommand(unsigned commandId)
{
    if (!m_pPage)
        return;
    switch (commandId) {
    case kRemoveOffset: m_pPage->GetRemoveOffsetCommand().Execute(true); break;
    case kClearPowerTime: m_pPage->GetClearPowerTimeCommand().Execute(true); break;
    case kResetHistory: m_pPage->GetResetHistoryCommand().Execute(true); break;
    case kEditServiceInfo: EditServiceInfo(); break;
    case kApplyChanges: ApplyChanges(); break;
    default: break;
    }
}

bool VexaServiceInfoNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (m_record.network && (commandId == kEnableDrive || commandId == kDisableAll)) {
        if (ui) {
            ui->Enable(false);
            ui->SetCheck(false);
        }
        return true;
    }
    switch (commandId) {
    case kRemoveOffset:
    case kClearPowerTime:
    case kResetHistory:
    case kEditServiceInfo:
        if (ui)
            ui->Enable(OnLine());
        else
            DoCommand(commandId);
        return true;
    case kApplyChanges:
        if (ui)
            ui->Enable(GetEditView() != nullptr);
        else
            DoCommand(commandId);
        return true;
    default: return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    }
}

TzPropertiesView* VexaServiceInfoNodeMgr::GetEditView() const
{
    int index = -1;
    if (!const_cast<VexaServiceInfoNodeMgr*>(this)->FindIcon(kIcon, index))
        return nullptr;
    return GetPropsView(index);
}

void VexaServiceInfoNodeMgr::LoadCopies()
{
    VexaAServiceInfo& page = *m_pPage;
    TzIndexSelection& model = page.GetDriveModel();
    model.Refresh(true);
    FindCopy("Drive Model")->SetAsString(model.GetAsString());
    const bool large = model.GetValue() >= 7;
    for (const char* name : {"U Phase Current Offset", "W Phase Current Offset"})
        if (auto* copy = dynamic_cast<TzValAttribute*>(FindCopy(name))) {
            copy->SetScale(large ? 10 : 100);
            copy->SetPrecision(large ? 1 : 2);
        }
    for (const char* name : {"U Phase Current Offset", "DC Bus Voltage Offset", "DC Bus Measurement Scaling Calibration",
                             "W Phase Current Offset", "Analog Monitor Output CH1 Offset",
                             "Analog Monitor Output CH2 Offset", "Analog Monitor Output CH1 Scale",
                             "Analog Monitor Output CH2 Scale", "Absolute Single-Turn Offset"}) {
        TzAttribute* own = page.Find(name);
        TzAttribute* copy = FindCopy(name);
        if (!own || !copy)
            continue;
        own->Refresh(true);
        copy->SetInternalAsString(own->GetInternalAsString());
    }
    // The serial text follows its two words.
    page.Attr("Serial Number 1").Refresh(true);
    page.Attr("Serial Number 2").Refresh(true);
    for (const char* name : {"Dynamic Brake Circuit Protection", "Product Code", "Serial Number", kBiss}) {
        TzAttribute* own = page.Find(name);
        TzAttribute* copy = FindCopy(name);
        if (!own || !copy)
            continue;
        own->Refresh(true);
        copy->SetAsString(own->GetAsString());
    }
}

void VexaServiceInfoNodeMgr::EditServiceInfo()
{
    if (TzPropertiesView* open = GetEditView()) {
        if (CSizableChildFrame* frame = open->GetParentFrame())
            frame->ActivateFrame(frame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
        open->setFocus();
        return;
    }
    if (!m_pPage)
        return;
    TzWaitCursor wait;
    const service_info::Record& family = m_pPage->GetRecord();
    const int type = m_pPage->ReadDriveType();
    int revision = 0;
    if (family.byRevision) {
        auto& own = static_cast<TzIndexSelection&>(m_pPage->Attr("Product Revision"));
        own.Refresh(true);
        revision = own.GetValue();
    }
    // The analog families change the copy's list only for a drive type they know.
    bool known = family.byRevision;
    for (const service_info::TypeLists& entry : family.byType)
        known = known || entry.type == type;
    if (known)
        if (TzUlongOptions* options = m_pPage->MakeDriveModelOptions(type, revision))
            static_cast<TzIndexSelection*>(FindCopy("Drive Model"))->SetOptions(options);

    m_editDevice = m_pPage->GetDevice();
    LoadCopies();

    TzPropertiesView::s_bCreateStatusPane = false;
    TzModelDoc* document = BuildPropsDoc();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    TzPropertiesView::s_bCreateStatusPane = true;
    if (!view) {
        if (document)
            document->OnCloseDocument();
        return;
    }
    TzObject* drive = m_pPage->GetParent();
    ShowGroupsWindow(view, {.icon = kIcon,
                            .titleFormat = "%s - Edit Service Info",
                            .titleAttribute = drive ? drive->GetName() : nullptr,
                            .helpTopic = m_record.propsHelpTopic,
                            .offLine = !OnLine(),
                            .properties = &m_editGroup,
                            .status = nullptr,
                            .commands = {{service_node::Text(4885, "Apply Changes"), kApplyChanges}},
                            .commandIcon = service_node::kServicesControl});
}

void VexaServiceInfoNodeMgr::ApplyChanges()
{
    if (!m_pPage)
        return;
    VexaAServiceInfo& page = *m_pPage;
    // A serial text that does not read back as one is refused whole, so that a typing
    // slip never writes another drive's serial number.
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    TzAttribute* serial = FindCopy("Serial Number");
    if (!serial || !service_info::ParseSerial(serial->GetAsString(), first, second)) {
        TzMsgBox().Show(kInvalidSerial, platform::MsgType::kOk);
        return;
    }
    if (TzMsgBox().Show(service_node::Text(45521, "Are you sure you want to overwrite the service information?"),
                        platform::MsgType::kOkCancel)
        != platform::MsgAnswer::kOk)
        return;
    TzWaitCursor wait;
    const auto position = [this](const char* name) {
        auto* copy = dynamic_cast<TzIndexSelection*>(FindCopy(name));
        return copy ? copy->GetValue() : -1;
    };
    // A position that is a model of the drive's own list (its last entry stands for a
    // value the list does not have).
    const auto isModel = [](TzIndexSelection& selection, int index) {
        TzOptions* options = selection.GetOptions();
        return options && index >= 0 && index < options->GetCount() - 1;
    };
    const bool mfgWrites = m_modes.mfg && page.GetServiceWriteCommand().Execute(true);
    if (mfgWrites) {
        if (isModel(page.GetDriveModel(), position("Drive Model")))
            page.GetDriveModel().SetValue(position("Drive Model"));
        for (const char* name : service_node::kMfgWrites)
            if (TzAttribute* own = page.Find(name))
                if (TzAttribute* copy = FindCopy(name))
                    own->SetInternalAsString(copy->GetInternalAsString());
        static_cast<TzUlongAttribute&>(page.Attr("Serial Number 1")).SetInternalValue(first);
        static_cast<TzUlongAttribute&>(page.Attr("Serial Number 2")).SetInternalValue(second);
    }
    if (m_modes.eng) {
        if (auto* copy = dynamic_cast<TzBoolAttribute*>(FindCopy("Dynamic Brake Circuit Protection")))
            static_cast<TzBoolAttribute&>(page.Attr("Dynamic Brake Circuit Protection")).SetValue(copy->GetValue());
        if (auto* biss = dynamic_cast<TzIndexSelection*>(page.Find(kBiss)))
            biss->SetValue(position(kBiss));
    }
    if (mfgWrites)
        page.GetProductCode().SetValue(position("Product Code"));
    if (mfgWrites || m_modes.eng)
        page.ScheduleResetPrompt();
}

void VexaServiceInfoNodeMgr::Report(std::string& text)
{
    if (!m_pPage)
        return;
    text += "   ServiceInfo\r\n";
    s_Indent = static_cast<short>(s_Indent + 3);
    const auto line = [&](const char* name) {
        if (TzAttribute* attribute = m_pPage->Find(name))
            text += BuildReportLine(attribute, s_Indent, 60, "");
    };
    for (const char* name : {"Firmware Version", "Drive Model", "Product Series", "Product Revision", "OS Version"})
        line(name);
    if (m_modes.eng) {
        line("Product Type");
        if (m_record.reportBuildDate)
            line("Firmware Build Date");
    }
    for (const char* name : {"Motion Build Date", "EtherCAT Build Date", "Power Accumulated Time", "Serial Number"})
        line(name);
    text += "\r\n";
    s_Indent = static_cast<short>(s_Indent - 3);
}

void VexaServiceInfoNodeMgr::ModbusReport(std::string& text)
{
    // The analog service nodes add nothing to the Modbus report.
    if (m_record.network)
        TzPageNodeMgr::ModbusReport(text);
}
