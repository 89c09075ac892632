#include "drives/models/LinearNodeMgr.h"

#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzPalletModuleNodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/AccelerationLimits.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/io/AnalogOutputPage.h"
#include "drives/io/DigitalIONodes.h"
#include "drives/models/TzPageNodeMgr.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "drives/motion/ControlPanelFolder.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/params/GroupModeNodes.h"
#include "drives/pdo/OstrelOperationMode.h"
#include "drives/pdo/OstrelPDOMapMode.h"
#include "drives/pdo/QuenOperationMode.h"
#include "drives/pdo/QuenPDOMapMode.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "drives/service/VexaServiceInfoNodeMgr.h"
#include "drives/tuning/TzTuningNodes.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using PageKind = VexaNetworkDrive::Page;
using Row = LinearNodeMgr::Row;
using RowGroup = LinearNodeMgr::RowGroup;
using Child = LinearNodeMgr::Child;

constexpr int kStatusBits = (4 << 16) | 25;        // monitor word of the current limit bits
constexpr int kTouchProbeMonitor = (4 << 16) | 79; // the monitor, not the setting 3.21
constexpr int kGroupModeQuen = -982;
constexpr int kGroupReportThreshold = 50;

constexpr Row P(const char* name, PageKind page)
{
    return Row{.name = name, .onPage = true, .page = page};
}

// ---- child nodes ----------------------------------------------------------------------

// The linear motor module page with its pallet offset table (Ostrel axes, Travex drive).
constexpr Child kTravexPage{.captionId = 0,
                            .caption = "Travex",
                            .image = 12,
                            .monitor = false,
                            .page = PageKind::Travex,
                            .node = &pallet_node::MakeNode};
// An EtherCAT homing page (Ostrel) gets its homing node; the others their page node.
constexpr Child kHoming{.captionId = 4468,
                        .caption = "ECAT Homing",
                        .image = 34,
                        .monitor = false,
                        .page = PageKind::Homing,
                        .node = &motion::MakeHomingNode};
// The motor and encoder pages of the three families get their feedback nodes.
constexpr Child kMotor{.captionId = 4445,
                       .caption = "Motor",
                       .image = 35,
                       .monitor = false,
                       .page = PageKind::Motor,
                       .node = &feedback_node::MakeNode};
constexpr Child kTuning{.captionId = 4446, .caption = "Tuning", .image = 7, .monitor = false, .page = PageKind::Tuning};
constexpr Child kTuningless{
    .captionId = 4447, .caption = "Tuningless", .image = 66, .monitor = false, .page = PageKind::Tuningless};
constexpr Child kResonant{
    .captionId = 4448, .caption = "Resonant Suppression", .image = 63, .monitor = false, .page = PageKind::Resonant};
constexpr Child kVibration{
    .captionId = 40717, .caption = "Vibration Suppression", .image = 67, .monitor = false, .page = PageKind::Vibration};
constexpr Child kBodePlot{
    .captionId = 40735, .caption = "Bode Plot", .image = 64, .monitor = false, .page = PageKind::BodePlot};
constexpr Child kEncoder{.captionId = 4451,
                         .caption = "Encoders",
                         .image = 11,
                         .monitor = false,
                         .page = PageKind::Encoder,
                         .node = &feedback_node::MakeNode};
constexpr Child kDigIn{
    .captionId = 40390, .caption = "Digital Inputs", .image = 3, .monitor = false, .page = PageKind::DigIn};
constexpr Child kDigOut{
    .captionId = 40391, .caption = "Digital Outputs", .image = 4, .monitor = false, .page = PageKind::DigOut};
constexpr Child kAnalogOut{
    .captionId = 4470, .caption = "Analog Outputs", .image = 6, .monitor = false, .page = PageKind::AnalogOut};
constexpr Child kMonitor{
    .captionId = 4454, .caption = "Monitor", .image = 36, .monitor = true, .page = PageKind::Motor};
constexpr Child kScope{
    .captionId = 4455, .caption = "Oscilloscope", .image = 37, .monitor = false, .page = PageKind::Scope};
constexpr Child kFaults{.captionId = 4456,
                        .caption = "Faults",
                        .image = 38,
                        .monitor = false,
                        .page = PageKind::Faults,
                        .node = &fault_node::MakeNode};
constexpr Child kBlackbox{
    .captionId = 4474, .caption = "Blackbox", .image = 37, .monitor = false, .page = PageKind::Blackbox};
// The set-up folders: their nodes come with the feedback pages' records.
constexpr Child kLinear{.captionId = 4457,
                        .caption = "Linear Motor Setup",
                        .image = 65,
                        .monitor = false,
                        .page = PageKind::Linear,
                        .node = &feedback_node::MakeNode};
constexpr Child kRotary{.captionId = 4471,
                        .caption = "3rd Party Rotary Motor Setup",
                        .image = 84,
                        .monitor = false,
                        .page = PageKind::Rotary,
                        .node = &feedback_node::MakeNode};
constexpr Child kServiceInfo{
    .captionId = 4463, .caption = "ServiceInfo", .image = 40, .monitor = false, .page = PageKind::ServiceInfo};
// An Ostrel axis's folder gets its folder node; the others their page node.
constexpr Child kControlPanel{.captionId = 4464,
                              .caption = "Control Panel",
                              .image = 41,
                              .monitor = false,
                              .page = PageKind::ControlPanel,
                              .node = &motion::MakeFolderNode};
constexpr Child kGroup{.captionId = 4675,
                      .caption = "Group",
                      .image = 52,
                      .monitor = false,
                      .page = PageKind::GroupMode,
                      .node = &group_mode::MakeFolderNode};
constexpr Child kOstrelEcatObjects{.captionId = 4682,
                                   .caption = "ECAT Objects",
                                   .image = 68,
                                   .monitor = false,
                                   .page = PageKind::EcatObjects,
                                   .node = &TzPdoFolderNodeMgr::Make<OstrelPDOMapModeNodeMgr>};
constexpr Child kQuenEcatObjects{.captionId = 4682,
                                 .caption = "ECAT Objects",
                                 .image = 68,
                                 .monitor = false,
                                 .page = PageKind::EcatObjects,
                                 .node = &TzPdoFolderNodeMgr::Make<QuenPDOMapModeNodeMgr>};
constexpr Child kQuenEcatOpMode{.captionId = 4691,
                                .caption = "ECAT OP Mode",
                                .image = 2,
                                .monitor = false,
                                .page = PageKind::OperationMode,
                                .node = &TzPdoFolderNodeMgr::Make<QuenOperationModeNodeMgr>};
constexpr Child kOstrelEcatOpMode{.captionId = 4691,
                                  .caption = "ECAT OP Mode",
                                  .image = 2,
                                  .monitor = false,
                                  .page = PageKind::OperationMode,
                                  .node = &TzPdoFolderNodeMgr::Make<OstrelOperationModeNodeMgr>};

constexpr Child kOstrelChildren[] = {
    kTravexPage, kHoming, kMotor, kTuning, kTuningless, kResonant, kVibration, kBodePlot, kEncoder, kDigIn, kDigOut,
    kAnalogOut, kMonitor, kScope, kFaults, kBlackbox, kServiceInfo, kControlPanel, kGroup, kOstrelEcatObjects,
    kOstrelEcatOpMode,
};
constexpr Child kQuenChildren[] = {
    kHoming, kMotor, kTuning, kTuningless, kResonant, kVibration, kBodePlot, kEncoder, kDigIn, kDigOut, kAnalogOut,
    kMonitor, kScope, kFaults, kBlackbox, kLinear, kRotary, kServiceInfo, kControlPanel, kGroup, kQuenEcatObjects,
    kQuenEcatOpMode,
};
constexpr Child kTravexChildren[] = {
    kTravexPage, kMotor,        kTuning,  kResonant, kVibration, kEncoder, kDigIn,
    kDigOut,     kMonitor,      kScope,   kFaults,   kServiceInfo, kControlPanel, kGroup,
};

// ---- property groups ------------------------------------------------------------------

constexpr Row kTopRows[] = {{"AC Line Loss Check"}, P("Motor Model", PageKind::Motor), {"Command Polarity"},
                            {"Displayed Units"}, {"Operation Modes (Main/Override)"}, {"Initial Current Bias"}};
constexpr Row kVelocityLimits[] = {{.name = "Velocity Limit Mode", .id = -1}, {"Manual Velocity Limit"}};
// Quen's "Velocity Limit Mode" is a composite of parameter 217 with a field of that name.
// The drive's own attributes of those names, in order.
template <std::size_t N>
constexpr std::array<Row, N> DriveRows(const char* const (&names)[N])
{
    std::array<Row, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i].name = names[i];
    return rows;
}
constexpr auto kAccelerationLimits = DriveRows(AccelerationLimits::kGroupRows);
constexpr Row kCommunications[] = {{"Drive Address"}, {"Alias ID"}, {"Alias ID at EEPROM"}};
constexpr Row kCurrentLimits[] = {{"Positive Internal Current Limit"}, {"Negative Internal Current Limit"},
                                  {"Positive External Current Limit"}, {"Negative External Current Limit"},
                                  {"Power Sag Warning Enable"}, {"Power Sag Current Limit"},
                                  {"Power Sag Current Limit Release Time"}};
constexpr Row kSpeedFunctions[] = {{"Velocity Window"}, {"Up to Velocity"}};
constexpr Row kPositionFunctions[] = {{"In Position Size"}, {"Near Position Size"}};
constexpr Row kEncoderUnits[] = {{"Position Scaling Label"}, {"Position Scaling Data"}, {"Velocity Scaling Label"},
                                 {"Velocity Scaling Data"}, {"Acceleration Scaling Label"},
                                 {"Acceleration Scaling Data"}};
constexpr Row kStopping[] = {{"Overtravel Stop Method"}, {"Maximum Stopping Current"}, {"Fault and Disable Braking"},
                             {"Brake Inactive Delay"}, {"Disable Delay"}, {"Brake Active Delay"},
                             {"Braking Application Velocity"}};
constexpr Row kAuxiliary1[] = {{"Emergency Stop Input"}, {"STO Circuit Verification Mode"}};
constexpr Row kFrontPanel[] = {{"Display Monitor Variable after Power Cycle"}, {"Monitor Variable"}};
constexpr Row kRmsCurrent[] = {{"Current Feedback Squared Integrator Interval"}, {"RMS Current Feedback Threshold 1"},
                               {"RMS Current Feedback Threshold 2"}};
constexpr Row kShunt[] = {{"Shunt Resistor Connection"}, {"External Shunt Resistance"},
                          {"External Shunt Resistor Power Rate"}};
constexpr Row kAbnormalMoving[] = {
    P("Freezing Deceleration", PageKind::Resonant),
    P("Freezing Detect Velocity", PageKind::Resonant),
    P("Freezing Stop Detect Velocity", PageKind::Resonant),
    P("OHT Abnormal Moving Protection Velocity", PageKind::Resonant),
    P("Freezing Velocity Error", PageKind::Tuningless),
    P("Freezing Operation Holding Time", PageKind::Tuningless),
    P("Freezing Stop Holding Time", PageKind::Tuningless),
    P("Position Command Abnormal Protection", PageKind::Tuningless),
    P("Freezing Stop Mode", PageKind::Resonant),
    P("Freezing Maximum Stopping Current", PageKind::Resonant),
};
constexpr Row kCollision[] = {{"Collision Detection Enable"}, {"Collision Detection Zone Setting"},
                              {"Collision Detection Current Positive Level"},
                              {"Collision Detection Current Negative Level"}, {"Collision Detection Holding Time"},
                              {"Collision Detection Speed Level"}};

#define GROUPS_BEFORE_AUXILIARY                                                                               \
    RowGroup{40207, "Velocity Limits", kVelocityLimits}, RowGroup{40210, "Acceleration Limits", kAccelerationLimits}
constexpr RowGroup kOstrelGroups[] = {
    GROUPS_BEFORE_AUXILIARY,
    {0, "Communications", kCommunications},
    {40224, "Current Limits", kCurrentLimits},
    {40232, "Speed Functions", kSpeedFunctions},
    {40236, "Position Functions", kPositionFunctions},
    {40239, "Motor Encoder Units", kEncoderUnits},
    {40246, "Stopping Functions", kStopping},
    {40254, "Auxiliary Function Selection 1", kAuxiliary1},
    {40257, "Front Panel Variable Monitor Display Configuration", kFrontPanel},
    {40261, "RMS Current Feedback Monitor Configuration", kRmsCurrent},
    {40265, "Shunt Resistor", kShunt},
};
constexpr RowGroup kQuenGroups[] = {
    GROUPS_BEFORE_AUXILIARY,
    {0, "Communications", kCommunications},
    {40224, "Current Limits", kCurrentLimits},
    {40232, "Speed Functions", kSpeedFunctions},
    {40236, "Position Functions", kPositionFunctions},
    {40239, "Motor Encoder Units", kEncoderUnits},
    {40246, "Stopping Functions", kStopping},
    {40254, "Auxiliary Function Selection 1", kAuxiliary1},
    {40257, "Front Panel Variable Monitor Display Configuration", kFrontPanel},
    {40261, "RMS Current Feedback Monitor Configuration", kRmsCurrent},
    {40265, "Shunt Resistor", kShunt},
    {61792, "Abnormal Moving Protect Function", kAbnormalMoving},
};
constexpr RowGroup kTravexGroups[] = {
    GROUPS_BEFORE_AUXILIARY,
    {0, "Communications", std::span<const Row>(kCommunications).first(2)},
    {40224, "Current Limits", kCurrentLimits},
    {40232, "Speed Functions", kSpeedFunctions},
    {40236, "Position Functions", kPositionFunctions},
    {40239, "Motor Encoder Units", kEncoderUnits},
    {40246, "Stopping Functions", kStopping},
    {40254, "Auxiliary Function Selection 1", std::span<const Row>(kAuxiliary1).first(1)},
    {40257, "Front Panel Variable Monitor Display Configuration", kFrontPanel},
    {40261, "RMS Current Feedback Monitor Configuration", kRmsCurrent},
};
#undef GROUPS_BEFORE_AUXILIARY

constexpr Row kStatusRows[] = {{"Current Operating Mode"},  {"Within Velocity/Position Window"},
                               {"Rotation Detection"},      {"Fault/Warning"},
                               {"Current Limit - Positive"}, {"Current Limit - Negative"}};

// ---- monitor tree ---------------------------------------------------------------------

constexpr Row kPositionSignals[] = {
    P("Motor Feedback Position", PageKind::Tuning), P("Master Position", PageKind::Tuning),
    P("Follower Position", PageKind::Tuning),       P("Position Error", PageKind::Tuning),
    {"Current Limit - Negative"},               {"Current Limit - Positive"},
    {"Absolute Position Valid"},                {"Within Near-Position Window"},
    {"Position Command Count Frequency"},
};
constexpr Row kVelocitySignals[] = {
    P("Velocity Command", PageKind::Tuning), P("Velocity Feedback", PageKind::Tuning), P("Velocity Error", PageKind::Tuning),
    {"Within Velocity/Position Window"}, {"Rotation Detection"},                {"Velocity Limited"},
    {"Integrator Inhibit"},
};
constexpr Row kEncoderSignals[] = {P("Hall State:S1", PageKind::Encoder), P("Hall State:S2", PageKind::Encoder),
                                   P("Hall State:S3", PageKind::Encoder)};
constexpr Row kPowerStatus[] = {{"Shunt Power Limit Ratio"}, {"Instantaneous Shunt Power"},
                                {"Motor Power Limit Ratio"}, {"Drive Power Limit Ratio"}};
constexpr Row kTouchProbe[] = {
    {.name = "Touch Probe Function", .id = kTouchProbeMonitor}, {"Touch Probe Status"},
    {"Touch Probe Position 1 Positive Value"}, {"Touch Probe Position 1 Negative Value"},
    {"Touch Probe Position 2 Positive Value"}, {"Touch Probe Position 2 Negative Value"},
    {"Touch Probe 1 Positive Edge Counter"},   {"Touch Probe 1 Negative Edge Counter"},
    {"Touch Probe 2 Positive Edge Counter"},   {"Touch Probe 2 Negative Edge Counter"},
};
constexpr Row kEcatHoming[] = {P("ECAT Homing Status", PageKind::Homing), P("ECAT Homing Error", PageKind::Homing)};
constexpr Row kSystem[] = {{"Power Accumulated Time"}, {"Motion Build Date"}, {"EtherCAT Build Date"}};
constexpr Row kLinearConverter[] = {
    P("ABSS Data", PageKind::Linear),        P("ABSA Data", PageKind::Linear),
    P("Hall Value", PageKind::Linear),       P("Converter FPGA Ver.", PageKind::Linear),
    P("Convert Alarm", PageKind::Linear),    P("CSE(Phase Alarm)", PageKind::Linear),
    P("ZE(Resolution Alarm)", PageKind::Linear), P("CE(Pulse Alarm)", PageKind::Linear),
};
// The values of the first PDO map of the EtherCAT objects folder.
constexpr const char* kPpMode[] = {
    "PP Cmd Position", "PP Cmd Velocity", "PP Cmd Accel", "PP Cmd Decel", "PP Cmd Jerk", "PP Actual Position",
    "PP Actual Velocity", "PP Actual Acc/Dec", "PP Actual Jerk", "PP Feedback Position", "PP Feedback Velocity",
    "PP Position Offset", "MO Target Position", "MO Target Velocity", "MO Feedback Position",
    "MO Feedback Velocity", "MO Feedback Torque", "MO Ether CMDOffset", "MO Origin Offset", "PP Control Word",
    "PP Status Word", "PP New Set Point", "PP Set Acknowledged", "PP Target Reached", "PP Halt Enabled",
    "PP Buffer Empty", "PP Monitor A", "PP Monitor B", "PP Monitor C",
};

std::string Text(int id, const char* english)
{
    const std::string text = id ? TzAppStrings::Load(id) : std::string();
    return text.empty() ? english : text;
}

// What the linear families' analog root nodes differ in.
struct NodeValues {
    const char* word;
    unsigned menu;
    unsigned help;
    unsigned propsHelp;
    unsigned panel;
    unsigned factoryReset;
    unsigned save;
    int driveClass;
    bool enabledDropTest;
};

// The analog root node's values of a linear family.
VexaANodeMgr::Family NodeFamily(const NodeValues& values)
{
    VexaANodeMgr::Family family{};
    family.word = values.word;
    family.menu = values.menu;
    family.helpTopic = values.help;
    family.propsHelpTopic = values.propsHelp;
    family.velocityPanelCommand = values.panel;
    family.factoryResetCommand = values.factoryReset;
    family.saveCommand = values.save;
    family.velocityPanelHelp = 2161;
    family.reportHelp = 2175;
    family.dropClasses = {values.driveClass, -119};
    family.pasteClass = values.driveClass;
    family.enabledDropTest = values.enabledDropTest;
    family.engTextsFromTable = true;
    return family;
}

} // namespace

const LinearNodeMgr::Family& LinearNodeMgr::Ostrel()
{
    static const VexaANodeMgr::Family node = NodeFamily({.word = "Ostrel", .menu = 514, .help = 2110,
                                                         .propsHelp = 2150, .panel = 42550, .factoryReset = 42551,
                                                         .save = 42552, .driveClass = -1200,
                                                         .enabledDropTest = false});
    static const Family family{.node = node,
                               .children = kOstrelChildren,
                               .propertyGroups = kOstrelGroups,
                               .operatingModeFirst = false,
                               .replaceOnDrop = true,
                               .closesTuningWindows = true,
                               .quen = false,
                               .travex = false};
    return family;
}

const LinearNodeMgr::Family& LinearNodeMgr::Quen()
{
    static const VexaANodeMgr::Family node = NodeFamily({.word = "Quen", .menu = 46000, .help = 1800,
                                                         .propsHelp = 1850, .panel = 46036, .factoryReset = 46035,
                                                         .save = 46031, .driveClass = -1000,
                                                         .enabledDropTest = false});
    static const Family family{.node = node,
                               .children = kQuenChildren,
                               .propertyGroups = kQuenGroups,
                               .operatingModeFirst = false,
                               .replaceOnDrop = true,
                               .closesTuningWindows = true,
                               .quen = true,
                               .travex = false};
    return family;
}

const LinearNodeMgr::Family& LinearNodeMgr::Travex()
{
    // The Travex node's properties help is a topic of its own.
    static const VexaANodeMgr::Family node = NodeFamily({.word = "Travex", .menu = 61674, .help = 2033,
                                                         .propsHelp = 2073, .panel = 61709, .factoryReset = 61708,
                                                         .save = 61704, .driveClass = -797,
                                                         .enabledDropTest = true});
    static const Family family{.node = node,
                               .children = kTravexChildren,
                               .propertyGroups = kTravexGroups,
                               .operatingModeFirst = true,
                               .replaceOnDrop = false,
                               .closesTuningWindows = false,
                               .quen = false,
                               .travex = true};
    return family;
}

LinearNodeMgr::LinearNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree, const Family& family)
    : VexaANodeMgr(drive, item, tree, family.node), m_linear(family), m_drive(dynamic_cast<VexaNetworkDrive*>(drive))
{
}

TzAttribute* LinearNodeMgr::DriveAttribute(const std::string& name) const
{
    return m_drive ? m_drive->Find(name) : nullptr;
}

TzAttribute* LinearNodeMgr::Find(const Row& row) const
{
    if (!m_drive)
        return nullptr;
    if (row.onPage)
        return FindAttributeIn(m_drive->GetPage(row.page), row.name);
    if (row.id)
        if (TzAttribute* attribute = m_drive->Parameters().Find(row.name, row.id))
            return attribute;
    return m_drive->Find(row.name);
}

void LinearNodeMgr::SetupNode()
{
    if (m_drive)
        m_drive->Attr(m_drive->Family().firmwareName).Refresh(false);
    VexaANodeMgr::SetupNode();
}

void LinearNodeMgr::BuildChildren()
{
    if (!m_drive)
        return;
    for (const Child& child : m_linear.children) {
        TzObject* page = child.monitor ? m_drive->GetMonitor() : m_drive->GetPage(child.page);
        if (!page)
            continue;
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(Text(child.captionId, child.caption))});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, child.image);
        TzNodeMgr* manager = child.monitor ? static_cast<TzNodeMgr*>(new TzMonitorNodeMgr(page, item, GetTree()))
                             : child.node  ? child.node(page, item, GetTree())
                                           : nullptr;
        if (!manager)
            manager = tuning::MakeNode(page, item, GetTree());
        if (!manager)
            manager = digital_io::MakeNode(page, item, GetTree());
        if (!manager)
            manager = analog_out::MakeNode(page, item, GetTree());
        if (!manager)
            manager = vexa_scope::MakeNode(page, item, GetTree());
        if (!manager)
            manager = service_node::MakeNode(page, item, GetTree());
        if (!manager)
            manager = new TzPageNodeMgr(item, page, GetTree());
        TzWorkspaceView::SetNodeMgr(item, manager);
        manager->SetupNode();
        // The Quen node keeps the count of the parameters under its Group node.
        if (auto* folder = dynamic_cast<group_mode::FolderNodeMgr*>(manager))
            m_groupCount = folder->TotalProperties();
    }
}

void LinearNodeMgr::AddGroup(TzPropertyGroup& parent, int nameId, const char* name, std::span<const Row> rows,
                             bool collapsed) const
{
    auto* group = new TzPropertyGroup;
    group->SetName(Text(nameId, name));
    group->SetCollapsed(collapsed);
    for (const Row& row : rows)
        if (TzAttribute* attribute = Find(row))
            group->AddProperty(attribute);
    parent.AddGroup(group);
}

void LinearNodeMgr::BuildProperties()
{
    TzPropertyGroup* properties = GetProperties();
    if (!m_drive)
        return;
    properties->AddProperty(m_drive->GetName());
    for (const Row& row : kTopRows)
        if (TzAttribute* attribute = Find(row))
            properties->AddProperty(attribute);
    for (const RowGroup& group : m_linear.propertyGroups)
        AddGroup(*properties, group.nameId, group.name, group.rows, true);
    // Decided when the node is built: a later change of the flag shows when it is built again.
    if (m_linear.quen && m_drive->IsOsSpecialFW_NZYN_CollisionDetection())
        AddGroup(*properties, 0, "Collision Detection Function", kCollision, true);
    for (const Row& row : std::span<const Row>(kStatusRows).subspan(m_linear.operatingModeFirst ? 0 : 1))
        if (TzAttribute* attribute = Find(row))
            GetStatuses()->AddProperty(attribute);
}

void LinearNodeMgr::BuildMonitorTree(TzPropertyGroup& root)
{
    if (!m_drive)
        return;
    std::vector<Row> status = {{"Bus Voltage"},        {"Drive Enabled"},
                               {"Commutation Angle"},  {"Mechanical Angle"},
                               {"Absolute Rotations"}, {"Absolute Single Turn"},
                               {"Fault/Warning"},      P("Firmware Version", PageKind::ServiceInfo),
                               P("Motor Utilization", PageKind::Motor)};
    if (m_linear.operatingModeFirst)
        status.push_back({"Current Operating Mode"});
    status.push_back({"Drive Utilization"});
    status.push_back({"Brake Control"});
    AddGroup(root, 40340, "Drive Status", status, false);
    AddGroup(root, 40353, "Position Signals", kPositionSignals, false);
    AddGroup(root, 40363, "Velocity Signals", kVelocitySignals, false);

    std::vector<Row> current = {P("Current Command", PageKind::Tuning), P("Current Feedback", PageKind::Tuning),
                                P("U Phase Current", PageKind::Tuning), P("V Phase Current", PageKind::Tuning),
                                P("W Phase Current", PageKind::Tuning), {"Absolute Maximum Current Command"},
                                {"Current Limited"},
                                {.name = "Current Limit - Negative", .id = kStatusBits},
                                {.name = "Current Limit - Positive", .id = kStatusBits},
                                {"Current Feedback(RMS)"}, {"Maximum Current Feedback(RMS)"},
                                {"Resonance Estimation Frequency(ANF)"}};
    if (!m_linear.travex)
        current.push_back(P("Angle Search Current Command(Hall Sensorless)", PageKind::Tuning));
    AddGroup(root, 40372, "Current Signals", current, false);
    AddGroup(root, 40386, "Encoder Signals", kEncoderSignals, false);

    std::vector<Row> inputs;
    std::vector<std::string> names;
    const int inputCount = m_linear.travex ? 10 : 5;
    names.reserve(static_cast<std::size_t>(inputCount) + 1);
    for (int i = 1; i <= inputCount; ++i)
        names.push_back("Input " + std::to_string(i) + " State");
    names.push_back("Output 1 State");
    for (int i = 0; i < inputCount; ++i)
        inputs.push_back(P(names[static_cast<std::size_t>(i)].c_str(), PageKind::DigIn));
    AddGroup(root, 40390, "Digital Inputs", inputs, false);
    const Row output[] = {P(names.back().c_str(), PageKind::DigOut)};
    AddGroup(root, 40391, "Digital Outputs", output, false);
    AddGroup(root, 40392, "Power Status", std::span<const Row>(kPowerStatus).first(m_linear.travex ? 2 : 4), false);

    auto* faults = new TzPropertyGroup;
    faults->SetName(Text(4456, "Faults"));
    if (TzObject* page = m_drive->GetPage(PageKind::Faults))
        for (TzAttribute* attribute : page->GetStatus())
            faults->AddProperty(attribute);
    root.AddGroup(faults);

    AddGroup(root, 4388, "Touch Probe", kTouchProbe, false);
    if (!m_linear.travex)
        AddGroup(root, 4468, "ECAT Homing", kEcatHoming, false);
    AddGroup(root, 40398, "System", std::span<const Row>(kSystem).first(m_linear.travex ? 3 : 2), false);
    if (m_linear.quen)
        AddGroup(root, 0, "Linear Converter", kLinearConverter, false);
    if (!m_linear.travex) {
        // The first PDO map page of the EtherCAT objects folder holds these values.
        TzObject* folder = m_drive->GetPage(PageKind::EcatObjects);
        TzObject* map = folder && !folder->GetChildren().empty() ? folder->GetChildren().front() : nullptr;
        auto* pp = new TzPropertyGroup;
        pp->SetName("PP Mode");
        for (const char* name : kPpMode)
            if (TzAttribute* attribute = FindAttributeIn(map, name))
                pp->AddProperty(attribute);
        root.AddGroup(pp);
    }
    // The linear motor module page's monitors (the Quen page's are on its own node only).
    if (TzObject* module = m_linear.quen ? nullptr : m_drive->GetPage(PageKind::Travex)) {
        auto* travex = new TzPropertyGroup;
        travex->SetName("Travex");
        travex->SetCollapsed(false);
        for (TzAttribute* attribute : module->GetStatus())
            travex->AddProperty(attribute);
        root.AddGroup(travex);
    }
}

void LinearNodeMgr::DragCopy(TzTreeItem* dragged)
{
    if (!m_linear.replaceOnDrop) {
        VexaANodeMgr::DragCopy(dragged);
        return;
    }
    // A drive's configuration is replaced with the application's Replace commands.
    TzMsgBox().Show("Please use \"Replace\"");
}

void LinearNodeMgr::CloseTuningWindows()
{
    if (m_linear.closesTuningWindows)
        VexaANodeMgr::CloseTuningWindows();
}

void LinearNodeMgr::AppendDiffReport(std::string& text)
{
    if (!m_linear.quen)
        return;
    if (m_groupCount > kGroupReportThreshold)
        TzProgress::Instance()->Show(
            "Updating Group Mode Configuration...", static_cast<double>(m_groupCount), true);
    for (int i = 0; i < GetNode()->childCount(); ++i) {
        TzNodeMgr* child = TzWorkspaceView::NodeMgrOf(GetNode()->child(i));
        if (child && child->GetObject() && child->GetObject()->GetClass() == kGroupModeQuen) {
            child->DoReport(text);
            return;
        }
    }
}

bool LinearNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    // The linear drives have no setup wizard: the entry is greyed and does nothing.
    case kSetupWizard:
        if (ui)
            ui->Enable(false);
        return true;
    // Shown off and greyed on this node.
    case kEnableDrive:
    case kDisableAll:
        if (!ui)
            break;
        ui->Grey();
        return true;
    default:
        break;
    }
    return VexaANodeMgr::OnCmdMsg(commandId, ui);
}
