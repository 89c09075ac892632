#include "drives/models/VexaNetworkNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/services/TzOffLineCopy.h"
#include "app/services/TzTuningWindowHost.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/AccelerationLimits.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/TzBootModeNodes.h"
#include "drives/io/AnalogOutputPage.h"
#include "drives/io/DigitalIONodes.h"
#include "drives/models/TzPageNodeMgr.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "drives/service/VexaServiceInfoNodeMgr.h"
#include "drives/tuning/TzTuningNodes.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/params/GroupModeNodes.h"
#include "drives/pdo/VexaNBOperationMode.h"
#include "drives/pdo/VexaNBPDOMapMode.h"
#include "drives/pdo/VexaNDOperationMode.h"
#include "drives/pdo/VexaNDPDOMapMode.h"
#include "drives/pdo/VexaNOperationMode.h"
#include "drives/pdo/VexaNPDOMapMode.h"
#include "drives/pdo/VexaNVOperationMode.h"
#include "drives/pdo/VexaNVPDOMapMode.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "drives/motion/ControlPanelFolder.h"
#include "drives/motion/HomingNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <span>

namespace {

using Page = VexaNetworkDrive::Page;
using Child = VexaNetworkNodeMgr::Child;
using Shown = VexaNetworkNodeMgr::Shown;

// The children of the four families, in tree order: homing, motor and tuning, feedback
// and I/O, monitor, scope and faults, the motor setups, service, control panel, groups,
// and last the two EtherCAT folders.
constexpr Child kHoming{4468, "ECAT Homing", 34, false, Page::Homing};
constexpr Child kMotor{4445, "Motor", 35, false, Page::Motor};
constexpr Child kTuning{4446, "Tuning", 7, false, Page::Tuning};
constexpr Child kTuningless{4447, "Tuningless", 66, false, Page::Tuningless};
constexpr Child kResonant{4448, "Resonant Suppression", 63, false, Page::Resonant};
constexpr Child kVibration{40717, "Vibration Suppression", 67, false, Page::Vibration};
constexpr Child kBodePlot{40735, "Bode Plot", 64, false, Page::BodePlot};
constexpr Child kEncoder{4451, "Encoders", 11, false, Page::Encoder};
constexpr Child kDigIn{40390, "Digital Inputs", 3, false, Page::DigIn};
constexpr Child kDigOut{40391, "Digital Outputs", 4, false, Page::DigOut};
constexpr Child kMonitor{4454, "Monitor", 36, true, Page::Motor};
constexpr Child kScope{4455, "Oscilloscope", 37, false, Page::Scope};
constexpr Child kFaults{4456, "Faults", 38, false, Page::Faults};
constexpr Child kLinear{4457, "Linear Motor Setup", 65, false, Page::Linear};
constexpr Child kFullyClosed{4460, "Fully Closed System", 81, false, Page::FullyClosed};
constexpr Child kServiceInfo{4463, "ServiceInfo", 40, false, Page::ServiceInfo};
constexpr Child kControlPanel{4464, "Control Panel", 41, false, Page::ControlPanel};
constexpr Child kGroup{4675, "Group", 52, false, Page::GroupMode};
constexpr Child kEcatObjects{4682, "ECAT Objects", 68, false, Page::EcatObjects};
constexpr Child kEcatOpMode{4691, "ECAT OP Mode", 2, false, Page::OperationMode};

constexpr Child kVexaNChildren[] = {
    {4468, "ECAT Homing", 34, false, Page::Homing, 262, Shown::NotHbr},
    kMotor, kTuning, kTuningless, kResonant,
    {40717, "Vibration Suppression", 67, false, Page::Vibration, 276, Shown::NotLinearOption},
    kBodePlot, kEncoder, kDigIn, kDigOut, kMonitor, kScope, kFaults,
    {4457, "Linear Motor Setup", 65, false, Page::Linear, 276, Shown::NotHbr},
    {4460, "Fully Closed System", 81, false, Page::FullyClosed, 522, Shown::NotHbr},
    kServiceInfo, kControlPanel, kGroup, kEcatObjects, kEcatOpMode,
};

constexpr Child kVexaNBChildren[] = {
    kHoming, kMotor, kTuning, kTuningless, kResonant, kVibration, kBodePlot, kEncoder, kDigIn, kDigOut,
    kMonitor, kScope, kFaults, kLinear,
    {4471, "3rd Party Rotary Motor Setup", 84, false, Page::Rotary},
    kServiceInfo, kControlPanel, kGroup, kEcatObjects, kEcatOpMode,
};

constexpr Child kVexaNVChildren[] = {
    kHoming, kMotor, kTuning, kTuningless, kResonant, kVibration, kBodePlot, kEncoder, kDigIn, kDigOut,
    kMonitor, kScope, kFaults, kLinear, kFullyClosed, kServiceInfo, kControlPanel, kGroup, kEcatObjects, kEcatOpMode,
};

constexpr Child kVexaNDChildren[] = {
    {0, "Travex", 12, false, Page::Travex, 0, Shown::HbrOnly},
    kHoming, kMotor, kTuning, kTuningless, kResonant, kVibration, kBodePlot, kEncoder, kDigIn, kDigOut,
    {4470, "Analog Outputs", 6, false, Page::AnalogOut},
    kMonitor, kScope, kFaults, kLinear, kFullyClosed, kServiceInfo, kControlPanel, kGroup, kEcatObjects, kEcatOpMode,
};

std::string Text(int id, const char* english)
{
    const std::string text = id ? TzAppStrings::Load(id) : std::string();
    return text.empty() ? english : text;
}

} // namespace

const VexaNetworkNodeMgr::Family& VexaNetworkNodeMgr::VexaN()
{
    static const Family family{"VexaN", 390, 1400, 1450, 42550, kVexaNChildren,
                               &TzPdoFolderNodeMgr::Make<VexaNPDOMapModeNodeMgr>,
                               &TzPdoFolderNodeMgr::Make<VexaNOperationModeNodeMgr>};
    return family;
}

const VexaNetworkNodeMgr::Family& VexaNetworkNodeMgr::VexaNB()
{
    static const Family family{"VexaNB", 513, 1700, 1750, 42836, kVexaNBChildren,
                               &TzPdoFolderNodeMgr::Make<VexaNBPDOMapModeNodeMgr>,
                               &TzPdoFolderNodeMgr::Make<VexaNBOperationModeNodeMgr>, true};
    return family;
}

const VexaNetworkNodeMgr::Family& VexaNetworkNodeMgr::VexaNV()
{
    static const Family family{"VexaNV", 515, 2300, 2340, 6003, kVexaNVChildren,
                               &TzPdoFolderNodeMgr::Make<VexaNVPDOMapModeNodeMgr>,
                               &TzPdoFolderNodeMgr::Make<VexaNVOperationModeNodeMgr>};
    return family;
}

const VexaNetworkNodeMgr::Family& VexaNetworkNodeMgr::VexaND()
{
    static const Family family{"VexaND", 61564, 1952, 1992, 61595, kVexaNDChildren,
                               &TzPdoFolderNodeMgr::Make<VexaNDPDOMapModeNodeMgr>,
                               &TzPdoFolderNodeMgr::Make<VexaNDOperationModeNodeMgr>};
    return family;
}

VexaNetworkNodeMgr::VexaNetworkNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree,
                                       const Family& family)
    : TzNodeMgr(item, drive, tree), m_family(family), m_pDrive(dynamic_cast<VexaNetworkDrive*>(drive))
{
}

VexaNetworkNodeMgr::~VexaNetworkNodeMgr() = default;

bool VexaNetworkNodeMgr::IsShown(const Child& child) const
{
    if (!m_pDrive || (!child.monitor && !m_pDrive->GetPage(child.page)))
        return false;
    if (m_pDrive->Family().firmwareGates && child.fromVersion && m_pDrive->FirmwareVersion() < child.fromVersion)
        return false;
    switch (child.shown) {
    case Shown::Always: return true;
    case Shown::NotHbr: return !vexa_drive::HbrEdition();
    case Shown::NotLinearOption: return !vexa_drive::LinearOption();
    case Shown::HbrOnly: return vexa_drive::HbrEdition();
    }
    return true;
}

void VexaNetworkNodeMgr::SetupNode()
{
    SetLabelEdit(true);
    SetMenu(m_family.menu, 0);
    if (m_pDrive)
        SetViewTitle("%s", m_pDrive->GetName());
    SetIconID(19723);
    SetHelpTopic(m_family.helpTopic);
    SetPropsHelpTopic(m_family.propsHelpTopic);
    if (m_pDrive)
        m_pDrive->Attr(m_pDrive->Family().firmwareName).Refresh(false);
    BuildChildren();
    BuildProperties();
    SetHasCommands(true);
    SetHasTooltips(true);
}

void VexaNetworkNodeMgr::BuildChildren()
{
    for (const Child& child : m_family.children) {
        if (!IsShown(child))
            continue;
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(Text(child.captionId, child.caption))});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, child.image);
        TzObject* page = m_pDrive->GetPage(child.page);
        TzNodeMgr* manager = nullptr;
        if (child.monitor)
            manager = new TzMonitorNodeMgr(m_pDrive->GetMonitor(), item, GetTree());
        else if (child.page == Page::EcatObjects && m_family.ecatObjectsNode)
            manager = m_family.ecatObjectsNode(page, item, GetTree());
        else if (child.page == Page::OperationMode && m_family.operationModeNode)
            manager = m_family.operationModeNode(page, item, GetTree());
        else if (TzNodeMgr* homing = motion::MakeHomingNode(page, item, GetTree()))
            manager = homing;
        else if (TzNodeMgr* folder = group_mode::MakeFolderNode(page, item, GetTree()))
            manager = folder;
        else if (TzNodeMgr* panels = motion::MakeFolderNode(page, item, GetTree()))
            manager = panels;
        else if (TzNodeMgr* feedbackNode = feedback_node::MakeNode(page, item, GetTree()))
            manager = feedbackNode;
        else if (TzNodeMgr* tuningNode = tuning::MakeNode(page, item, GetTree()))
            manager = tuningNode;
        else if (TzNodeMgr* outputNode = analog_out::MakeNode(page, item, GetTree()))
            manager = outputNode;
        else if (TzNodeMgr* ioNode = digital_io::MakeNode(page, item, GetTree()))
            manager = ioNode;
        else if (TzNodeMgr* faultNode = fault_node::MakeNode(page, item, GetTree()))
            manager = faultNode;
        else if (TzNodeMgr* scopeNode = vexa_scope::MakeNode(page, item, GetTree()))
            manager = scopeNode;
        else if (TzNodeMgr* serviceNode = service_node::MakeNode(page, item, GetTree()))
            manager = serviceNode;
        else
            manager = new TzPageNodeMgr(item, page, GetTree());
        TzWorkspaceView::SetNodeMgr(item, manager);
        manager->SetupNode();
    }
}

void VexaNetworkNodeMgr::BuildProperties()
{
    TzObject* drive = GetObject();
    if (!drive)
        return;
    // The rates and their times in their group, as on the analog drive's page; the rate
    // parameters behind them are not shown.
    const auto grouped = [](const TzAttribute& attribute) {
        const auto among = [&attribute](std::span<const char* const> names) {
            return std::any_of(names.begin(), names.end(),
                               [&attribute](const char* name) { return attribute.GetName() == name; });
        };
        return among(AccelerationLimits::kGroupRows) || among(AccelerationLimits::kParameters);
    };
    for (TzAttribute* attribute : drive->GetProperties())
        if (attribute && !attribute->IsHidden() && !grouped(*attribute))
            GetProperties()->AddProperty(attribute);
    if (m_pDrive) {
        auto* group = new TzPropertyGroup;
        group->SetName(Text(40210, "Acceleration Limits"));
        group->SetCollapsed(true);
        for (const char* name : AccelerationLimits::kGroupRows)
            if (TzAttribute* attribute = m_pDrive->Find(name))
                group->AddProperty(attribute);
        GetProperties()->AddGroup(group);
    }
    for (TzAttribute* attribute : drive->GetStatus())
        if (attribute)
            GetStatuses()->AddProperty(attribute);
}

void VexaNetworkNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop,
                                 bool& copyOnCtrlDrop)
{
    target = nullptr;
    TzNodeMgr* source = dragged ? TzWorkspaceView::NodeMgrOf(dragged) : nullptr;
    TzObject* object = source ? source->GetObject() : nullptr;
    if (!object || !GetObject() || !drive_node::IsOnLine(*this) || object->GetClass() != GetObject()->GetClass())
        return;
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = true;
}

void VexaNetworkNodeMgr::DragCopy(TzTreeItem* dragged)
{
    drive_node::DragCopyEnabledDrive(*this, dragged);
}

void VexaNetworkNodeMgr::Cleanup()
{
    if (TzTuningWindowHost* app = app_services::TuningWindows())
        app->CloseTuningWindows(m_family.word);
    TzNodeMgr::Cleanup();
}

TzModelDoc* VexaNetworkNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void VexaNetworkNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

void VexaNetworkNodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow(Text(4824, "Reset Drive"), kResetSelectedDrive, this, kServicesControl));
    rows.push_back(new TzCommandRow(Text(4810, "Save Parameters"), m_family.saveCommand, this, kServicesControl));
}

void VexaNetworkNodeMgr::DoCommand2(unsigned commandId, unsigned phase)
{
    if (phase != TzCommandRow::kReleased)
        return;
    if (commandId == kResetSelectedDrive)
        OnResetSelectedDrive();
    else if (commandId == m_family.saveCommand)
        OnSaveParameters();
}

void VexaNetworkNodeMgr::OnResetSelectedDrive()
{
    if (TzDevice* device = GetObject() ? GetObject()->GetDevice() : nullptr)
        device->Reset(true);
}

void VexaNetworkNodeMgr::OnSaveParameters()
{
    if (TzDevice* device = GetObject() ? GetObject()->GetDevice() : nullptr)
        device->SaveParameters();
}

void VexaNetworkNodeMgr::OnCopyToOffLineAndSave()
{
    TzOffLineCopy* app = app_services::OffLineCopy();
    if (app && app->CopyDriveToOffLine(GetObject(), false))
        app->SaveOffLineDatabase();
}

bool VexaNetworkNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    using namespace TzCommandId;
    if (ui) {
        switch (commandId) {
        case kCut:
        case kErase:
        case kPaste:
            return drive_node::OnUpdateEditCommand(*this, commandId, ui, GetObject() ? GetObject()->GetClass() : 0);
        case kCopyToOffLineAndSave:
        case kResetSelectedDrive:
            drive_node::OnUpdateOnLineOnly(*this, ui);
            return true;
        case kCopy:
        case kExport:
        case kProperties:
            return true;
        case kUpgradeFirmware:
        case kBatchDownload:
            // The firmware dialogs take a connected drive.
            drive_node::OnUpdateOnLineOnly(*this, ui);
            return true;
        case kDriveReport:
        case kVelocityControlPanel:
        case kResetToFactorySettings:
        case kSetupWizard:
            ui->Enable(false);
            return true;
        // Greyed and unchecked on the VexaNB root, as on the drive's other nodes that grey them.
        case kEnableDrive:
        case kDisableAll:
            if (!m_family.greysDriveCommands)
                return TzNodeMgr::OnCmdMsg(commandId, ui);
            ui->Grey();
            return true;
        default:
            if (commandId == m_family.saveCommand) {
                drive_node::OnUpdateOnLineOnly(*this, ui);
                return true;
            }
            return TzNodeMgr::OnCmdMsg(commandId, ui);
        }
    }
    switch (commandId) {
    case kCopy: drive_node::OnEditCopyNode(*this); return true;
    case kCut: drive_node::OnEditCutNode(*this); return true;
    case kErase: drive_node::OnEditClearDrive(*this); return true;
    case kPaste: drive_node::OnEditPasteNode(*this); return true;
    case kExport: Export(nullptr); return true;
    case kCopyToOffLineAndSave: OnCopyToOffLineAndSave(); return true;
    case kResetSelectedDrive: OnResetSelectedDrive(); return true;
    case kProperties: ShowProperties(); return true;
    case kUpgradeFirmware:
    case kBatchDownload: return boot_mode::OnFirmwareCommand(commandId, nullptr);
    case kDriveReport:
    case kVelocityControlPanel:
    case kResetToFactorySettings:
    case kSetupWizard:
        return true;  // disabled: nothing happens
    default: break;
    }
    if (commandId == m_family.saveCommand) {
        OnSaveParameters();
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}
