#include "drives/service/TzServiceInfo.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzDrive.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <array>

namespace {

using namespace drive_param;

constexpr Option kSizes[] = {{0, "0.5"},   {1, "1"},      {2, "2"},      {3, "3"},       {4, "7.5"},     {5, "15"},
                             {6, "3(HV)"}, {7, "5(HV)"}, {8, "10(HV)"}, {9, "15(HV)"}, {10, "22(HV)"}};
constexpr OptionList kSizeList{Options::Ulong, 1, kSizes};
constexpr Option kRevisions[] = {{0, "Rev 0"}, {1, "Rev 1"}};
constexpr OptionList kRevisionList{Options::Ulong, 1, kRevisions};

constexpr int P(int parameter)
{
    return (parameter << 16) | 0xFFFF;
}
// A calibration offset in millivolts (displayed = internal / factor).
constexpr Def Offset(int parameter, const char* name, double factor, int size = 2, std::uint32_t first = 0)
{
    return {.id = P(parameter), .name = name, .kind = Kind::Long, .size = size, .units = "milliVolts",
            .scale = factor, .precision = 0, .range = Range::Drive, .min = -1023, .max = 1023,
            .valueKind = Value::Internal, .value = "0", .firstVersion = first};
}
// A calibration scale, 1.000 at 16384.
constexpr Def Scale(int parameter, const char* name, std::uint32_t first = 0)
{
    return {.id = P(parameter), .name = name, .kind = Kind::Ulong, .size = 2, .scale = 16384, .precision = 3,
            .range = Range::Drive, .min = 13107, .max = 20480, .valueKind = Value::Internal, .value = "16384",
            .firstVersion = first};
}

const Def kService[] = {
    {.id = P(0x11A), .name = "Drive Model", .kind = Kind::String, .size = 32, .flags = PadRight},
    {.id = P(0x097), .name = "Drive Size", .kind = Kind::Choice, .size = 1, .units = "kW", .valueKind = Value::Index,
     .value = "0", .options = &kSizeList},
    {.id = P(0x096), .name = "PICS Number", .kind = Kind::String, .size = 16, .flags = PadRight},
    Offset(0x0F2, "Command Input Offset", 0.8192),
    Scale(0x0F1, "Command Input Scale"),
    Offset(0x0F4, "Current Limit Input Offset", 0.2048),
    Scale(0x0F3, "Current Limit Input Scale"),
    Offset(0x0F6, "Bus Voltage Offset", 0.2048),
    Scale(0x0F5, "Bus Voltage Scale"),
    Offset(0x0F8, "U Phase Current Offset", 0.8192),
    Scale(0x0F7, "U Phase Current Scale"),
    Offset(0x0FA, "W Phase Current Offset", 0.8192),
    Scale(0x0F9, "W Phase Current Scale"),
    Scale(0x177, "Analog Output Scale", 0x10A00),
    {.id = P(0x1D0), .name = "Analog Output Offset", .kind = Kind::Long, .size = 2, .units = "ADC Counts",
     .range = Range::Drive, .min = -25, .max = 25, .valueKind = Value::Internal, .value = "0",
     .firstVersion = 0x12801},
    Offset(0x18E, "Encoder Voltage Offset", 0.0128, 1, 0x10A00),
    Offset(0x0FC, "Sine Input Offset", 0.8192),
    Scale(0x0FB, "Sine Input Scale"),
    Offset(0x0FE, "Cosine Input Offset", 0.8192),
    Scale(0x0FD, "Cosine Input Scale"),
    {.id = P(0x054), .name = "Vendor ID", .kind = Kind::Ulong, .size = 1, .range = Range::Drive, .min = 0, .max = 32,
     .valueKind = Value::Internal, .value = "0"},
    {.id = P(0x055), .name = "Serial Number", .kind = Kind::Ulong, .units = "(hex)", .valueKind = Value::Internal,
     .value = "0"},
    {.id = P(0x002), .name = "Firmware Version", .kind = Kind::Ulong, .size = 2, .precision = 3,
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
    {.id = P(0x179), .name = "Firmware Build Number", .kind = Kind::Ulong, .size = 1, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly},
    // The drive counts tens of minutes; shown as hours and minutes.
    {.id = P(0x09A), .name = "Time in Service", .kind = Kind::Ulong, .units = "hours:min", .scale = 0.1,
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly, .format = 0},
    {.id = P(0x104), .name = "Disable Option Card", .kind = Kind::Bool, .size = 1, .falseText = "No",
     .trueText = "Yes", .firstVersion = 0x10D04},
    {.id = P(0x1D6), .name = "uPA Revision", .kind = Kind::Choice, .size = 1, .valueKind = Value::Index, .value = "0",
     .options = &kRevisionList, .firstVersion = 0x12B01},
};
constexpr const char* kProperties[] = {
    "Drive Model",          "Drive Size",           "PICS Number",          "Command Input Offset",
    "Command Input Scale",  "Current Limit Input Offset", "Current Limit Input Scale", "Bus Voltage Offset",
    "Bus Voltage Scale",    "U Phase Current Offset", "U Phase Current Scale", "W Phase Current Offset",
    "W Phase Current Scale", "Sine Input Offset",   "Sine Input Scale",     "Cosine Input Offset",
    "Cosine Input Scale",   "Analog Output Scale",  "Analog Output Offset", "Encoder Voltage Offset",
    "Vendor ID",            "Serial Number",        "Disable Option Card",  "uPA Revision"};
constexpr const char* kStatus[] = {"Firmware Version", "Firmware Build Number", "Time in Service"};

// Our own catalog texts (those of the new-drive choice): the size codes of the eleven
// sizes; the three option marks follow.
constexpr std::array<const char*, 11> kSizeCodes = {"203", "205", "210", "215", "220", "230",
                                                    "240", "260", "480", "4A0", "4B5"};

} // namespace

TzServiceInfo::~TzServiceInfo()
{
    if (m_pDriveSize)
        m_pDriveSize->RemoveObserver(this);
}

void TzServiceInfo::Init()
{
    TzDrivePage::Init();
    Define(kService, kProperties, kStatus);
    if (auto* serial = dynamic_cast<TzValAttribute*>(Find("Serial Number")))
        serial->SetHex(true);
    for (const auto& [command, service] : {std::pair{&m_resetClock, int(kResetServiceClock)},
                                           std::pair{&m_resetHistory, int(kResetFaultHistory)},
                                           std::pair{&m_resetMemory, int(kResetServiceMemory)}}) {
        command->SetObject(this);
        command->Define(service);
    }
    m_pDriveSize = &Attr("Drive Size");
    m_pDriveSize->AddObserver(this);
}

TzCommand& TzServiceInfo::GetCommand(int service)
{
    switch (service) {
    case kResetServiceClock: return m_resetClock;
    case kResetFaultHistory: return m_resetHistory;
    default: return m_resetMemory;
    }
}

TzIndexSelection& TzServiceInfo::GetDriveSize() const
{
    return static_cast<TzIndexSelection&>(Attr("Drive Size"));
}

int TzServiceInfo::GetDriveSizeCode() const
{
    return std::max(legacy::OptionValue(&GetDriveSize()), 0);
}

bool TzServiceInfo::SetDriveSizeCode(int code)
{
    m_quiet = true;
    const bool chosen = legacy::SelectValue(&GetDriveSize(), code);
    m_quiet = false;
    return chosen;
}

void TzServiceInfo::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    m_quiet = true;
    TzDrivePage::Attach(device, instance, version);
    m_quiet = false;
}

std::string TzServiceInfo::CatalogNumber(int size, std::uint32_t productType)
{
    std::string text = "FN-";
    if (size >= 0 && size < static_cast<int>(kSizeCodes.size()))
        text += kSizeCodes[static_cast<std::size_t>(size)];
    if (productType & 0x01u)
        text += "-P";
    if (productType & 0x10u)
        text += "-DN";
    if (productType & 0x20u)
        text += "-SE";
    return text;
}

void TzServiceInfo::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (m_quiet || TzUpdate::ReasonOf(message) != TzUpdate::ValueChanged || !m_pDriveSize || subject != m_pDriveSize)
        return;
    TzDevice* device = GetDevice();
    auto* drive = dynamic_cast<TzDrive*>(GetParent());
    if (!device || !device->IsOffLine() || !drive)
        return;
    const auto type = static_cast<std::uint32_t>(drive->GetProductType());
    const int size = GetDriveSizeCode();
    // A size the product type already holds (a stored drive read back) changes nothing.
    if (static_cast<std::uint32_t>(size) == type >> 24)
        return;
    drive->SetProductType(static_cast<int>((static_cast<std::uint32_t>(size) << 24) | (type & 0xFFFFFFu)));
    Attr("Drive Model").SetAsString(CatalogNumber(size, type), TzValueOrigin::Own);
    TzMsgBox().Show(kSizeChanged);
}

void TzServiceInfo::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<TzServiceInfo*>(source);
    TzDevice* device = GetDevice();
    if (!from || (device && !device->IsOffLine()))
        return;
    m_quiet = true;
    // A size that none of the list's options has goes over as the drive holds it.
    for (const char* name : {"Drive Size", "Drive Model"})
        TzCopyProperty(from->Attr(name), Attr(name), from->GetClass() == GetClass());
    m_quiet = false;
}

// ---- node -------------------------------------------------------------------------------

namespace {

constexpr unsigned kServicesControl = 52514;
constexpr unsigned kPropertiesCommand = 32782;

constexpr const char* kCalibration[] = {
    "Command Input Offset",   "Command Input Scale",   "Current Limit Input Offset", "Current Limit Input Scale",
    "Bus Voltage Offset",     "Bus Voltage Scale",     "U Phase Current Offset",     "U Phase Current Scale",
    "W Phase Current Offset", "W Phase Current Scale", "Sine Input Offset",          "Sine Input Scale",
    "Cosine Input Offset",    "Cosine Input Scale",    "Analog Output Scale",        "Analog Output Offset",
    "Encoder Voltage Offset"};

struct FennCommandRow {
    const char* text;
    unsigned command;
};
constexpr FennCommandRow kRows[] = {{"Reset Service Clock", TzServiceInfoNodeMgr::kResetServiceClock},
                                    {"Reset Fault History", TzServiceInfoNodeMgr::kResetFaultHistory},
                                    {"Reset User EEPROM", TzServiceInfoNodeMgr::kResetUserEeprom},
                                    {"Reset Service EEPROM", TzServiceInfoNodeMgr::kResetServiceEeprom}};

} // namespace

TzServiceInfoNodeMgr::TzServiceInfoNodeMgr(TzServiceInfo* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree), m_pPage(page)
{
}

void TzServiceInfoNodeMgr::RegisterMenus()
{
    using Item = TzMenuTable::Item;
    TzMenuTable::SetPopup(kMenu, kMfgSubMenu,
                          {"ServiceInfo",
                           {TzAppMenus::Entry(kPropertiesCommand, "Properties..."),
                            Item{"Commands",
                                 {TzAppMenus::Entry(kResetDrive, "Reset Drive"),
                                  TzAppMenus::Entry(kCalculateOffset, "Calculate COMMAND Offset"),
                                  TzAppMenus::Entry(kResetServiceClock, "Reset Service Clock"),
                                  TzAppMenus::Entry(kFactorySettings, "Reset to Factory Settings"),
                                  TzAppMenus::Entry(kResetFaultHistory, "Reset Fault History")}}}});
    TzMenuTable::SetPopup(kMenu, kSubMenu, {"ServiceInfo", {TzAppMenus::Entry(kPropertiesCommand, "Properties...")}});
}

void TzServiceInfoNodeMgr::SetupNode()
{
    m_mfg = boot_mode::IsManufacturingMode();
    SetMenu(kMenu, m_mfg ? kMfgSubMenu : kSubMenu);
    TzObject* drive = m_pPage ? m_pPage->GetParent() : nullptr;
    SetTreeName(nullptr);
    SetViewTitle("%s - Service Information", drive ? drive->GetName() : nullptr);
    SetIconID(256);
    SetHelpTopic(1066);
    SetPropsHelpTopic(1112);
    SetHasCommands(m_mfg);
    if (!m_pPage)
        return;
    TzDevice* device = m_pPage->GetDevice();
    const bool offLine = !device || device->IsOffLine();
    const auto add = [this](TzPropertyGroup& group, const char* name) {
        if (TzAttribute* attribute = m_pPage->Find(name))
            group.AddProperty(attribute);
    };
    TzPropertyGroup* page = GetProperties();
    page->SetName("Service Info");
    if (offLine || m_mfg)
        add(*page, "Drive Size");
    if (m_mfg) {
        for (const char* name : {"Drive Model", "PICS Number", "uPA Revision"})
            add(*page, name);
        auto* calibration = new TzPropertyGroup;
        calibration->SetName("Calibration");
        for (const char* name : kCalibration)
            add(*calibration, name);
        page->AddGroup(calibration);
        auto* deviceNet = new TzPropertyGroup;
        deviceNet->SetName("DeviceNet");
        add(*deviceNet, "Vendor ID");
        add(*deviceNet, "Serial Number");
        page->AddGroup(deviceNet);
    }
    TzPropertyGroup* status = GetStatuses();
    status->SetName("Service Info");
    for (const char* name : {"Drive Model", "PICS Number", "Firmware Version", "Firmware Build Number", "Time in Service"})
        add(*status, name);
}

void TzServiceInfoNodeMgr::BuildCommandRows(RowList& rows)
{
    if (!m_mfg)
        return;
    for (const FennCommandRow& row : kRows)
        rows.push_back(new TzCommandRow(row.text, row.command, this, kServicesControl));
}

void TzServiceInfoNodeMgr::DoCommand(unsigned commandId)
{
    if (!m_pPage)
        return;
    const auto toDrive = [this](unsigned command) {
        QTreeWidgetItem* parent = GetNode() ? GetNode()->parent() : nullptr;
        if (TzNodeMgr* driveNode = parent ? TzWorkspaceView::NodeMgrOf(parent) : nullptr)
            driveNode->DoCommand(command);
    };
    switch (commandId) {
    case kResetServiceClock: m_pPage->GetCommand(TzServiceInfo::kResetServiceClock).Execute(true); break;
    case kResetFaultHistory: m_pPage->GetCommand(TzServiceInfo::kResetFaultHistory).Execute(true); break;
    case kResetServiceEeprom: m_pPage->GetCommand(TzServiceInfo::kResetServiceMemory).Execute(true); break;
    case kFactorySettings:
    case kResetUserEeprom: toDrive(kResetUserEeprom); break;
    case kResetDrive: toDrive(kResetDrive); break;
    default: break;
    }
}

bool TzServiceInfoNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kCalculateOffset:
        if (ui)
            ui->Enable(false);
        return true;
    case kFactorySettings:
    case kResetServiceClock:
    case kResetFaultHistory:
    case kResetDrive:
    case kResetUserEeprom:
    case kResetServiceEeprom:
        if (ui)
            ui->Enable(m_mfg);
        else
            DoCommand(commandId);
        return true;
    default: return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    }
}
