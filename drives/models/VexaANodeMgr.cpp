/*
 * Presents one drive of the analog line in the workspace tree: its child nodes, property and
 * status lists, monitor tree, commands and windows. A Family record carries what differs between
 * the four variants. Set-up makes the children and then the property groups; both reach the model
 * through Page and Attr, and an attribute the drive lacks comes back null and leaves no row.
 * Commands arrive through OnCmdMsg from menus or DoCommand2 from buttons, and the jog commands of
 * both meet in SendJogCommand, which sends the shared m_nJogState.
 */
#include "drives/models/VexaANodeMgr.h"

#include "app/factory/Drive.h"
#include "app/factory/DriveCommand.h"
#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/services/TzOffLineCopy.h"
#include "app/services/TzTuningWindowHost.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzMonitor.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/motor/SerialMotorNodeMgr.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "app/views/TzReportView.h"
#include "drives/io/VexaAAnalogOut.h"
#include "drives/io/DigitalIONodes.h"
#include "drives/io/VexaADigIn.h"
#include "drives/io/VexaADigOut.h"
#include "drives/models/AccelerationLimits.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/TzBootModeNodes.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/DriveRules.h"
#include "drives/models/TzPageNodeMgr.h"
#include "drives/params/VexaABOperMode.h"
#include "drives/params/VexaADOperMode.h"
#include "drives/motion/VexaAControlPanel.h"
#include "drives/motor/VexaAEncoder.h"
#include "drives/motor/VexaAFullyClosed.h"
#include "drives/motor/VexaALinear.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/params/GroupModeNodes.h"
#include "drives/params/VexaAGroupMode.h"
#include "drives/params/VexaAOperMode.h"
#include "drives/params/VexaTOperMode.h"
#include "drives/params/VexaABWizard.h"
#include "drives/params/VexaADWizard.h"
#include "drives/params/VexaAWizard.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "drives/service/VexaAFaults.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/service/VexaServiceInfoNodeMgr.h"
#include "drives/tuning/VexaABodePlot.h"
#include "drives/tuning/VexaAResonant.h"
#include "drives/tuning/TzBodePlotPage.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzTuningNodes.h"
#include "drives/tuning/VexaATuning.h"
#include "drives/tuning/VexaATuningless.h"
#include "drives/tuning/VexaAVibration.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCleanup.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzBoolEditRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "platform/Pause.h"

#include <QFileDialog>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <span>

namespace {

// Stands for the drive itself where a page class id is expected: Page returns the drive for it,
// and a child entry with this id becomes the Monitor node.
constexpr int kDrive = 0;
constexpr int kAnalogPage = -597;
// The sixteenth pages of the other analog families.
constexpr int kRotaryPageAB = -799;
constexpr int kFullyClosedPageAD = -1199;
constexpr int kRotaryPageT = -653;
// The second button, No, is the default, so pressing Enter on the question doesn't reset the
// drive.
constexpr unsigned kFactoryResetStyle = platform::MsgType::kYesNo | platform::MsgType::kIconQuestion |
                                        platform::MsgType::kDefButton2;

// The nineteen pages of a VexaA drive node, in tree order; entry 16 is the family's own.
const VexaANodeMgr::Child kChildren[] = {
    {4439, "Mode Configuration", 2, VexaAOperMode::kClassId, 0},
    {4445, "Motor", 35, TzMotorValues::kClassId, 0},
    {4446, "Tuning", 7, VexaATuning::kClassId, 0},
    {4447, "Tuningless", 66, VexaATuningless::kClassId, 276},
    {4448, "Resonant Suppression", 63, VexaAResonant::kClassId, 0},
    {40717, "Vibration Suppression", 67, VexaAVibration::kClassId, 276},
    {40735, "Bode Plot", 64, VexaABodePlot::kClassId, 259},
    {4451, "Encoders", 11, VexaAEncoder::kClassId, 0},
    {40390, "Digital Inputs", 3, VexaADigIn::kClassId, 0},
    {40391, "Digital Outputs", 4, VexaADigOut::kClassId, 0},
    {4470, "Analog Outputs", 6, VexaAAnalogOut::kClassId, 0},
    {4454, "Monitor", 36, kDrive, 0},
    {4455, "Oscilloscope", 37, VexaAScope::kClassId, 0},
    {4456, "Faults", 38, VexaAFaults::kClassId, 0},
    {4457, "Linear Motor Setup", 65, VexaALinear::kClassId, 276},
    {0, nullptr, 0, 0, 0},  // the family's sixteenth child
    {4463, "ServiceInfo", 40, VexaAServiceInfo::kClassId, 0},
    {4464, "Control Panel", 41, VexaAControlPanel::kClassId, 0},
    {4675, "Group", 52, VexaAGroupMode::kClassId, 0},
};

using Entry = VexaANodeMgr::Entry;
using Group = VexaANodeMgr::Group;

// The drive's own attributes of those names, in order.
std::vector<Entry> DriveEntries(std::span<const char* const> names)
{
    std::vector<Entry> entries;
    for (const char* name : names)
        entries.push_back({name});
    return entries;
}

// Rows are matched to attributes by comparing the whole name, so a text here must equal the
// attribute's own name character for character, including the blank that ends "Modbus Run Function
// Control ". An entry may add a page class id and a first firmware version: {"STO Circuit
// Verification Mode", 0, 512} is an attribute of the drive itself that a gated family shows from
// version 512 on. The number that closes a group gates the whole group in the same way.
const std::vector<Group>& PropertyGroups()
{
    static const std::vector<Group> groups = {
        {40207, "Velocity Limits", {{"Velocity Limit Mode"}, {"Manual Velocity Limit"}}},
        {40210, "Acceleration Limits", DriveEntries(AccelerationLimits::kGroupRows)},
        {40217, "Modbus Communications",
         {{"Drive Address"}, {"Baud Rate"}, {"Frame Format"}, {"Modbus Enable"}, {"Modbus Run Function Control "},
          {"Modbus Input Function Control"}}},
        {40224, "Current Limits",
         {{"Positive Internal Current Limit"}, {"Negative Internal Current Limit"}, {"Positive External Current Limit"},
          {"Negative External Current Limit"}, {"Current Limit Band", VexaATuningless::kClassId},
          {"Power Sag Warning Enable"}, {"Power Sag Current Limit"}, {"Power Sag Current Limit Release Time"}}},
        {40232, "Speed Functions", {{"Velocity Window"}, {"Up to Velocity"}, {"Zero Clamp"}}},
        {40236, "Position Functions",
         {{"In Position Size"}, {"Near Position Size"}, {"In Position Hold Time", VexaATuning::kClassId},
          {"Position Error Monitoring Method", VexaATuningless::kClassId}}},
        {40239, "Motor Encoder Units",
         {{"Position Scaling Label"}, {"Position Scaling Data"}, {"Velocity Scaling Label"}, {"Velocity Scaling Data"},
          {"Acceleration Scaling Label"}, {"Acceleration Scaling Data"}}},
        {40246, "Stopping Functions",
         {{"Overtravel Stop Method"}, {"Maximum Stopping Current"}, {"Fault and Disable Braking"},
          {"Brake Inactive Delay"}, {"Disable Delay"}, {"Brake Active Delay"}, {"Braking Application Velocity"}}},
        {40254, "Auxiliary Function Selection 1", {{"Emergency Stop Input"}, {"STO Circuit Verification Mode", 0, 512}}},
        {40257, "Front Panel Variable Monitor Display Configuration",
         {{"Display Monitor Variable after Power Cycle"}, {"Monitor Variable"}}},
        {40261, "RMS Current Feedback Monitor Configuration",
         {{"Current Feedback Squared Integrator Interval"}, {"RMS Current Feedback Threshold 1"},
          {"RMS Current Feedback Threshold 2"}}},
        {40265, "Shunt Resistor",
         {{"Shunt Resistor Connection"}, {"External Shunt Resistance"}, {"External Shunt Resistor Power Rate"},
          {"Shunt Overload Fault Trip Level Offset"}},
         512},
    };
    return groups;
}

// The order matters: BuildProperties treats the first name apart, to put Motor Model between it
// and the rest.
const char* const kFirstProperties[] = {"AC Line Loss Check", "Command Polarity", "Displayed Units",
                                        "Operation Modes (Main/Override)", "Initial Current Bias"};
const char* const kStatusRows[] = {"Current Operating Mode", "Within Velocity/Position Window", "Rotation Detection",
                                   "Fault/Warning", "Current Limit - Positive", "Current Limit - Negative"};

template <class... Page>
bool Is(TzObject* object)
{
    return ((dynamic_cast<Page*>(object) != nullptr) || ...);
}

// The digital pages of every analog variant are the assignment engine's of that kind.
template <digital_io::Kind K>
bool IsDigital(TzObject* object)
{
    // The kind is compared because inputs and outputs share the class TzDigitalIOPage, so the cast
    // alone can't tell one page from the other.
    auto* page = dynamic_cast<TzDigitalIOPage*>(object);
    return page && page->Record().kind == K;
}

// Every variant's linear set-up object is the drive's linear page, whatever its class.
bool IsLinearPage(TzObject* object)
{
    // The object is tested through its parent: the parent names its linear page, and the object
    // must be that one. No knowledge of the variant's class is needed.
    return object && setup_object::LinearPageOf(object->GetParent()) == object;
}

// Joins the VexaA class id of a page with a test that also recognises the same page of another
// variant, whose class id differs.
struct PageKind {
    int classId;
    bool (*is)(TzObject*);
};
// Lets the code below ask for a page under its VexaA id whichever variant it is showing. A page
// without a row here, such as the family's sixteenth child, is found by its exact class id alone.
const PageKind kPageKinds[] = {
    {VexaAOperMode::kClassId, &Is<VexaAOperMode>},       {TzMotorValues::kClassId, &Is<TzMotorValues>},
    {VexaATuning::kClassId, &Is<VexaATuning, TzGainTuning>},           {VexaATuningless::kClassId, &Is<VexaATuningless, TzTuningless>},
    {VexaAResonant::kClassId, &Is<VexaAResonant, TzResonant>},       {VexaAVibration::kClassId, &Is<VexaAVibration, TzVibration>},
    {VexaABodePlot::kClassId, &Is<VexaABodePlot, TzBodePlotPage>},       {VexaAEncoder::kClassId, &Is<TzEncoderPage>},
    {VexaADigIn::kClassId, &IsDigital<digital_io::Kind::Inputs>},
    {VexaADigOut::kClassId, &IsDigital<digital_io::Kind::Outputs>},
    {VexaAAnalogOut::kClassId, &Is<analog_out::Page>},     {VexaAScope::kClassId, &Is<VexaAScope>},
    {VexaAFaults::kClassId, &Is<VexaAFaults>},           {VexaALinear::kClassId, &IsLinearPage},
    {VexaAServiceInfo::kClassId, &Is<VexaAServiceInfo>}, {VexaAControlPanel::kClassId, &Is<motion::ControlPanelFolder>},
    {VexaAGroupMode::kClassId, &Is<group_mode::Folder>},
};

// Takes the caption from the string table and falls back to the English text when the table gives
// nothing. The fallback must not be null, because it is turned into a std::string.
std::string Text(int id, const char* english)
{
    const std::string text = TzAppStrings::Load(id);
    return text.empty() ? english : text;
}

// The attribute of that name (and id, unless -2) in an object's lists.
TzAttribute* FindIn(TzObject* object, const std::string& name, int id = -2)
{
    if (!object)
        return nullptr;
    // Properties are searched first, then status, then miscellaneous attributes. The first match
    // wins, so a name present in two lists gives the one in the earlier list.
    for (auto* list : {&object->GetProperties(), &object->GetStatus(), &object->GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute && attribute->GetName() == name && (id == -2 || attribute->GetAttribute() == id))
                return attribute;
    // The monitors a tuning page keeps outside its lists (the monitor tree shows them).
    if (auto* tuning = dynamic_cast<TzGainTuningBase*>(object))
        return tuning->Find(name);
    return nullptr;
}

} // namespace

// Each family record is a static inside its function: built on first use and alive until the
// program ends, so a node can refer to it. The entries are positional, so a member inserted in the
// middle of Family shifts the meaning of the entries in all four records. The Fully Closed System
// child carries version 522, so with gating on it is missing at 521 and present at 522.
const VexaANodeMgr::Family& VexaANodeMgr::VexaA()
{
    static const Family family = {
        "VexaA", 370, 1300, 1350, 42535, 42534, 42530, 1370, 1391, 1392, {-600, -119}, -600, true,
        {4460, "Fully Closed System", 81, VexaAFullyClosed::kClassId, 522},
        true, true, false, true, false, false,
        Family::Linear::Gated, false, false, false,
        &mode_config::MakeNode<VexaAOperModeNodeMgr>,
        &setup_wizard::Run<VexaAWizard>,
    };
    return family;
}

// The sixteenth child is a rotary motor page here instead of the fully closed one, and its version
// 0 means it is shown whatever the firmware.
const VexaANodeMgr::Family& VexaANodeMgr::VexaAB()
{
    static const Family family = {
        "VexaAB", 500, 1600, 1650, 42805, 42804, 42800, 1670, 1691, 1692, {-900, -119}, -900, false,
        {4471, "3rd Party Rotary Motor Setup", 84, kRotaryPageAB, 0},
        true, false, false, true, false, false,
        Family::Linear::BiSS, true, true, false,
        &mode_config::MakeNode<VexaABOperModeNodeMgr>,
        &setup_wizard::Run<VexaABWizard>,
    };
    return family;
}

// Uses the same caption as VexaA's fully closed page but its own class id, and sets no version
// bound. Family::Linear::AqBBiSSFullyClosed makes BuildMonitorTree add the AqB, BiSS and fully
// closed groups without a version test.
const VexaANodeMgr::Family& VexaANodeMgr::VexaAD()
{
    static const Family family = {
        "VexaAD", 61500, 1882, 1916, 61534, 61533, 61529, 1936, 1950, 1951, {-1300, -119}, -1300, false,
        {4460, "Fully Closed System", 81, kFullyClosedPageAD, 0},
        false, false, false, true, false, false,
        Family::Linear::AqBBiSSFullyClosed, true, false, false,
        &mode_config::MakeNode<VexaADOperModeNodeMgr>,
        &setup_wizard::Run<VexaADWizard>,
    };
    return family;
}

// The record ends after the mode node: it names no wizard, and RunSetupWizard tests for that.
// OnCmdMsg recognises this family by the address of the record, so the function must keep
// returning the same object.
const VexaANodeMgr::Family& VexaANodeMgr::VexaT()
{
    static const Family family = {
        "VexaT", 450, 1500, 1550, 42706, 42705, 42701, 1570, 1591, 1592, {-700}, -700, false,
        {4471, "3rd Party Rotary Motor Setup", 84, kRotaryPageT, 0},
        false, false, true, false, true, true,
        Family::Linear::Converter, true, false, true,
        &mode_config::MakeNode<VexaTOperModeNodeMgr>,
    };
    return family;
}

VexaANodeMgr::VexaANodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : VexaANodeMgr(drive, item, tree, VexaA())
{
}

VexaANodeMgr::VexaANodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree, const Family& family)
    : TzNodeMgr(item, drive, tree), m_family(family), m_pDrive(drive)
{
}

VexaANodeMgr::~VexaANodeMgr() = default;

// Resolves a page in steps: first a direct child whose class id or kind matches, then, for the
// analog page, the ids used by the variants, and last a descendant with the exact id. The drive id
// returns the drive, and with no drive the answer is null before anything is searched. Callers
// must expect null for a page the variant doesn't have.
TzObject* VexaANodeMgr::Page(int classId) const
{
    if (!m_pDrive || classId == kDrive)
        return m_pDrive;
    // The other variants' pages derive from the VexaA pages under ids of their own.
    const auto kind = std::find_if(std::begin(kPageKinds), std::end(kPageKinds),
                                   [&](const PageKind& page) { return page.classId == classId; });
    for (TzObject* child : m_pDrive->GetChildren())
        if (child->GetClass() == classId || (kind != std::end(kPageKinds) && kind->is(child)))
            return child;
    if (classId == kAnalogPage)
        for (int id : {-597, -897, -1297, -697})
            if (TzObject* found = drive_rules::FindDescendant(m_pDrive, id))
                return found;
    return drive_rules::FindDescendant(m_pDrive, classId);
}

TzAttribute* VexaANodeMgr::DriveAttribute(const std::string& name) const
{
    if (auto* drive = dynamic_cast<VexaADrive*>(m_pDrive))
        return drive->Find(name);
    return FindIn(m_pDrive, name);
}

TzAttribute* VexaANodeMgr::DriveAttribute(const std::string& name, int id) const
{
    return FindIn(m_pDrive, name, id);
}

TzAttribute* VexaANodeMgr::Attr(const std::string& name, int pageClassId) const
{
    if (pageClassId == kDrive)
        return DriveAttribute(name);
    return FindIn(Page(pageClassId), name);
}

TzAttribute* VexaANodeMgr::Attr(const Entry& entry) const
{
    // Unlike Gate, this compares the version whatever firmwareGates says: an entry with from set
    // to 517 gives null at version 516 in every family.
    if (entry.from != 0 && FirmwareNumber() < entry.from)
        return nullptr;
    // The id -2 means that the name alone decides.
    if (entry.id == -2)
        return Attr(entry.name, entry.page);
    return entry.page == kDrive ? DriveAttribute(entry.name, entry.id) : FindIn(Page(entry.page), entry.name, entry.id);
}

TzObject* VexaANodeMgr::MonitorObject() const
{
    auto* drive = dynamic_cast<VexaADrive*>(m_pDrive);
    return drive ? drive->GetMonitor() : nullptr;
}

// The parent takes the new group even when no entry resolved, so a group without rows is possible.
// The returned reference lets the caller add more rows or subgroups.
TzPropertyGroup& VexaANodeMgr::AddMonitorGroup(TzPropertyGroup& parent, const std::string& name,
                                               std::initializer_list<Entry> entries)
{
    auto* sub = new TzPropertyGroup;
    sub->SetName(name);
    for (const Entry& entry : entries)
        if (TzAttribute* attribute = Attr(entry))
            sub->AddProperty(attribute);
    parent.AddGroup(sub);
    return *sub;
}

DriveCommand* VexaANodeMgr::Command(const std::string& mnemonic, const std::string& argument) const
{
    return jog::CommandOf(m_pDrive, mnemonic, argument);
}

TzAttribute* VexaANodeMgr::FindAttributeIn(TzObject* object, const std::string& name)
{
    return FindIn(object, name);
}

// Reads the version from the attribute named after the family, then from the VexaA one, and last
// from the version the drive object holds. The text is parsed as a floating number and cut to a
// whole one, so "526.0" gives 526.
std::uint32_t VexaANodeMgr::FirmwareNumber() const
{
    TzAttribute* firmware = Attr(std::string(m_family.word) + " Current Firmware Version");
    if (!firmware)
        firmware = Attr("VexaA Current Firmware Version");
    if (!firmware)
        return m_pDrive ? m_pDrive->GetVersion() : 0;
    try {
        return static_cast<std::uint32_t>(std::stod(firmware->GetInternalAsString()));
    } catch (const std::exception&) {
        // Text that is no number counts as version 0, so a gated family leaves out everything that
        // has a version bound.
        return 0;
    }
}

// A family without firmwareGates passes every bound, and a bound of 0 passes without the version
// being read. In a gated family a bound of 276 fails at version 275 and passes at 276.
bool VexaANodeMgr::Gate(std::uint32_t from) const
{
    return !m_family.firmwareGates || from == 0 || FirmwareNumber() >= from;
}

// ---- set-up ---------------------------------------------------------------------------

void VexaANodeMgr::SetupNode()
{
    SetLabelEdit(true);
    SetMenu(m_family.menu, 0);
    if (m_pDrive)
        SetViewTitle("%s", m_pDrive->GetName());
    SetIconID(19723);
    SetHelpTopic(m_family.helpTopic);
    SetPropsHelpTopic(m_family.propsHelpTopic);
    BuildChildren();
    BuildProperties();
    SetHasCommands(true);
    SetHasTooltips(true);
}

// Makes a tree item and a node manager for each page the firmware allows. The maker functions are
// asked one after another; a null answer passes the page on to the next, and TzPageNodeMgr takes
// whatever is left. A maker for a new kind of page therefore has to be asked before TzPageNodeMgr
// is created.
void VexaANodeMgr::BuildChildren()
{
    // A family may bring a whole child list of its own. Otherwise the shared list is copied and
    // index 15, the sixteenth entry, is swapped for child16; the placeholder there has a null
    // caption and must never reach Text.
    std::vector<Child> children;
    if (m_family.children)
        children = *m_family.children;
    else
        for (std::size_t i = 0; i < std::size(kChildren); ++i)
            children.push_back(i == 15 ? m_family.child16 : kChildren[i]);
    for (const Child& child : children) {
        if (!Gate(child.fromVersion))
            continue;
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(Text(child.captionId, child.caption))});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, child.image);
        TzNodeMgr* manager = nullptr;
        // The Monitor entry is handled first because Page would answer its id with the drive, not
        // with the monitor object. The cast relies on MakeParts having created that object as a
        // TzMonitor.
        if (child.pageClassId == kDrive) {
            manager = new TzMonitorNodeMgr(static_cast<TzMonitor*>(MonitorObject()), item, GetTree());
        } else if (m_family.modeNode && std::string_view(child.caption) == "Mode Configuration") {
            // The test above uses the English caption of the table, not the translated text, so it
            // holds in any language. Renaming that entry in kChildren would bypass the family's
            // mode node.
            manager = m_family.modeNode(Page(child.pageClassId), item, GetTree());
        } else if (TzNodeMgr* folder = group_mode::MakeFolderNode(Page(child.pageClassId), item, GetTree())) {
            manager = folder;
        } else if (TzNodeMgr* panels = motion::MakeFolderNode(Page(child.pageClassId), item, GetTree())) {
            manager = panels;
        } else {
            TzObject* page = Page(child.pageClassId);
            manager = feedback_node::MakeNode(page, item, GetTree());
            if (!manager)
                manager = serial_motor::MakeNode(page, item, GetTree());
            if (!manager)
                manager = tuning::MakeNode(page, item, GetTree());
            if (!manager)
                manager = vexa_scope::MakeNode(page, item, GetTree());
            if (!manager)
                manager = digital_io::MakeNode(page, item, GetTree());
            if (!manager)
                manager = analog_out::MakeNode(page, item, GetTree());
            if (!manager)
                manager = fault_node::MakeNode(page, item, GetTree());
            if (!manager)
                manager = service_node::MakeNode(page, item, GetTree());
            if (!manager)
                manager = new TzPageNodeMgr(item, page, GetTree());
        }
        // The manager is tied to its item before its own set-up runs, so a lookup of the item's
        // manager during SetupNode finds it.
        TzWorkspaceView::SetNodeMgr(item, manager);
        manager->SetupNode();
    }
}

// Builds the lists from a family's own page description instead of the shared tables. Rows keep
// the order of the description: drive name, single rows, then groups; the status rows go to a
// separate list. An attribute that Attr doesn't find leaves no row, but its group is added
// regardless.
void VexaANodeMgr::BuildFamilyProperties(const PropertyPage& page)
{
    TzPropertyGroup* properties = GetProperties();
    if (m_pDrive)
        properties->AddProperty(m_pDrive->GetName());
    const auto add = [&](TzPropertyGroup* group, const Entry& entry) {
        if (TzAttribute* attribute = Attr(entry))
            group->AddProperty(attribute);
    };
    for (const Entry& entry : page.first)
        add(properties, entry);
    for (const Group& group : page.groups) {
        if (!Gate(group.from))
            continue;
        auto* sub = new TzPropertyGroup;
        sub->SetName(Text(group.nameId, group.name));
        sub->SetCollapsed(true);
        for (const Entry& entry : group.entries)
            add(sub, entry);
        properties->AddGroup(sub);
    }
    for (const Entry& entry : page.status)
        add(GetStatuses(), entry);
}

void VexaANodeMgr::BuildProperties()
{
    // A family with a page description uses that alone; the tables and flags below serve the
    // families without one.
    if (m_family.page) {
        BuildFamilyProperties(*m_family.page);
        return;
    }
    TzPropertyGroup* properties = GetProperties();
    const auto add = [&](TzPropertyGroup* group, TzAttribute* attribute) {
        if (attribute)
            group->AddProperty(attribute);
    };
    add(properties, m_pDrive ? m_pDrive->GetName() : nullptr);
    add(properties, Attr(kFirstProperties[0]));
    add(properties, Attr("Motor Model", TzMotorValues::kClassId));
    // Starts at 1 because entry 0 was added above, ahead of Motor Model, which comes from the
    // Motor page rather than the drive.
    for (std::size_t i = 1; i < std::size(kFirstProperties); ++i)
        add(properties, Attr(kFirstProperties[i]));
    for (const Group& group : PropertyGroups()) {
        if (!Gate(group.from))
            continue;
        auto* sub = new TzPropertyGroup;
        sub->SetName(Text(group.nameId, group.name));
        sub->SetCollapsed(true);
        for (const Entry& entry : group.entries) {
            // A std::string is needed for the tests below: == on two char pointers would compare
            // addresses, not text.
            const std::string name = entry.name;
            if (!Gate(entry.from))
                continue;
            // From here on rows are dropped by flags of the family, not by firmware. The flags go
            // by name, so a row renamed in PropertyGroups must be renamed here as well, or its
            // flag stops hiding it.
            if (name == "Current Limit Band" && !m_family.currentLimitBand)
                continue;
            if ((name == "In Position Hold Time" || name == "Position Error Monitoring Method") &&
                !m_family.positionFunctionsOfPages)
                continue;
            if (name == "Shunt Overload Fault Trip Level Offset" && !m_family.shuntOffset)
                continue;
            add(sub, Attr(name, entry.page));
        }
        properties->AddGroup(sub);
    }
    for (const char* name : kStatusRows)
        add(GetStatuses(), Attr(name));
}

// The tree is built on the first request and then kept, so its version bounds are judged once. The
// root's name is set on each call, which lets a renamed drive show its new name without a rebuild.
TzPropertyGroup* VexaANodeMgr::GetMonitorTree()
{
    if (!TzNodeMgr::GetMonitorTree()) {
        auto* root = new TzPropertyGroup;
        BuildMonitorTree(*root);
        SetMonitorTree(root);
    }
    TzPropertyGroup* root = TzNodeMgr::GetMonitorTree();
    if (root && m_pDrive && m_pDrive->GetName())
        root->SetName(m_pDrive->GetName()->GetValue());
    return root;
}

// Fills the root with the groups of monitor values in display order and skips what the drive
// lacks. One attribute may stand in several groups: "Current Limit - Negative" is listed under
// both Position Signals and Current Signals.
void VexaANodeMgr::BuildMonitorTree(TzPropertyGroup& root)
{
    // A family without gates gets the largest 32-bit value, so each version test below passes
    // without a second condition.
    const std::uint32_t firmware = m_family.firmwareGates ? FirmwareNumber() : 0xFFFFFFFFu;
    const auto group = [&](TzPropertyGroup& parent, int id, const char* name,
                           std::initializer_list<Entry> entries) -> TzPropertyGroup& {
        // An id of 0 means the name is used as written, with no look in the string table. The
        // group joins its parent even when empty, so callers can pass an empty list and add rows
        // through the returned reference.
        auto* sub = new TzPropertyGroup;
        sub->SetName(id ? Text(id, name) : std::string(name));
        for (const Entry& entry : entries)
            if (firmware >= entry.from)
                if (TzAttribute* attribute = Attr(entry.name, entry.page))
                    sub->AddProperty(attribute);
        parent.AddGroup(sub);
        return *sub;
    };
    const int tuning = VexaATuning::kClassId;
    const int linear = VexaALinear::kClassId;
    group(root, 40340, "Drive Status",
          {{"Analog Command - Velocity", kAnalogPage}, {"Analog Command - Current", kAnalogPage}, {"Bus Voltage"},
           {"Drive Enabled"}, {"Commutation Angle"}, {"Mechanical Angle"}, {"Absolute Rotations"},
           {"Absolute Single Turn"}, {"Fault/Warning"}, {"Firmware Version", VexaAServiceInfo::kClassId},
           {"Motor Utilization", TzMotorValues::kClassId}, {"Current Operating Mode"}, {"Drive Utilization"},
           {"Brake Control"}});
    group(root, 40353, "Position Signals",
          {{"Motor Feedback Position", tuning}, {"Master Position", tuning}, {"Follower Position", tuning},
           {"Position Error", tuning}, {"Position Command Count Frequency"}, {"Current Limit - Negative"},
           {"Current Limit - Positive"}, {"Absolute Position Valid"}, {"Within Near-Position Window"}});
    group(root, 40363, "Velocity Signals",
          {{"Velocity Command", tuning}, {"Velocity Feedback", tuning}, {"Velocity Error", tuning},
           {"Within Velocity/Position Window"}, {"Rotation Detection"}, {"Velocity Limited"}, {"Integrator Inhibit"},
           {"Zero Velocity Clamp Enable"}});
    TzPropertyGroup& current = group(root, 40372, "Current Signals", {{"Current Command", tuning}, {"Current Feedback", tuning}});
    // The flag angleSearchCurrent picks one of two rows and also its place: without it the D-axis
    // row follows Current Feedback, with it the angle-search row closes the group.
    if (!m_family.angleSearchCurrent)
        if (TzAttribute* attribute = Attr("Current Commnad(D-Axis)", tuning))
            current.AddProperty(attribute);
    for (const char* name : {"U Phase Current", "V Phase Current", "W Phase Current"})
        if (TzAttribute* attribute = Attr(name, tuning))
            current.AddProperty(attribute);
    for (const char* name : {"Absolute Maximum Current Command", "Current Limited", "Current Limit - Negative",
                             "Current Limit - Positive", "Current Feedback(RMS)", "Maximum Current Feedback(RMS)",
                             "Resonance Estimation Frequency(ANF)"})
        if (TzAttribute* attribute = Attr(name))
            current.AddProperty(attribute);
    if (m_family.angleSearchCurrent)
        if (TzAttribute* attribute = Attr("Angle Search Current Command(Hall Sensorless)", tuning))
            current.AddProperty(attribute);
    TzPropertyGroup& encoder = group(root, 40386, "Encoder Signals",
                                     {{"Hall State:S1", VexaAEncoder::kClassId}, {"Hall State:S2", VexaAEncoder::kClassId},
                                      {"Hall State:S3", VexaAEncoder::kClassId}});
    if (m_family.encoderLinear)
        for (const char* name : {"ABSS Data", "ABSA Data", "Hall Value"})
            if (TzAttribute* attribute = Attr(name, VexaALinear::kClassId))
                encoder.AddProperty(attribute);
    TzPropertyGroup& inputs = group(root, 40390, "Digital Inputs", {});
    // Eleven inputs and, below, six outputs are tried by name; a number the drive doesn't have
    // gives null and is skipped.
    for (int i = 1; i <= 11; ++i)
        if (TzAttribute* attribute = Attr("Input " + std::to_string(i) + " State", VexaADigIn::kClassId))
            inputs.AddProperty(attribute);
    TzPropertyGroup& outputs = group(root, 40391, "Digital Outputs", {});
    for (int i = 1; i <= 6; ++i)
        if (TzAttribute* attribute = Attr("Output " + std::to_string(i) + " State", VexaADigOut::kClassId))
            outputs.AddProperty(attribute);
    if (TzAttribute* fault = Attr("Fault State", VexaADigIn::kClassId))
        outputs.AddProperty(fault);
    group(root, 40392, "Power Status",
          {{"Shunt Power Limit Ratio"}, {"Instantaneous Shunt Power"}, {"Motor Power Limit Ratio", kDrive, 517},
           {"Drive Power Limit Ratio", kDrive, 517}});
    // The rows are the status attributes the Faults page holds at this moment; one added to the
    // page later doesn't appear in a tree already built.
    TzPropertyGroup& faults = group(root, 4456, "Faults", {});
    if (TzObject* page = Page(VexaAFaults::kClassId))
        for (TzAttribute* attribute : page->GetStatus())
            faults.AddProperty(attribute);
    TzPropertyGroup& system = group(root, 40398, "System", {{"Power Accumulated Time"}, {"Motion Build Date"}});
    if (m_family.systemInertia)
        if (TzAttribute* attribute = Attr("Real Time Estimated Inertia(Mass) Ratio"))
            system.AddProperty(attribute);
    TzPropertyGroup& modes = group(root, 4439, "Mode Configuration", {});
    group(modes, 40401, "Preset",
          {{"Preset Select 1"}, {"Preset Select 2"}, {"Preset Select 3"}, {"Velocity Direction"},
           {"Analog Velocity Command Enable"}});
    group(modes, 40407, "Homing", {{"Home Sensor"}, {"Start Homing"}, {"Stop Homing"}, {"Axis Homed"}});
    TzPropertyGroup& indexing = group(modes, 40409, "Indexing",
                                      {{"In Dwell"}, {"In Motion"}, {"Pause Indexing"}, {"Start Indexing"},
                                       {"Stop Indexing"}, {"End of Indexing Sequence"}});
    for (int i = 0; i <= 6; ++i)
        if (TzAttribute* attribute = Attr("Index Select " + std::to_string(i) + " Input"))
            indexing.AddProperty(attribute);
    for (int i = 0; i <= 5; ++i)
        if (TzAttribute* attribute = Attr("Index Select " + std::to_string(i) + " Output"))
            indexing.AddProperty(attribute);
    // The list refers to an array that lives as long as this variable, and the two lambdas capture
    // it by reference. They may be called only within this function; storing them for later would
    // leave them with a dead array.
    const std::initializer_list<Entry> alarms = {{"Convert Alarm", linear}, {"CSE(Phase Alarm)", linear},
                                                 {"ZE(Resolution Alarm)", linear}, {"CE(Pulse Alarm)", linear}};
    const auto aqbAndBiss = [&] {
        TzPropertyGroup& aqb = group(root, 0, "Linear(AqB Scale Type)",
                                     {{"ABSS Data", linear}, {"ABSA Data", linear}, {"Hall Value", linear},
                                      {"Converter FPGA Ver.", linear}});
        group(aqb, 40431, "Converter Alarm", alarms);
        group(root, 0, "Linear(BiSS Scale Type)", {{"ABSS Data(BiSS)", linear}, {"ABSA Data(BiSS)", linear}});
    };
    // At version 260 a gated family gets this group without "Converter FPGA Ver.", which needs
    // 276. With textFromTable false the id is 0, so the alarm heading is the literal text.
    const auto converter = [&](bool textFromTable) {
        TzPropertyGroup& group12 = group(root, 0, "Linear Converter",
                                         {{"ABSS Data", linear}, {"ABSA Data", linear}, {"Hall Value", linear},
                                          {"Converter FPGA Ver.", linear, 276}});
        group(group12, textFromTable ? 40431 : 0, "Converter Alarm", alarms);
    };
    switch (m_family.linear) {
    case Family::Linear::Gated:
        // Three bands of firmware: 515 and above get the AqB and BiSS groups, 259 to 514 the
        // converter group, and anything lower none of them. The higher bound must be tested first,
        // since 515 satisfies both tests.
        if (firmware >= 515)
            aqbAndBiss();
        else if (firmware >= 259)
            converter(true);
        break;
    case Family::Linear::BiSS:
        group(root, 0, "Linear(BiSS Scale Type)", {{"ABSS Data(BiSS)", linear}, {"ABSA Data(BiSS)", linear}});
        break;
    case Family::Linear::AqBBiSSFullyClosed:
        aqbAndBiss();
        break;
    case Family::Linear::Converter:
        converter(false);
        break;
    }
    // A gated family needs 522 here, the same bound VexaA puts on its fully closed child. Versions
    // 515 to 521 therefore show the AqB and BiSS groups without this one.
    const bool fullyClosed = m_family.linear == Family::Linear::AqBBiSSFullyClosed ||
                             (m_family.linear == Family::Linear::Gated && firmware >= 522);
    if (fullyClosed) {
        // VexaA and VexaAD use different class ids for this page, so the id is taken from the
        // family's child instead of a constant.
        const int closed = m_family.child16.pageClassId;
        group(root, 4460, "Fully Closed System",
              {{"[ A ] Load Side Feedback Pulse", closed},
               {"[ B ] Motor Side Feedback Pulse(Before Conversion)", closed},
               {"[ C ] Motor Side Feedback Pulse(After Conversion)", closed},
               {"Load and Motor Side Feedback Difference", closed}, {"ABSS Data(LoadSide)", closed}});
    }
}

// ---- tree and windows ---------------------------------------------------------------

void VexaANodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    // A null target refuses the drop, and each early return leaves it so, with the copy flags
    // untouched. A drop needs a source that has an object, a connected drive on this side, and a
    // class the family lists.
    target = nullptr;
    TzNodeMgr* source = dragged ? TzWorkspaceView::NodeMgrOf(dragged) : nullptr;
    TzObject* object = source ? source->GetObject() : nullptr;
    if (!object || !drive_node::IsOnLine(*this))
        return;
    const auto& accepted = m_family.dropClasses;
    if (std::find(accepted.begin(), accepted.end(), object->GetClass()) == accepted.end())
        return;
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = true;
}

void VexaANodeMgr::DragCopy(TzTreeItem* dragged)
{
    if (m_family.enabledDropTest)
        drive_node::DragCopyEnabledDrive(*this, dragged);
    else
        drive_node::OverwriteFromDrop(*this, dragged);
}

void VexaANodeMgr::CloseTuningWindows()
{
    if (TzTuningWindowHost* app = app_services::TuningWindows())
        app->CloseTuningWindows(m_family.word);
}

// The tuning windows go first, while the node is still whole, and the base clean-up follows. The
// request names only the family's word, not this drive.
void VexaANodeMgr::Cleanup()
{
    CloseTuningWindows();
    TzNodeMgr::Cleanup();
}

TzModelDoc* VexaANodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void VexaANodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

QMenu* VexaANodeMgr::CreateContextMenu(QMenu*& menu)
{
    QMenu* popup = TzNodeMgr::CreateContextMenu(menu);
    // The drive menus share one layout (VexaAnalogMenus); the Modbus report is VexaT's.
    if (popup && !m_family.modbusMenu)
        for (QAction* action : popup->actions())
            if (action->data().toUInt() == kModbusReport) {
                // Taking the action out of the menu doesn't free it, hence the delete. The loop
                // runs over a list that actions() returned by value, so the removal doesn't
                // disturb it, and only the first match is dropped.
                popup->removeAction(action);
                delete action;
                break;
            }
    return popup;
}

void VexaANodeMgr::BuildCommandRows(RowList& rows)
{
    const std::pair<int, const char*> texts[] = {{4823, "Velocity Control Panel..."},
                                                 {4824, "Reset Drive"},
                                                 {4825, "Reset to Factory Settings"},
                                                 {4810, "Save Parameters"}};
    // The texts and ids are read with the same index, so a new row needs an entry at the same
    // place in both. Three of the ids come from the family; the one for Reset Drive is shared.
    const unsigned ids[] = {m_family.velocityPanelCommand, kResetSelectedDrive, m_family.factoryResetCommand,
                            m_family.saveCommand};
    for (std::size_t i = 0; i < std::size(ids); ++i)
        rows.push_back(new TzCommandRow(Text(texts[i].first, texts[i].second), ids[i], this, kServicesControl));
}

// ---- commands -------------------------------------------------------------------------

bool VexaANodeMgr::Execute(DriveCommand* command, const std::string& data, bool showErrors)
{
    if (!command)
        return false;
    return data.empty() ? command->Execute(showErrors) : command->ExecuteWithData(data, showErrors);
}

void VexaANodeMgr::Wait(int milliseconds)
{
    if (m_wait)
        m_wait(milliseconds);
    else
        platform::Pause(milliseconds);
}

void VexaANodeMgr::ReattachDrive()
{
    m_pDrive->Attach(m_pDrive->GetDevice(), 1, 0);
}

// Sends the state last stored in m_nJogState, so callers set that first. Errors are shown for
// every state but TestRun, where the family decides.
void VexaANodeMgr::SendJogCommand()
{
    // A family without "Jog Disable" never disables the drive from its panel.
    if (m_nJogState == jog::ServoOff && !m_family.jogDisable)
        return;
    jog::SendJogCommand(m_pDrive, m_nJogState, m_nJogState == jog::TestRun ? m_family.testRunErrors : true);
}

// Handles the panel's buttons, which report press and release separately. The held jog buttons
// start on the press and stop on the release. The continuous jogs act on the press alone, and the
// remaining commands on the release alone, so a press that is still held does nothing for them.
void VexaANodeMgr::DoCommand2(unsigned commandId, unsigned phase)
{
    const bool released = phase == TzCommandRow::kReleased;
    const bool pressed = phase == TzCommandRow::kPressed;
    const auto send = [&](int state) {
        m_nJogState = state;
        SendJogCommand();
    };
    switch (commandId) {
    case kJogForward:
    case kJogReverse:
        // A stop never waits on a read: the release stops the jog that runs.
        if (released && jog::MotionRunning(m_pDrive)) {
            send(jog::JogStop);
            return;
        }
        // With no motion running, a family that needs an enabled drive ignores both press and
        // release while the drive is not enabled.
        if (m_family.jogNeedsEnable && !drive_node::IsEnabled(*this))
            return;
        if (released)
            send(jog::JogStop);
        else if (pressed)
            send(commandId == kJogForward ? jog::JogForward : jog::JogReverse);
        return;
    case kContinuousJogForward:
    case kContinuousJogReverse:
        // Releasing the button sends nothing, so the jog has to be ended by another command, such
        // as Jog Enable, which sends JogStop.
        if (m_family.jogDisable && pressed && drive_node::IsEnabled(*this))
            send(commandId == kContinuousJogForward ? jog::JogForward : jog::JogReverse);
        return;
    case kJogEnable:
        if (released)
            send(jog::JogStop);
        return;
    case kJogDisable:
        if (m_family.jogDisable && released)
            send(jog::ServoOff);
        return;
    case kTestRun:
        if (released)
            send(jog::TestRun);
        return;
    case kResetSelectedDrive:
        if (released)
            OnResetSelectedDrive();
        return;
    default:
        break;
    }
    if (!released)
        return;
    if (commandId == m_family.saveCommand)
        OnSaveParameters();
    else if (commandId == m_family.factoryResetCommand)
        ResetToFactorySettings();
    else if (commandId == m_family.velocityPanelCommand)
        ShowVelocityControlPanel();
}

bool VexaANodeMgr::CanClose(CSizableChildFrame* frame)
{
    // Closing the velocity panel sends JogStop and then ServoOff to a connected drive, both before
    // the base class is asked whether the frame may close. A refused close has therefore already
    // sent them.
    if (frame && frame == m_pVelocityPanelFrame) {
        m_nJogState = jog::ServoOff;
        if (GetObject() && drive_node::IsOnLine(*this)) {
            // The tests run from left to right and stop at the first that holds, so IsEnabled is
            // asked only when the family needs enabling and no motion is found running.
            if (!m_family.jogNeedsEnable || jog::MotionRunning(m_pDrive) || drive_node::IsEnabled(*this))
                jog::SendJogCommand(m_pDrive, jog::JogStop);
            jog::SendJogCommand(m_pDrive, jog::ServoOff);
        }
    }
    const bool result = TzNodeMgr::CanClose(frame);
    // The pointer is forgotten only once the close is agreed; after a refusal the frame is still
    // recognised as the panel.
    if (result && frame == m_pVelocityPanelFrame)
        m_pVelocityPanelFrame = nullptr;
    return result;
}

void VexaANodeMgr::OnResetSelectedDrive()
{
    if (TzDevice* device = m_pDrive ? m_pDrive->GetDevice() : nullptr)
        device->Reset(true);
}

void VexaANodeMgr::OnSaveParameters()
{
    if (TzDevice* device = m_pDrive ? m_pDrive->GetDevice() : nullptr)
        device->SaveParameters();
}

// Runs a fixed sequence: connection check, question, ETC 12, attach, ETC16, a wait of three
// seconds and, where the family asks for it, the live command. A failed ETC 12 ends the sequence
// unless factoryResetAlways is set; the results of the later steps are not used.
void VexaANodeMgr::ResetToFactorySettings()
{
    if (!drive_node::IsOnLine(*this)) {
        TzMsgBox().Show("The Drive is Offline.", platform::MsgType::kOk);
        return;
    }
    if (TzMsgBox().Show("Do you want to reset the drive parameters to factory settings and reset the drive?",
                        kFactoryResetStyle) != platform::MsgAnswer::kYes)
        return;
    if (!Execute(Command("ETC", "12")) && !m_family.factoryResetAlways)
        return;
    // The drive is attached again before ETC16 is looked up, so that command comes from the drive
    // as it stands after the attach.
    ReattachDrive();
    Execute(Command("ETC16"));
    Wait(3000);
    // The live command runs with a timeout and a retry count, so a drive still restarting after
    // the wait gets more than one chance to answer.
    if (auto* drive = dynamic_cast<Drive*>(m_pDrive); drive && m_family.factoryResetLive)
        drive->GetLiveCommand().Execute_withTimeoutAndRetry(true, 500, 10);
}

// Opens the panel, or brings forward the one already open, so a node has one panel at a time. The
// rows offered depend on whether the drive is connected, whether the program is in engineering
// mode, and the flags of the family.
void VexaANodeMgr::ShowVelocityControlPanel()
{
    int index = 0;
    if (FindIcon(kVelocityPanelIcon, index)) {
        if (CSizableChildFrame* frame = GetPropsFrame(index))
            frame->ActivateFrame(frame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
        if (TzPropertiesView* view = GetPropsView(index))
            view->setFocus();
        return;
    }
    // These are statics that choose the panes of a view, so they have to be set before the
    // document is opened and makes its view.
    TzPropertiesView::s_bCreateStatusPane = false;
    TzPropertiesView::s_bCreateServicesPane = true;
    TzModelDoc* document = drive_node::OpenPropertiesDocument();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view)
        return;
    AddPropsView(view, kVelocityPanelIcon, "%s - Velocity Control Panel", m_pDrive->GetName());

    TzWaitCursor wait;
    const bool offLine = !drive_node::IsOnLine(*this);
    TzPropertiesGrid* grid = view->GetParamGrid();
    if (grid)
        grid->SetOffLine(offLine);
    if (view->GetStatusGrid())
        view->GetStatusGrid()->SetOffLine(offLine);
    CSizableChildFrame* frame = document->GetFrames().empty() ? nullptr : document->GetFrames().front();
    if (frame) {
        // The node becomes the frame's controller and remembers the frame below, because CanClose
        // stops the jog only for the frame it recognises as the panel.
        frame->SetController(this);
        frame->SetHelpTopic(m_family.velocityPanelHelp);
        m_pVelocityPanelFrame = frame;
    }
    const TzAppModes* app = app_services::Modes();
    const bool engineering = app && app->IsEngMode();
    if (grid) {
        if (TzAttribute* velocity = Attr(m_family.jogVelocity))
            grid->GetRows().push_back(new TzEditRow(velocity, nullptr));
        if (engineering && m_family.panelAccelerationGroup) {
            auto* group = new TzGroupRow(new TzStaticHeader(Text(40210, "Acceleration Limits"), ""));
            grid->GetRows().push_back(group);
            if (auto* limits = dynamic_cast<TzBoolAttribute*>(Attr("Acceleration Limits")))
                grid->GetRows().push_back(group->AddRow(new TzBoolEditRow(limits, nullptr)));
            // The group's rows after the switch.
            for (const char* name : std::span(AccelerationLimits::kGroupRows).subspan(1))
                if (TzAttribute* attribute = Attr(name))
                    grid->GetRows().push_back(group->AddRow(new TzEditRow(attribute, nullptr)));
        }
        grid->UpdateRows();
        grid->Backup();
    }
    // A drive that is off line gets no command buttons, only the rows above.
    if (!offLine)
        if (TzServicesGrid* services = view->GetServicesGrid()) {
            const auto row = [&](int textId, const char* text, unsigned id) {
                services->GetRows().push_back(new TzCommandRow(textId ? Text(textId, text) : std::string(text), id,
                                                               this, kServicesControl));
            };
            row(4873, "Jog Forward", kJogForward);
            row(4874, "Jog Reverse", kJogReverse);
            if (engineering)
                row(m_family.engTextsFromTable ? 4888 : 0, "Test Run", kTestRun);
            row(4875, "Jog Enable", kJogEnable);
            if (m_family.jogDisable)
                row(4876, "Jog Disable", kJogDisable);
            if (engineering && m_family.jogDisable) {
                row(m_family.engTextsFromTable ? 4886 : 0, "Continuous Jog Forward", kContinuousJogForward);
                row(m_family.engTextsFromTable ? 4887 : 0, "Continuous Jog Reverse", kContinuousJogReverse);
            }
            services->UpdateRows();
        }
    if (grid)
        grid->setFocus();
    SizeAndShowView(view, 0.7f, 0.7f);
}

void VexaANodeMgr::OnCopyToOffLineAndSave()
{
    TzOffLineCopy* app = app_services::OffLineCopy();
    // The database is saved only after the copy succeeded, so a failed copy doesn't lead to a
    // save.
    if (app && app->CopyDriveToOffLine(GetObject(), false))
        app->SaveOffLineDatabase();
}

void VexaANodeMgr::RunSetupWizard()
{
    // The wizard sets the help context of the family while it runs.
    if (m_family.wizard)
        m_family.wizard(m_pDrive);
}

void VexaANodeMgr::ShowReport(const std::string& title, const std::string& text, unsigned helpTopic)
{
    // The report window is one of the node's windows until it is closed.
    m_pReportView = drive_node::ShowReport(*this, title, text, helpTopic);
}

TzReportView* VexaANodeMgr::GetReportView() const
{
    return m_pReportView;
}

std::string VexaANodeMgr::GetReportText() const
{
    return m_pReportView ? m_pReportView->text().toStdString() : std::string();
}

// Collects the report text and shows it in a window. In kadd mode, for a family with kaddReport,
// the text holds the differences from the defaults and can also be saved as a CSV file; cancelling
// the save dialog skips the file but not the window.
void VexaANodeMgr::OnDriveReport()
{
    TzWaitCursor wait;
    SetUpdatingParams();
    const std::string name = m_pDrive && m_pDrive->GetName() ? m_pDrive->GetName()->GetValue() : std::string();
    GetProperties()->SetName(name);
    std::string text;
    {
        // The inner block ends the in-use mark and the progress guard before the report window
        // opens.
        const TzObjectInUse inUse{m_pDrive, GetObject()};
        ShowProgressMeter(m_pDrive, GetObject());
        TzCleanup guard(*TzProgress::Instance());
        const TzAppModes* app = app_services::Modes();
        if (app && app->IsKaddMode() && m_family.kaddReport) {
            DoReportDiffDefaultParam(text);
            AppendDiffReport(text);
            // A drive that lost its link on the way gave the rest no values: no file is
            // written of them (one already there stays as it was).
            if (ExportComplete(m_pDrive)) {
                QFileDialog save(nullptr, QStringLiteral("Save Report To:"), QStringLiteral("Report.csv"),
                                 QStringLiteral("csv file (*.csv);;All Files (*.*)"));
                save.setAcceptMode(QFileDialog::AcceptSave);
                save.setDefaultSuffix(QStringLiteral("csv"));
                if (TzModalDialog::Exec(save) == QDialog::Accepted && !save.selectedFiles().isEmpty()) {
                    // Carriage returns are removed from a copy, so the file gets plain line feeds
                    // while the window keeps the text as it was. Binary mode stops Windows from
                    // putting the carriage returns back.
                    std::string lines = text;
                    std::erase(lines, '\r');
                    const std::string path = save.selectedFiles().front().toStdString();
                    std::ofstream out(path, std::ios::binary | std::ios::trunc);
                    out << lines;
                    // Without the flush a write could still sit in the buffer and fail after the
                    // test below had passed.
                    out.flush();
                    if (!out)  // said, not passed over: the user expects the file
                        TzMsgBox().Show("Unable to create the file " + path + ".", platform::MsgType::kIconWarning);
                }
            }
        } else {
            DoReport(text);
        }
    }
    ShowReport(name + " - Report", text, m_family.reportHelp);
}

// Prints a string attribute as sixteen registers of two bytes each, and only at the addresses 940
// and 960; anything else gives an empty text. For "AB" at 940 the first line reads 940:4142, since
// A is 41 and B is 42 in hexadecimal, the next reads 941:2020, and the last is register 955.
std::string VexaANodeMgr::BuildModbusReportLine(TzAttribute* attribute, short, short, const std::string&)
{
    auto* string = dynamic_cast<TzStringAttribute*>(attribute);
    if (!string)
        return {};
    const std::uint32_t address = string->GetModbusAddress();
    if (address != 940 && address != 960)
        return {};
    string->Refresh(true);
    // At most 39 bytes are copied into 40 zeroed ones, so the last stays zero and a longer value
    // is cut. The sixteen lines show 32 bytes, so nothing past byte 31 is printed.
    unsigned char buffer[40] = {};
    const std::string value = string->GetAsString();
    std::copy_n(value.begin(), std::min<std::size_t>(value.size(), 39), buffer);
    // Going back from byte 38, zeros become blanks until the end of the text is met. Address 960
    // gets no such padding, so "AB" there is followed by 961:0000.
    if (address == 940)
        for (int i = 38; i >= 1 && buffer[i] == 0; --i)
            buffer[i] = ' ';
    std::string lines;
    for (int i = 0; i < 16; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "%5d:%02X%02X\r\n", static_cast<int>(address) + i, buffer[2 * i],
                      buffer[2 * i + 1]);
        lines += line;
    }
    return lines;
}

void VexaANodeMgr::ModbusReport(std::string& text)
{
    std::string block;
    // These lines go through the base class by its full name, because the version above returns an
    // empty text for anything but the two string addresses.
    for (const char* name : {"STO Circuit Verification Mode", "Acceleration Time", "Deceleration Time"})
        block += TzNodeMgr::BuildModbusReportLine(Attr(name), s_Indent, 20, "");
    // The block is added to the report only if this call succeeds; otherwise the lines collected
    // above are dropped with it.
    if (BuildModbusReportBlock(GetProperties(), block))
        text += block;
}

// Serves two kinds of call. With ui set, the caller asks about the state of a menu entry and no
// command is carried out; with ui null the command runs. An id that neither part knows goes to the
// base class.
bool VexaANodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    using namespace TzCommandId;
    if (ui) {
        switch (commandId) {
        case kCut:
        case kErase:
        case kPaste:
            return drive_node::OnUpdateEditCommand(*this, commandId, ui, m_family.pasteClass);
        case kCopyToOffLineAndSave:
        case kResetSelectedDrive:
            drive_node::OnUpdateOnLineOnly(*this, ui);
            return true;
        case kUpgradeFirmware:
        case kBatchDownload:
            // The firmware dialogs take a connected drive.
            drive_node::OnUpdateOnLineOnly(*this, ui);
            return true;
        case kSetupWizard:
            // The wizard sets up a connected drive. A VexaT drive has none, and its command
            // shows nothing.
            if (m_family.wizard)
                drive_node::OnUpdateOnLineOnly(*this, ui);
            else
                ui->Enable(&m_family == &VexaT());
            return true;
        case kCopy:
        case kExport:
        case kDriveReport:
        case kModbusReport:
        case kProperties:
            return true;
        default:
            // The ids of these three commands are members of the family record, not constants, so
            // they can't be case labels and are compared here.
            if (commandId == m_family.saveCommand || commandId == m_family.factoryResetCommand ||
                commandId == m_family.velocityPanelCommand) {
                drive_node::OnUpdateOnLineOnly(*this, ui);
                return true;
            }
            return TzNodeMgr::OnCmdMsg(commandId, ui);
        }
    }
    // A menu command has no press or release, so each jog command sends its state once. Jog Enable
    // sends JogStop, as its button does.
    const auto send = [&](int state) {
        m_nJogState = state;
        SendJogCommand();
        return true;
    };
    switch (commandId) {
    case kCopy: drive_node::OnEditCopyNode(*this); return true;
    case kCut: drive_node::OnEditCutNode(*this); return true;
    case kErase: drive_node::OnEditClearDrive(*this); return true;
    case kPaste: drive_node::OnEditPasteNode(*this); return true;
    case kExport: Export(nullptr); return true;
    case kCopyToOffLineAndSave: OnCopyToOffLineAndSave(); return true;
    case kDriveReport: OnDriveReport(); return true;
    case kModbusReport: return true;
    case kJogForward: return send(jog::JogForward);
    case kJogReverse: return send(jog::JogReverse);
    case kTestRun: return send(jog::TestRun);
    case kJogEnable: return send(jog::JogStop);
    case kResetSelectedDrive: OnResetSelectedDrive(); return true;
    case kSetupWizard: RunSetupWizard(); return true;
    case kProperties: ShowProperties(); return true;
    case kUpgradeFirmware:
    case kBatchDownload: return boot_mode::OnFirmwareCommand(commandId, nullptr);
    default: break;
    }
    if (commandId == m_family.saveCommand) {
        OnSaveParameters();
        return true;
    }
    if (commandId == m_family.factoryResetCommand) {
        ResetToFactorySettings();
        return true;
    }
    if (commandId == m_family.velocityPanelCommand) {
        ShowVelocityControlPanel();
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}
