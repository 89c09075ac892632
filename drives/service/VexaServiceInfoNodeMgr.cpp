#include "drives/service/VexaServiceInfoNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/shell/TzAppMenus.h"
#include "app/shell/TzAppStrings.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/service/TzFaultsGalt.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/service/TzServiceInfoGalt.h"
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
#include <map>
#include <string_view>

namespace service_node {

namespace {

constexpr const char* kBiss = "Writing BiSS Commutation Angle to Flash Status";
constexpr const char* kDcScaling = "DC Bus Measurement Scaling Calibration";
constexpr const char* kCh1Offset = "Analog Monitor Output CH1 Offset";
constexpr const char* kCh2Offset = "Analog Monitor Output CH2 Offset";
constexpr const char* kCh1Scale = "Analog Monitor Output CH1 Scale";
constexpr const char* kCh2Scale = "Analog Monitor Output CH2 Scale";
constexpr const char* kOffset = "Absolute Single-Turn Offset";
constexpr const char* kBrake = "Dynamic Brake Circuit Protection";

// ---- Vexa ---------------------------------------------------------------------------

// The Vexa families differ only by the record's flags.
Layout VexaLayout(const NodeRecord& record)
{
    Layout layout{
        .page = {{"Firmware Version"}, {"Firmware Build Date", Gate::Eng}, {"Drive Model"}, {"Product Series"},
                 {"Product Revision"}, {"OS Version"}, {"Product Type", Gate::Eng}, {"Motion Build Date"},
                 {"EtherCAT Build Date"}, {"Power Accumulated Time"}, {"Serial Number"},
                 {"Serial Number 1", Gate::OnLine}, {"Serial Number 2", Gate::OnLine}},
        .calibration = Gate::AnyOption,
        .calibrationRows = {{"U Phase Current Offset", Gate::Mfg}, {"W Phase Current Offset", Gate::Mfg},
                            {"DC Bus Voltage Offset", Gate::Mfg}, {kDcScaling, Gate::Mfg}, {kCh1Offset, Gate::Mfg},
                            {kCh1Scale, Gate::Mfg}, {kCh2Offset, Gate::Mfg}, {kCh2Scale, Gate::Mfg},
                            {kBrake, Gate::Eng}, {kOffset, Gate::Eng}},
        .hasCommands = Gate::MfgOrEng,
        .commands = {{VexaServiceInfoNodeMgr::kResetHistory, 4881, "Reset Fault History", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kRemoveOffset, 4882, "Remove Current Feedback Offset", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kClearPowerTime, 4883, "Clear Power Accumulated Time", Gate::MfgOrEng,
                      true},
                     {VexaServiceInfoNodeMgr::kEditServiceInfo, 4884, "Edit Service Information", Gate::MfgOrEng,
                      true}},
        .copies = {"Drive Model", "DC Bus Voltage Offset", kDcScaling, "U Phase Current Offset",
                   "W Phase Current Offset", "Product Code", "Serial Number", kCh1Offset, kCh2Offset, kCh1Scale,
                   kCh2Scale, "AQB Swap", kBrake, kOffset, kBiss},
        .edit = {{"Drive Model", Gate::Mfg}, {"DC Bus Voltage Offset", Gate::Mfg}, {kDcScaling, Gate::Mfg},
                 {"U Phase Current Offset", Gate::Mfg}, {"W Phase Current Offset", Gate::Mfg},
                 {kCh1Offset, Gate::Mfg}, {kCh2Offset, Gate::Mfg}, {kCh1Scale, Gate::Mfg}, {kCh2Scale, Gate::Mfg},
                 {kBrake, Gate::Eng}, {kOffset, Gate::Eng}},
        .load = {"Drive Model", "U Phase Current Offset", "DC Bus Voltage Offset", kDcScaling,
                 "W Phase Current Offset", kCh1Offset, kCh2Offset, kCh1Scale, kCh2Scale, kOffset, kBrake,
                 "Product Code", "Serial Number 1", "Serial Number 2", "Serial Number", kBiss},
        .writes = {{"Drive Model", When::Gated}, {"DC Bus Voltage Offset", When::Gated}, {kDcScaling, When::Gated},
                   {"U Phase Current Offset", When::Gated}, {"W Phase Current Offset", When::Gated},
                   {kCh1Offset, When::Gated}, {kCh2Offset, When::Gated}, {kCh1Scale, When::Gated},
                   {kCh2Scale, When::Gated}, {kOffset, When::Gated}, {"Serial Number", When::Gated},
                   {kBrake, When::Eng}, {kBiss, When::Eng}, {"Product Code", When::Gated}},
        .report = {{"Firmware Version"}, {"Drive Model"}, {"Product Series"}, {"Product Revision"}, {"OS Version"},
                   {"Product Type", Gate::Eng}},
        .mfgMenu = {VexaServiceInfoNodeMgr::kRemoveOffset, VexaServiceInfoNodeMgr::kResetHistory,
                    VexaServiceInfoNodeMgr::kEditServiceInfo}};
    if (record.markerMenu)
        layout.menu = {VexaServiceInfoNodeMgr::kMoveToMarker};
    if (record.productCodeFirst) {
        layout.calibrationRows.push_back({"Product Code", Gate::MfgZyn});
        layout.calibrationRows.push_back({kBiss, record.bissCalibration});
    } else {
        layout.calibrationRows.push_back({kBiss, record.bissCalibration});
        layout.calibrationRows.push_back({"Product Code", Gate::MfgZyn});
    }
    if (!record.bissEditLast)
        layout.edit.push_back({kBiss, Gate::EngZyn});
    layout.edit.push_back({"Product Code", Gate::MfgZyn});
    layout.edit.push_back({"Serial Number", Gate::MfgZyn});
    if (record.bissEditLast)
        layout.edit.push_back({kBiss, Gate::EngZyn});
    if (record.reportBuildDate)
        layout.report.push_back({"Firmware Build Date", Gate::Eng});
    for (const char* name : {"Motion Build Date", "EtherCAT Build Date", "Power Accumulated Time", "Serial Number"})
        layout.report.push_back({name});
    return layout;
}

// ---- Linear line ----------------------------------------------------------------------

// The commands and menus the linear nodes share with the Vexa ones.
Layout LinearBase()
{
    Layout layout = VexaLayout(NodeRecord{});
    layout.calibrationRows = {{"U Phase Current Offset", Gate::Mfg}, {"W Phase Current Offset", Gate::Mfg},
                              {"DC Bus Voltage Offset", Gate::Mfg}, {kDcScaling, Gate::Mfg}, {kBrake, Gate::Eng},
                              {kOffset, Gate::Eng}, {"Product Code", Gate::MfgZyn}};
    layout.edit = {{"Drive Model", Gate::Mfg},      {"DC Bus Voltage Offset", Gate::Mfg},
                   {kDcScaling, Gate::Mfg},         {"U Phase Current Offset", Gate::Mfg},
                   {"W Phase Current Offset", Gate::Mfg}, {kBrake, Gate::Eng},
                   {kOffset, Gate::Eng},            {"Product Code", Gate::MfgZyn},
                   {"Serial Number", Gate::MfgZyn}};
    layout.copies = {"Drive Model", "DC Bus Voltage Offset", kDcScaling, "U Phase Current Offset",
                     "W Phase Current Offset", kBrake, kOffset, "Product Code", "Serial Number", "AQB Swap"};
    return layout;
}

const Layout* OsLayout()
{
    static const Layout layout = [] {
        Layout os = LinearBase();
        os.page = {{"Firmware Version"}, {"Firmware Build Date", Gate::Eng}, {"Drive Model"}, {"Axis Power Rate"},
                   {"Product Revision"}, {"OS Version"}, {"Product Type", Gate::Eng}, {"Motion Build Date"},
                   {"Power Accumulated Time"}, {"Capacitor Operating Time"}, {"Fan Operating Time"},
                   {"Drive Inner Temperature"}, {"Serial Number"}, {"Serial Number 1", Gate::OnLine},
                   {"Serial Number 2", Gate::OnLine}};
        os.calibrationRows.push_back({kBiss, Gate::EngZyn});
        os.copies.push_back(kBiss);
        os.edit.push_back({kBiss, Gate::EngZyn});
        os.load = {"U Phase Current Offset", "DC Bus Voltage Offset", kDcScaling, "W Phase Current Offset", kOffset,
                   kBrake, "Product Code", "Drive Model", "Serial Number 1", "Serial Number 2", "Serial Number",
                   kBiss};
        os.writes = {{"DC Bus Voltage Offset", When::Gated}, {kDcScaling, When::Gated},
                     {"U Phase Current Offset", When::Gated}, {"W Phase Current Offset", When::Gated},
                     {kOffset, When::Gated}, {"Serial Number", When::Gated}, {kBrake, When::Eng},
                     {kBiss, When::Eng}, {"Product Code", When::Gated}};
        os.report = {{"Firmware Version"}, {"Drive Model"}, {"Product Revision"}, {"OS Version"},
                     {"Product Type", Gate::Eng}, {"Motion Build Date"}, {"Power Accumulated Time"},
                     {"Serial Number"}};
        return os;
    }();
    return &layout;
}

const Layout* TravexLayout()
{
    static const Layout layout = [] {
        Layout travex = LinearBase();
        travex.page = {{"Firmware Version"},         {"Firmware Build Date", Gate::Eng},
                       {"Drive Model"},              {"Product Revision"},
                       {"OS Version"},               {"Product Type", Gate::Eng},
                       {"Motion Build Date"},        {"EtherCAT Build Date"},
                       {"Power Accumulated Time"},   {"Serial Number"},
                       {"Serial Number 1", Gate::OnLine}, {"Serial Number 2", Gate::OnLine}};
        travex.load = {"Drive Model", "U Phase Current Offset", "DC Bus Voltage Offset", kDcScaling,
                       "W Phase Current Offset", kOffset, kBrake, "Product Code", "Serial Number 1",
                       "Serial Number 2", "Serial Number"};
        travex.writes = {{"Drive Model", When::Gated}, {"DC Bus Voltage Offset", When::Gated},
                         {kDcScaling, When::Gated}, {"U Phase Current Offset", When::Gated},
                         {"W Phase Current Offset", When::Gated}, {kOffset, When::Gated},
                         {"Serial Number", When::Gated}, {kBrake, When::Eng}, {"Product Code", When::Gated}};
        travex.report = {{"Firmware Version"}, {"Drive Model"}, {"Product Revision"}, {"OS Version"},
                         {"Product Type", Gate::Eng}, {"Motion Build Date"}, {"EtherCAT Build Date"},
                         {"Power Accumulated Time"}, {"Serial Number"}};
        return travex;
    }();
    return &layout;
}

// ---- Serial line ----------------------------------------------------------------------

constexpr const char* kAdc = "DC Bus ADC Calibration";
constexpr const char* kAo1Offset = "Analog Output CH1 Offset";
constexpr const char* kAo2Offset = "Analog Output CH2 Offset";
constexpr const char* kAo1Scale = "Analog Output CH1 Scale";
constexpr const char* kAo2Scale = "Analog Output CH2 Scale";

const Layout* BrennLayout()
{
    static const Layout layout{
        .page = {{"Drive Model"}, {"Firmware Version"}, {"CPLD Version"}},
        .calibration = Gate::AnyOption,
        .calibrationRows = {{"U Phase Current Offset", Gate::Mfg}, {"W Phase Current Offset", Gate::Mfg},
                            {"DC Bus Voltage Offset", Gate::Mfg}, {kAdc, Gate::Mfg}, {kAo1Offset, Gate::Mfg},
                            {kAo1Scale, Gate::Mfg}, {kAo2Offset, Gate::Mfg}, {kAo2Scale, Gate::Mfg},
                            {"AQB Swap", Gate::Eng}, {kBrake, Gate::Eng}, {"Product Code", Gate::MfgZyn}},
        .hasCommands = Gate::MfgOrEng,
        .commands = {{VexaServiceInfoNodeMgr::kResetHistory, 4881, "Reset Fault History", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kRemoveOffset, 4882, "Remove Current Feedback Offset", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kEditServiceInfo, 4884, "Edit Service Information", Gate::MfgOrEng,
                      true}},
        .copies = {"Drive Model", "DC Bus Voltage Offset", kAdc, "U Phase Current Offset", "W Phase Current Offset",
                   "Product Code", kAo1Offset, kAo2Offset, kAo1Scale, kAo2Scale, "AQB Swap", kBrake,
                   "Position Command Average Filter"},
        .ftNumbers = false,
        .edit = {{"Drive Model", Gate::Mfg}, {"DC Bus Voltage Offset", Gate::Mfg}, {kAdc, Gate::Mfg},
                 {"U Phase Current Offset", Gate::Mfg}, {"W Phase Current Offset", Gate::Mfg},
                 {kAo1Offset, Gate::Mfg}, {kAo2Offset, Gate::Mfg}, {kAo1Scale, Gate::Mfg}, {kAo2Scale, Gate::Mfg},
                 {"AQB Swap", Gate::Eng}, {kBrake, Gate::Eng}, {"Product Code", Gate::MfgZyn}},
        .load = {"Drive Model", "U Phase Current Offset", "DC Bus Voltage Offset", kAdc, "W Phase Current Offset",
                 kAo1Offset, kAo2Offset, kAo1Scale, kAo2Scale, "AQB Swap", kBrake, "Product Code"},
        .writes = {{"Drive Model", When::Gated}, {"DC Bus Voltage Offset", When::Gated}, {kAdc, When::Gated},
                   {"U Phase Current Offset", When::Gated}, {"W Phase Current Offset", When::Gated},
                   {kAo1Offset, When::Gated}, {kAo2Offset, When::Gated}, {kAo1Scale, When::Gated},
                   {kAo2Scale, When::Gated}, {"AQB Swap", When::Eng}, {kBrake, When::Eng},
                   {"Product Code", When::Gated}},
        .mfgSubMenu = 14,
        .subMenu = 16,
        .mfgMenu = {VexaServiceInfoNodeMgr::kRemoveOffset, VexaServiceInfoNodeMgr::kResetHistory,
                    VexaServiceInfoNodeMgr::kEditServiceInfo},
        .menu = {VexaServiceInfoNodeMgr::kMoveToMarker}};
    return &layout;
}

const Layout* SoltLayout()
{
    static const Layout layout{
        .page = {{"Drive Model"}, {"Firmware Version"}},
        .calibration = Gate::Mfg,
        .calibrationRows = {{"U Phase Current Offset"}, {"W Phase Current Offset"}, {"Error Filter Bandwidth"},
                            {"DC Bus Voltage Offset"}, {kAdc}, {"Regenerative Current Offset"}, {kAo1Offset},
                            {kAo1Scale}, {kAo2Offset}, {kAo2Scale}},
        .hasCommands = Gate::Mfg,
        .commands = {{VexaServiceInfoNodeMgr::kResetHistory, 4881, "Reset Fault History", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kRemoveOffset, 4882, "Remove Current Feedback Offset", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kEditServiceInfo, 4884, "Edit Service Information", Gate::Mfg, true}},
        .moveToMarker = true,
        .copies = {"Drive Model", "DC Bus Voltage Offset", "U Phase Current Offset", "W Phase Current Offset",
                   "Error Filter Bandwidth", "Regenerative Current Offset", kAo1Offset, kAo2Offset, kAo1Scale,
                   kAo2Scale, kAdc},
        .ftNumbers = false,
        .edit = {{"Drive Model"}, {"DC Bus Voltage Offset"}, {kAdc}, {"U Phase Current Offset"},
                 {"W Phase Current Offset"}, {"Error Filter Bandwidth"}, {"Regenerative Current Offset"},
                 {kAo1Offset}, {kAo2Offset}, {kAo1Scale}, {kAo2Scale}},
        .load = {"Drive Model", "U Phase Current Offset", "DC Bus Voltage Offset", kAdc, "W Phase Current Offset",
                 "Error Filter Bandwidth", "Regenerative Current Offset", kAo1Offset, kAo2Offset, kAo1Scale,
                 kAo2Scale},
        .writes = {{"Drive Model", When::Gated}, {"DC Bus Voltage Offset", When::Gated}, {kAdc, When::Gated},
                   {"U Phase Current Offset", When::Gated}, {"W Phase Current Offset", When::Gated},
                   {"Error Filter Bandwidth", When::Gated}, {"Regenerative Current Offset", When::Gated},
                   {kAo1Offset, When::Gated}, {kAo2Offset, When::Gated}, {kAo1Scale, When::Gated},
                   {kAo2Scale, When::Gated}},
        .gatedApply = false,
        .mfgSubMenu = 12,
        .subMenu = 13,
        .mfgMenu = {VexaServiceInfoNodeMgr::kRemoveOffset, VexaServiceInfoNodeMgr::kResetHistory,
                    VexaServiceInfoNodeMgr::kEditServiceInfo}};
    return &layout;
}

const Layout* PramoLayout()
{
    static const Layout layout{
        .page = {{"Drive Model"}, {"Firmware Version"}, {"CPLD Version"}},
        .calibration = Gate::Mfg,
        .calibrationRows = {{"U Phase Current Offset"}, {"W Phase Current Offset"}, {"DC Bus Voltage Offset"},
                            {kAdc}, {kAo1Offset}, {kAo1Scale}, {kAo2Offset}, {kAo2Scale},
                            {"Product Code", Gate::Zyn}},
        .hasCommands = Gate::Mfg,
        .commands = {{VexaServiceInfoNodeMgr::kResetHistory, 4881, "Reset Fault History", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kRemoveOffset, 4882, "Remove Current Feedback Offset", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kMoveToMarker, 0, "Move to Marker", Gate::Mfg},
                     {VexaServiceInfoNodeMgr::kEditServiceInfo, 4884, "Edit Service Information", Gate::Mfg, true}},
        .moveToMarker = true,
        .copies = {"Drive Model", "DC Bus Voltage Offset", kAdc, "U Phase Current Offset", "W Phase Current Offset",
                   "Product Code", kAo1Offset, kAo2Offset, kAo1Scale, kAo2Scale},
        .ftNumbers = false,
        .edit = {{"Drive Model"}, {"DC Bus Voltage Offset"}, {kAdc}, {"U Phase Current Offset"},
                 {"W Phase Current Offset"}, {kAo1Offset}, {kAo2Offset}, {kAo1Scale}, {kAo2Scale},
                 {"Product Code", Gate::Zyn}},
        .load = {"Drive Model", "U Phase Current Offset", "DC Bus Voltage Offset", kAdc, "W Phase Current Offset",
                 kAo1Offset, kAo2Offset, kAo1Scale, kAo2Scale, "Product Code"},
        .writes = {{"Drive Model", When::Gated}, {"DC Bus Voltage Offset", When::Gated}, {kAdc, When::Gated},
                   {"U Phase Current Offset", When::Gated}, {"W Phase Current Offset", When::Gated},
                   {kAo1Offset, When::Gated}, {kAo2Offset, When::Gated}, {kAo1Scale, When::Gated},
                   {kAo2Scale, When::Gated}, {"Product Code", When::Gated}},
        .gatedApply = false,
        .mfgSubMenu = 14,
        .subMenu = 16,
        .mfgMenu = {VexaServiceInfoNodeMgr::kMoveToMarker, VexaServiceInfoNodeMgr::kRemoveOffset,
                    VexaServiceInfoNodeMgr::kResetHistory, VexaServiceInfoNodeMgr::kEditServiceInfo},
        .menu = {VexaServiceInfoNodeMgr::kMoveToMarker}};
    return &layout;
}

// clang-format off
const NodeRecord kRecords[] = {
    // class  menu   help  props  network calOff  BiSS in Calibration  PC first BiSS last build date marker
    {-585,  370,   1318, 1373, false, true,  Gate::MfgZyn, false, false, false, true},
    {-885,  500,   1618, 1673, false, false, Gate::MfgZyn, false, false, true,  false},
    {-1285, 61500, 1900, 1939, false, true,  Gate::MfgZyn, false, false, false, false},
    {-685,  450,   1518, 1573, false, false, Gate::MfgZyn, false, false, false, true},
    {-544,  390,   1410, 1462, true,  false, Gate::EngZyn, true,  true,  false, false},
    {-844,  513,   1710, 1762, true,  false, Gate::EngZyn, false, true,  true,  false},
    {-1485, 515,   2310, 2350, true,  false, Gate::EngZyn, true,  true,  false, false},
    {-1244, 61564, 1962, 2002, true,  false, Gate::EngZyn, true,  true,  false, false},
    {-1185, 514,   2120, 2162, true,  false, Gate::EngZyn, false, false, false, false, &OsLayout},
    {-985,  46000, 1810, 1862, true,  false, Gate::EngZyn, false, false, false, false, &OsLayout},
    {-782,  61674, 2043, 2083, true,  false, Gate::EngZyn, false, false, false, false, &TravexLayout},
    {-138,  307,   1613, 1665, false, false, Gate::Mfg,    false, false, false, false, &SoltLayout},
    {-105,  306,   1216, 1268, false, false, Gate::Mfg,    false, false, false, false, &BrennLayout},
    {-122,  342,   1516, 1568, false, false, Gate::Mfg,    false, false, false, false, &PramoLayout},
};
// clang-format on

constexpr unsigned kServicesControl = 52514;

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

const Layout& LayoutOf(const NodeRecord& record)
{
    if (record.layout)
        return *record.layout();
    static std::map<int, Layout> vexa;
    auto it = vexa.find(record.pageClassId);
    if (it == vexa.end())
        it = vexa.emplace(record.pageClassId, VexaLayout(record)).first;
    return it->second;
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
    using Node = VexaServiceInfoNodeMgr;
    const auto entries = [](const std::vector<unsigned>& commands) {
        std::vector<TzMenuTable::Item> items;
        for (unsigned command : commands)
            switch (command) {
            case Node::kMoveToMarker: items.push_back(TzAppMenus::Entry(command, "Move To Marker")); break;
            case Node::kRemoveOffset:
                items.push_back(TzAppMenus::Entry(command, "Remove Current Feedback Offset"));
                break;
            case Node::kResetHistory: items.push_back(TzAppMenus::Entry(command, "Reset Fault History")); break;
            case Node::kEditServiceInfo:
                items.push_back(TzAppMenus::Entry(command, "Edit Service Information"));
                break;
            default: break;
            }
        return items;
    };
    const auto popup = [&](const std::vector<unsigned>& commands) {
        std::vector<TzMenuTable::Item> items{TzAppMenus::Entry(Node::kProperties, "Properties...")};
        if (!commands.empty())
            items.push_back({"Commands", entries(commands)});
        return TzMenuTable::Popup{"ServiceInfo", items};
    };
    for (const NodeRecord& record : kRecords) {
        const Layout& layout = LayoutOf(record);
        TzMenuTable::SetPopup(record.menu, layout.mfgSubMenu, popup(layout.mfgMenu));
        TzMenuTable::SetPopup(record.menu, layout.subMenu, popup(layout.menu));
    }
    TzServiceInfoNodeMgr::RegisterMenus();
    TzFaultsNodeMgrGalt::RegisterMenus();
    TzServiceInfoNodeMgrGalt::RegisterMenus();
}

} // namespace service_node

using service_node::Gate;
using service_node::When;

VexaServiceInfoNodeMgr::VexaServiceInfoNodeMgr(VexaAServiceInfo* page, QTreeWidgetItem* item, TzWorkspaceView* tree,
                                               const service_node::NodeRecord& record)
    : TzPageNodeMgr(item, page, tree), m_pPage(page), m_record(record), m_layout(service_node::LayoutOf(record))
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
    case Gate::Always: return true;
    case Gate::Mfg: return m_modes.mfg;
    case Gate::Eng: return m_modes.eng;
    case Gate::MfgZyn: return m_modes.mfg && m_modes.zyn;
    case Gate::EngZyn: return m_modes.eng && m_modes.zyn;
    case Gate::Zyn: return m_modes.zyn;
    case Gate::MfgOrEng: return m_modes.mfg || m_modes.eng;
    case Gate::AnyOption: return m_modes.mfg || m_modes.eng || m_modes.zyn || m_modes.dravo;
    case Gate::OnLine: return OnLine();
    }
    return false;
}

void VexaServiceInfoNodeMgr::BuildCopies()
{
    if (!m_pPage)
        return;
    for (const char* name : m_layout.copies) {
        const drive_param::Def* own = m_pPage->DefOf(name);
        if (!own)
            continue;
        drive_param::Def copy = *own;
        const int number = own->id;
        const std::string_view is(name);
        copy.id = -1;
        copy.flags = 0;
        copy.firstVersion = 0;
        // A model given as text is the drive's to tell; it is shown, never written.
        if (is == "Drive Model" && own->kind == drive_param::Kind::String)
            copy.flags = drive_param::Flag::ReadOnly;
        copy.ft = nullptr;
        if (m_layout.ftNumbers) {
            if (is == "Serial Number")
                copy.ft = "7.08";
            else if (is != "AQB Swap")
                copy.ft = m_ftNumbers.emplace_back(platform::FormatC("%d.%02d", number / 100, number % 100)).c_str();
        }
        if (is == service_node::kOffset) {
            copy.units = nullptr;
            copy.max = m_pPage->GetOffsetMaximum();
        }
        m_copyDefs.push_back(copy);
    }
    m_copies = std::make_unique<drive_param::Builder>(m_pPage, m_editDevice);
    m_copies->Build(m_copyDefs);

    if (auto* model = dynamic_cast<TzIndexSelection*>(FindCopy("Drive Model"))) {
        if (const drive_param::OptionList* list = m_pPage->GetRecord().editList)
            model->SetOptions(drive_param::MakeOptions(m_pPage, *list));
        model->SetAsString("Undefined", TzValueOrigin::Own);
    }
    if (auto* product = dynamic_cast<TzIndexSelection*>(FindCopy("Product Code"))) {
        auto* codes = new TzUlongOptions(m_pPage, 2);
        app_services::AddProductCodeOptions(codes);
        product->SetOptions(codes);
        product->SetAsString(m_pPage->GetProductCode().GetAsString(), TzValueOrigin::Own);
    }
}

void VexaServiceInfoNodeMgr::SetupNode()
{
    m_modes = service_node::CurrentModes();
    const bool service = Allowed(m_layout.hasCommands);
    SetMenu(m_record.menu, m_modes.mfg ? m_layout.mfgSubMenu : m_layout.subMenu);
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

    m_editGroup.SetName("Service Info");
    for (const service_node::Row& row : m_layout.edit)
        if (Allowed(row.gate))
            if (TzAttribute* copy = FindCopy(row.name))
                m_editGroup.AddProperty(copy);

    TzPropertyGroup* page = GetProperties();
    page->SetName("Service Info");
    const auto add = [this](TzPropertyGroup& group, const service_node::Row& row) {
        if (Allowed(row.gate))
            if (TzAttribute* attribute = m_pPage->Find(row.name))
                group.AddProperty(attribute);
    };
    for (const service_node::Row& row : m_layout.page)
        add(*page, row);

    if (Allowed(m_layout.calibration) && (OnLine() || m_record.calibrationOffLine)) {
        m_pCalibration = new TzPropertyGroup;
        m_pCalibration->SetName(service_node::Text(45466, "Calibration"));
        for (const service_node::Row& row : m_layout.calibrationRows)
            add(*m_pCalibration, row);
        page->AddGroup(m_pCalibration);
    }
}

void VexaServiceInfoNodeMgr::BuildCommandRows(RowList& rows)
{
    for (const service_node::CommandRow& row : m_layout.commands)
        if (Allowed(row.gate) && (!row.onLineOnly || OnLine()))
            rows.push_back(new TzCommandRow(row.textId ? service_node::Text(row.textId, row.text) : row.text,
                                            row.command, this, service_node::kServicesControl));
}

void VexaServiceInfoNodeMgr::DoCommand(unsigned commandId)
{
    if (!m_pPage)
        return;
    switch (commandId) {
    case kMoveToMarker:
        if (m_layout.moveToMarker)
            m_pPage->GetMoveToMarkerCommand().Execute(true);
        break;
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
            ui->Grey();
        }
        return true;
    }
    if (commandId == kMoveToMarker && !m_layout.moveToMarker)
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    switch (commandId) {
    case kMoveToMarker:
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

namespace {

// Selections, flags and texts travel as their texts, numbers as drive values.
bool ByText(const TzAttribute& attribute)
{
    return dynamic_cast<const TzIndexSelection*>(&attribute) || dynamic_cast<const TzBoolAttribute*>(&attribute)
           || dynamic_cast<const TzStringAttribute*>(&attribute);
}

} // namespace

void VexaServiceInfoNodeMgr::LoadCopies()
{
    VexaAServiceInfo& page = *m_pPage;
    const auto scaleOffsets = [this](bool large) {
        for (const char* name : {"U Phase Current Offset", "W Phase Current Offset"})
            if (auto* copy = dynamic_cast<TzValAttribute*>(FindCopy(name))) {
                copy->SetScale(large ? 10 : 100);
                copy->SetPrecision(large ? 1 : 2);
            }
    };
    const service_info::OffsetScale rule = page.GetRecord().offsetScale;
    if (rule == service_info::OffsetScale::Fixed)
        scaleOffsets(false);
    m_notLoaded.clear();
    for (const char* name : m_layout.load) {
        TzAttribute* own = page.Find(name);
        if (!own)
            continue;
        own->Refresh(true);
        TzAttribute* copy = FindCopy(name);
        if (!copy)
            continue;
        bool taken = ByText(*own) ? copy->SetAsString(own->GetAsString(), TzValueOrigin::Held)
                                  : copy->SetInternalAsString(own->GetInternalAsString());
        // A choice holding a value no option names shows another option's text.
        if (const auto* choice = dynamic_cast<const TzIndexSelection*>(own);
            choice && (choice->GetUnlisted() || !choice->HoldsOption()))
            taken = false;
        if (!taken)
            m_notLoaded[name] = copy->GetAsString();
        if (std::string_view(name) == "Drive Model"
            && (rule == service_info::OffsetScale::ByModel || rule == service_info::OffsetScale::ByRating))
            scaleOffsets(page.LargeOffsets(page.FindDriveModel()));
    }
    if (TzAttribute* serial = FindCopy("Serial Number"))
        m_loadedSerial = serial->GetAsString();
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
    if (m_pPage->ChoosesModelList()) {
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
        auto* model = dynamic_cast<TzIndexSelection*>(FindCopy("Drive Model"));
        if (known && model) {
            if (TzUlongOptions* options = m_pPage->MakeDriveModelOptions(type, revision))
                model->SetOptions(options);
        }
    }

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
    const service_info::Pattern pattern = page.GetRecord().serial;
    // A serial text that does not read back as one is refused whole, so that a typing
    // slip never writes another drive's serial number.
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    TzAttribute* serial = FindCopy("Serial Number");
    if (serial && !service_info::ParseSerial(serial->GetAsString(), first, second, pattern)) {
        TzMsgBox().Show(kInvalidSerial, platform::MsgType::kOk);
        return;
    }
    if (TzMsgBox().Show(service_node::Text(45521, "Are you sure you want to overwrite the service information?"),
                        platform::MsgType::kOkCancel)
        != platform::MsgAnswer::kOk)
        return;
    TzWaitCursor wait;
    // A position that is a model of the drive's own list (its last entry stands for a
    // value the list does not have).
    const auto isModel = [](TzIndexSelection& selection, int index) {
        TzOptions* options = selection.GetOptions();
        return options && index >= 0 && index < options->GetCount() - 1;
    };
    bool accepted = false;
    if (m_layout.gatedApply) {
        accepted = m_modes.mfg && page.GetServiceWriteCommand().Execute(true);
    } else {
        page.GetServiceWriteCommand().Execute(true);
        accepted = true;
    }
    for (const service_node::Write& write : m_layout.writes) {
        if ((write.when == When::Gated && !accepted) || (write.when == When::Eng && !m_modes.eng))
            continue;
        const std::string_view name(write.name);
        if (name == "Serial Number") {
            // The Os text shows every type as A: an unchanged text keeps the drive's words.
            if (!serial || (pattern == service_info::Pattern::Os && serial->GetAsString() == m_loadedSerial))
                continue;
            if (auto* word = dynamic_cast<TzUlongAttribute*>(page.Find("Serial Number 1")))
                word->SetInternalValue(first);
            if (auto* word = dynamic_cast<TzUlongAttribute*>(page.Find("Serial Number 2")))
                word->SetInternalValue(second);
            continue;
        }
        TzAttribute* own = page.Find(write.name);
        TzAttribute* copy = FindCopy(write.name);
        if (!own || !copy)
            continue;
        // A row the user left alone that never held the drive's value keeps the drive's.
        if (const auto left = m_notLoaded.find(write.name);
            left != m_notLoaded.end() && copy->GetAsString() == left->second)
            continue;
        if (auto* choice = dynamic_cast<TzIndexSelection*>(own)) {
            const int position = static_cast<TzIndexSelection*>(copy)->GetValue();
            if (name != "Drive Model" || isModel(*choice, position))
                choice->SetValue(position, TzValueOrigin::Given);
        } else if (auto* flag = dynamic_cast<TzBoolAttribute*>(own)) {
            flag->SetValue(static_cast<TzBoolAttribute*>(copy)->GetValue(), TzValueOrigin::Given);
        } else {
            own->SetInternalAsString(copy->GetInternalAsString());
        }
    }
    if (m_layout.gatedApply && (accepted || m_modes.eng))
        page.ScheduleResetPrompt();
}

void VexaServiceInfoNodeMgr::Report(std::string& text)
{
    if (!m_pPage)
        return;
    if (m_layout.report.empty()) {
        TzPageNodeMgr::Report(text);
        return;
    }
    text += "   ServiceInfo\r\n";
    s_Indent = static_cast<short>(s_Indent + 3);
    for (const service_node::Row& row : m_layout.report)
        if (Allowed(row.gate))
            if (TzAttribute* attribute = m_pPage->Find(row.name))
                text += BuildReportLine(attribute, s_Indent, 60, "");
    text += "\r\n";
    s_Indent = static_cast<short>(s_Indent - 3);
}

void VexaServiceInfoNodeMgr::ModbusReport(std::string& text)
{
    // The analog service nodes add nothing to the Modbus report.
    if (m_record.network)
        TzPageNodeMgr::ModbusReport(text);
}
