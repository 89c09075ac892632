/*
 * Describes the Brenn and Pramo drives to the shared node engine and fills their monitor trees.
 * Each drive has one Family record, which starts from SerialFamily's common values and points to a
 * child list and a property page. These records are function-local statics, built on first use,
 * because nodes and records keep addresses into them. A node takes a Family and a Pages record,
 * which must belong to the same drive: the monitor tree chooses names by the first and page ids by
 * the second. Attribute look-ups go by the class of the drive object instead.
 */
#include "drives/models/BrennNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/shell/TzMonitor.h"
#include "drives/io/BrennAnalogOut.h"
#include "drives/io/BrennDigIn.h"
#include "drives/io/BrennDigOut.h"
#include "drives/io/TzSerialIOPage.h"
#include "drives/io/PramoAnalogOut.h"
#include "drives/io/PramoDigIn.h"
#include "drives/io/PramoDigOut.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/motor/BrennEncoder.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/PramoEncoder.h"
#include "drives/motor/PramoMotor.h"
#include "drives/params/BrennOperMode.h"
#include "drives/params/BrennWizard.h"
#include "drives/params/PramoOperMode.h"
#include "drives/scope/BrennScope.h"
#include "drives/scope/PramoScope.h"
#include "drives/service/BrennFaults.h"
#include "drives/service/BrennServiceInfo.h"
#include "drives/service/PramoFaults.h"
#include "drives/service/PramoServiceInfo.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/PramoTuning.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"

#include <string>

namespace {

// The tuning page's two monitors named "Error".
constexpr int kVelocityError = 0x40002;
// The id goes into an Entry's fourth field beside the name, because "Error" alone would fit both
// monitors.
constexpr int kPositionError = 0x40006;

using Entry = VexaANodeMgr::Entry;
using Group = VexaANodeMgr::Group;
using Child = VexaANodeMgr::Child;

// As an Entry's page this means the drive itself; in a child list the same 0 marks the Monitor
// node.
constexpr int kDrive = 0;
// The firmware versions from which the monitor tree shows a value.
constexpr std::uint32_t kAbsoluteSingleTurn = 71424;  // 1.23
// Versions are coded as major times 65536 plus minor times 256: 65536 + 30 * 256 = 73216 for 1.30,
// and 65536 + 23 * 256 = 71424 for 1.23.
constexpr std::uint32_t kAbsoluteMaxCurrent = 73216;  // 1.30

// The page nodes in tree order, over the family's page class ids (0: the Monitor node).
std::vector<Child> ChildrenOf(const int (&pages)[11])
{
    // Captions, images and pages are parallel arrays joined by position: index 7 gives "Monitor",
    // image 36 and page 0. A node that is moved has to move in all three, and in both callers'
    // lists.
    const char* captions[] = {"Mode Configuration", "Motor",        "Tuning", "Encoders", "Digital Inputs",
                              "Digital Outputs",    "Analog Outputs", "Monitor", "Oscilloscope", "Faults",
                              "ServiceInfo"};
    const int images[] = {2, 35, 7, 11, 3, 4, 6, 36, 37, 38, 40};
    std::vector<Child> children;
    // The loop runs over the captions, so images and pages need as many elements. A caller's list
    // with fewer than eleven ids would still compile, its tail filled with 0, the Monitor node's
    // value.
    for (std::size_t i = 0; i < std::size(captions); ++i)
        children.push_back({0, captions[i], images[i], pages[i], 0});
    return children;
}

const std::vector<Child>& BrennChildren()
{
    // Static because the family record stores the address of this list.
    static const std::vector<Child> children =
        ChildrenOf({BrennOperMode::kClassId, BrennMotor::kClassId, BrennTuning::kClassId, BrennEncoder::kClassId,
                    BrennDigIn::kClassId, BrennDigOut::kClassId, BrennAnalogOut::kClassId, kDrive,
                    BrennScope::kClassId, BrennFaults::kClassId, BrennServiceInfo::kClassId});
    return children;
}

const std::vector<Child>& PramoChildren()
{
    static const std::vector<Child> children =
        ChildrenOf({PramoOperMode::kClassId, PramoMotor::kClassId, PramoTuning::kClassId, PramoEncoder::kClassId,
                    PramoDigIn::kClassId, PramoDigOut::kClassId, PramoAnalogOut::kClassId, kDrive,
                    PramoScope::kClassId, PramoFaults::kClassId, PramoServiceInfo::kClassId});
    return children;
}

// The property page's groups: those both families have, with the family's own spliced in.
struct OwnGroups {
    std::vector<Group> before;       // ahead of every shared group
    std::vector<Entry> acceleration; // "Acceleration Limits"
    std::vector<Entry> communications;
    std::vector<Group> positionLimits; // after "Current Limits"
};

// Builds the list front to back, so the place of each push is the place of its group. A row added
// here appears on both drives' pages.
std::vector<Group> GroupsWith(const OwnGroups& own)
{
    // Starting from this copy puts the Pramo's motor group first; the Brenn's list is empty, so
    // its first group is "Velocity Limits".
    std::vector<Group> groups = own.before;
    groups.push_back({0, "Velocity Limits", {{"Velocity Limit Mode"}, {"Manual Velocity Limit"}}});
    groups.push_back({0, "Acceleration Limits", own.acceleration});
    groups.push_back({0, "Communications", own.communications});
    groups.push_back({0, "Current Limits",
                      {{"Positive Internal"}, {"Negative Internal"}, {"Positive External"}, {"Negative External"}}});
    // The Pramo's empty vector adds nothing here, so no bare "Position Limits" heading is left on
    // its page.
    groups.insert(groups.end(), own.positionLimits.begin(), own.positionLimits.end());
    groups.push_back({0, "Speed Functions", {{"Speed Window"}, {"Up to Speed"}, {"Zero Clamp"}}});
    groups.push_back({0, "Position Functions", {{"In Position Size"}, {"Near Position Size"}}});
    groups.push_back({0, "Motor Encoder Units",
                      {{"Position Label"}, {"Position Scale"}, {"Velocity Label"}, {"Velocity Scale"},
                       {"Acceleration Label"}, {"Acceleration Scale"}}});
    groups.push_back({0, "Stopping Functions",
                      {{"Over Travel Stop Method"}, {"Maximum Stopping Current"}, {"Fault and Disable Braking"},
                       {"Disable Delay"}, {"Braking Application Speed"}}});
    groups.push_back({0, "Auxiliary Function Selection 1", {{"Velocity Observer"}, {"Emergency Stop Input"}}});
    return groups;
}

std::vector<Entry> StatusRows(const char* speedWindow)
{
    // The id -1 picks the status bit "Up to Speed": in the Brenn tables the setting with parameter
    // 504 has the same name.
    return {{"Current Operating Mode"}, {speedWindow},         {"Up to Speed", kDrive, 0, -1},
            {"Fault/Warning"},          {"Positive Overtravel"}, {"Negative Overtravel"}};
}

const VexaANodeMgr::PropertyPage& BrennPage()
{
    const int motor = BrennMotor::kClassId;
    static const VexaANodeMgr::PropertyPage page = {
        .first = {{"AC Line Loss Check"}, {"Auto Motor Iden", motor}, {"Motor Model", motor}, {"Command Polarity"},
                  {"Displayed Units"}, {"Operation Modes (Main/Override)"}, {"Initial Current Bias"}},
        .groups = GroupsWith({
            .before = {},
            .acceleration = {{"Acceleration Limits"}, {"Acceleration"}, {"Acceleration Time to Max Speed"},
                             {"Deceleration"}, {"Deceleration Time to Max Speed"}, {"S-Curve Time"}},
            .communications = {{"Drive Address"}, {"Baudrate"}, {"Frame Format"}, {"Protocol"},
                               {"Communication Method"}, {"MODBUS Run Function Control"},
                               {"MODBUS Input Function Control"}},
            .positionLimits = {{0, "Position Limits",
                                {{"Enable Software Limits"}, {"Positive Software Limit"}, {"Negative Software Limit"},
                                 {"Positive Decel Distance"}, {"Negative Decel Distance"}}}},
        }),
        .status = StatusRows("Within Speed Window"),
    };
    return page;
}

const VexaANodeMgr::PropertyPage& PramoPage()
{
    const int motor = PramoMotor::kClassId;
    // The first group lists "Motor Model" twice, told apart by the ids 1 and 950, so both rows
    // need their fourth field.
    static const VexaANodeMgr::PropertyPage page = {
        .first = {{"AC Line Loss Check"}, {"Auto Motor Iden", motor}, {"Command Polarity"}, {"Displayed Units"},
                  {"Operation Modes (Main/Override)"}, {"Initial Current Bias"}},
        .groups = GroupsWith({
            .before = {{0, "Built-In Type Motor Configuration",
                        {{"Motor Model", motor, 0, 1}, {"Motor Model", motor, 0, 950}}}},
            .acceleration = {{"Acceleration Limits"}, {"Acceleration Time"}, {"Acceleration"}, {"Deceleration Time"},
                             {"Deceleration"}, {"S-Curve Time"}},
            .communications = {{"Drive Address"}, {"RS-232C Port Baudrate"}, {"RS-485 Port Baudrate"},
                               {"Frame Format"}, {"Protocol"}},
            .positionLimits = {},
        }),
        .status = StatusRows("In Speed Window"),
    };
    return page;
}

// Gives the values both families share, with the switches off and the ids at 0. The caller must
// fill in the menu, help and command ids, the drop and paste classes, and the child list, page,
// mode node and wizard, which are not named here. Other members left out, such as the jog switches
// that Pramo() changes, keep the values their declaration gives them.
VexaANodeMgr::Family SerialFamily(const char* word)
{
    return {
        .word = word,
        .menu = 0,
        .helpTopic = 0,
        .propsHelpTopic = 0,
        .velocityPanelCommand = 0,
        .factoryResetCommand = 0,
        .saveCommand = 0,
        .velocityPanelHelp = 0,
        .reportHelp = 0,
        .wizardHelp = 0,
        .dropClasses = {},
        .pasteClass = 0,
        .firmwareGates = false,
        .child16 = {},
        .currentLimitBand = false,
        .positionFunctionsOfPages = false,
        .shuntOffset = false,
        .enabledDropTest = false,
        .modbusMenu = false,
        .engTextsFromTable = false,
        .linear = VexaANodeMgr::Family::Linear::Gated,
        .angleSearchCurrent = false,
        .encoderLinear = false,
        .systemInertia = false,
        .jogVelocity = "Velocity Command",
        .panelAccelerationGroup = false,
        .factoryResetLive = false,
        .kaddReport = false,
    };
}

} // namespace

// Makes the record once and returns the same object from then on; IsBrenn relies on that by
// comparing addresses.
const VexaANodeMgr::Family& BrennNodeMgr::Brenn()
{
    static const Family family = [] {
        Family brenn = SerialFamily("Brenn");
        brenn.menu = kMenu;
        brenn.helpTopic = 1200;
        brenn.propsHelpTopic = 1250;
        brenn.velocityPanelCommand = kVelocityPanel;
        brenn.factoryResetCommand = kFactoryReset;
        brenn.saveCommand = kSaveParameters;
        brenn.velocityPanelHelp = 1269;
        brenn.reportHelp = 1280;
        brenn.wizardHelp = 1282;
        // A Brenn node lists both drive classes for dropping but only its own for pasting; the
        // Pramo node lists its own class for both.
        brenn.dropClasses = {BrennDrive::kClassId, PramoDrive::kClassId};
        brenn.pasteClass = BrennDrive::kClassId;
        brenn.children = &BrennChildren();
        brenn.page = &BrennPage();
        brenn.modeNode = &mode_config::MakeNode<BrennOperModeNodeMgr>;
        brenn.wizard = &setup_wizard::Run<BrennWizard>;
        return brenn;
    }();
    return family;
}

const VexaANodeMgr::Family& PramoNodeMgr::Pramo()
{
    static const Family family = [] {
        Family pramo = SerialFamily("Pramo");
        // The unqualified names find PramoCommand's enumerators, which hide the base class's ones
        // of the same names, so this is 342 and not 306.
        pramo.menu = kMenu;
        pramo.helpTopic = 1500;
        pramo.propsHelpTopic = 1550;
        pramo.velocityPanelCommand = kVelocityPanel;
        pramo.factoryResetCommand = kFactoryReset;
        pramo.saveCommand = kSaveParameters;
        pramo.velocityPanelHelp = 1569;
        pramo.reportHelp = 1580;
        pramo.wizardHelp = 1581;
        pramo.dropClasses = {PramoDrive::kClassId};
        pramo.pasteClass = PramoDrive::kClassId;
        pramo.children = &PramoChildren();
        pramo.page = &PramoPage();
        pramo.modeNode = &mode_config::MakeNode<PramoOperModeNodeMgr>;
        pramo.wizard = &setup_wizard::Run<PramoWizard>;
        // Its jog runs whatever the drive reports, it has no jog disable or continuous jog,
        // and its test run shows no errors; its factory reset goes on whatever the drive says.
        pramo.jogNeedsEnable = false;
        pramo.jogDisable = false;
        pramo.testRunErrors = false;
        pramo.factoryResetAlways = true;
        return pramo;
    }();
    return family;
}

namespace {

// Where the monitor tree finds the pages' values (the analog input pages are the mode
// configuration's children).
constexpr int kBrennAnalogInput = -116;
constexpr int kPramoAnalogInput = -133;

} // namespace

BrennNodeMgr::BrennNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : BrennNodeMgr(drive, item, tree, Brenn(), BrennPages())
{
}

// Keeps a reference to pages, so that record has to outlive the node; both constructors that come
// here pass function-local statics.
BrennNodeMgr::BrennNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree, const Family& family,
                           const Pages& pages)
    : VexaANodeMgr(drive, item, tree, family), m_pages(pages)
{
}

// Goes through the protected constructor so that the Pramo records take the place of the Brenn
// ones, which also sends BuildMonitorTree into its Pramo branches.
PramoNodeMgr::PramoNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : BrennNodeMgr(drive, item, tree, Pramo(), PramoPages())
{
}

// Answers only the state query for the wizard command. A call without ui, and every other command,
// goes on to the engine.
bool BrennNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == kSetupWizard && ui) {
        ui->Enable(true);
        return true;
    }
    return VexaANodeMgr::OnCmdMsg(commandId, ui);
}

const BrennNodeMgr::Pages& BrennNodeMgr::BrennPages()
{
    static const Pages pages = {.analog = kBrennAnalogInput,
                                .motor = BrennMotor::kClassId,
                                .tuning = BrennTuning::kClassId,
                                .encoder = BrennEncoder::kClassId,
                                .digIn = BrennDigIn::kClassId,
                                .digOut = BrennDigOut::kClassId,
                                .faults = BrennFaults::kClassId,
                                .serviceInfo = BrennServiceInfo::kClassId};
    return pages;
}

const BrennNodeMgr::Pages& BrennNodeMgr::PramoPages()
{
    static const Pages pages = {.analog = kPramoAnalogInput,
                                .motor = PramoMotor::kClassId,
                                .tuning = PramoTuning::kClassId,
                                .encoder = PramoEncoder::kClassId,
                                .digIn = PramoDigIn::kClassId,
                                .digOut = PramoDigOut::kClassId,
                                .faults = PramoFaults::kClassId,
                                .serviceInfo = PramoServiceInfo::kClassId};
    return pages;
}

// Compares addresses, not contents, so it needs GetFamily to give back the very record the
// constructor passed on, not a copy.
bool BrennNodeMgr::IsBrenn() const
{
    return &GetFamily() == &Brenn();
}

// Goes by the class of the drive object, not by the node's family. A drive of either class has the
// last word: if its Find returns null, the engine is not asked. A null object, or one of another
// class, ends in the engine's own look-up.
TzAttribute* BrennNodeMgr::DriveAttribute(const std::string& name) const
{
    if (auto* brenn = dynamic_cast<BrennDrive*>(GetObject()))
        return brenn->Find(name);
    if (auto* pramo = dynamic_cast<PramoDrive*>(GetObject()))
        return pramo->Find(name);
    return VexaANodeMgr::DriveAttribute(name);
}

// Needed where one name has several attributes: in the Brenn tables "Acceleration" is both the
// shown rate with id -1 and drive parameter 202.
TzAttribute* BrennNodeMgr::DriveAttribute(const std::string& name, int id) const
{
    if (auto* brenn = dynamic_cast<BrennDrive*>(GetObject()))
        return brenn->Find(name, id);
    if (auto* pramo = dynamic_cast<PramoDrive*>(GetObject()))
        return pramo->Find(name, id);
    return VexaANodeMgr::DriveAttribute(name, id);
}

// Null for a node without a drive object or with one of another class, so a caller has to test the
// result.
TzObject* BrennNodeMgr::MonitorObject() const
{
    if (auto* brenn = dynamic_cast<BrennDrive*>(GetObject()))
        return brenn->GetMonitor();
    if (auto* pramo = dynamic_cast<PramoDrive*>(GetObject()))
        return pramo->GetMonitor();
    return nullptr;
}

// Attaches again with the device the drive already holds. The Brenn has a method of its own for
// the time after a factory reset, while the Pramo goes through AttachAndRefresh; with neither
// drive nothing happens.
void BrennNodeMgr::ReattachDrive()
{
    TzObject* drive = GetObject();
    if (auto* brenn = dynamic_cast<BrennDrive*>(drive))
        brenn->ReattachAfterFactoryReset(brenn->GetDevice(), 1);
    else if (auto* pramo = dynamic_cast<PramoDrive*>(drive))
        pramo->AttachAndRefresh(pramo->GetDevice(), 1);
}

// Adds the groups both drives have first, then the mode group, whose layout differs. The row names
// are look-up keys and must match the attributes' names exactly.
void BrennNodeMgr::BuildMonitorTree(TzPropertyGroup& root)
{
    const bool brenn = IsBrenn();
    const Pages& p = m_pages;
    const char* window = brenn ? "Within Speed Window" : "In Speed Window";
    // A row may name its page and the lowest firmware version: "Absolute Single - Turn" asks for
    // 1.23. The motor row is one place with two names, utilization on the Brenn and temperature on
    // the Pramo.
    AddMonitorGroup(root, "Drive Status",
                    {{"Analog Command - Velocity", p.analog},
                     {"Analog Command - Current", p.analog},
                     {"Bus Voltage"},
                     {"Enabled"},
                     {"Commutation Angle"},
                     {"Mechanical Angle"},
                     {"Absolute Rotations"},
                     {"Absolute Single - Turn", kDrive, kAbsoluteSingleTurn},
                     {"Fault/Warning"},
                     {"Firmware Version", p.serviceInfo},
                     {brenn ? "Motor Utilization" : "Motor Temperature", p.motor},
                     {"Current Operating Mode"},
                     {"Drive Utilization"},
                     {"Brake State"}});
    AddMonitorGroup(root, "Position Signals",
                    {{"Motor Feedback Position", p.tuning}, {"Master Position", p.tuning},
                     {"Follower Position", p.tuning}, {"Error", p.tuning, 0, kPositionError},
                     {"Position Command Count Frequency"},
                     {"Negative Overtravel"}, {"Positive Overtravel"}, {"Absolute Position Valid"},
                     {"Within Near Window"}});
    AddMonitorGroup(root, "Velocity Signals",
                    {{"Command Velocity", p.tuning}, {"Feedback Velocity", p.tuning},
                     {"Error", p.tuning, 0, kVelocityError}, {window},
                     {"Up to Speed", kDrive, 0, -1}, {"Velocity Limited"}, {"Integrator Inhibit"}});
    AddMonitorGroup(root, "Current Signals",
                    {{"Command Current", p.tuning}, {"Feedback Current", p.tuning}, {"U Phase Current", p.tuning},
                     {"V Phase Current", p.tuning}, {"W Phase Current", p.tuning},
                     {"Absolute Maximum Current Command", kDrive, kAbsoluteMaxCurrent}, {"Current Limited"},
                     {"Current Limit: Negative"}, {"Current Limit: Positive"}});
    // The Hall-state bits the encoder page names.
    AddMonitorGroup(root, "Encoder Signals", {{"S1", p.encoder}, {"S2", p.encoder}, {"S3", p.encoder}});
    // Both groups are made empty before the loop, so each is there even when its page is not.
    TzPropertyGroup& inputs = AddMonitorGroup(root, "Digital Inputs", {});
    TzPropertyGroup& outputs = AddMonitorGroup(root, "Digital Outputs", {});
    // Pins are numbered from 1. A missing drive, a missing page or a page that is no
    // TzSerialIOPage makes io null, since dynamic_cast passes null through, and leaves the group
    // without pins.
    for (const auto& [group, page] : {std::pair{&inputs, p.digIn}, std::pair{&outputs, p.digOut}})
        if (auto* io = dynamic_cast<TzSerialIOPage*>(GetObject() ? GetObject()->GetChild(page) : nullptr))
            for (int n = 1; n <= io->GetPinCount(); ++n)
                group->AddProperty(&io->GetState(n));
    // Belongs to the input page but is no pin; added after the loop, it follows the last input.
    if (TzAttribute* fault = Attr("Fault State", p.digIn))
        inputs.AddProperty(fault);
    AddMonitorGroup(root, "Power Status", {{"Shunt Power Limit Ratio"}, {"Instantaneous shunt power"}});
    TzPropertyGroup& faults = AddMonitorGroup(root, "Faults", {});
    if (TzObject* page = GetObject() ? GetObject()->GetChild(p.faults) : nullptr)
        for (TzAttribute* attribute : page->GetStatus())
            faults.AddProperty(attribute);

    TzPropertyGroup& modes = AddMonitorGroup(root, "Mode Configuration", {});
    // The Pramo prefixes many names with their mode, as in "Indexing - Pause", and lists them in
    // one flat group; the Brenn uses bare names in sub-groups. Names that Attr does not find are
    // left out.
    if (!brenn) {
        for (const char* name :
             {"Preset Select 0", "Preset Select 1", "Preset Select 2", "Preset Direction", "Indexing - In Dwell",
              "Indexing - In Motion", "Indexing - Pause", "Indexing - Start", "Indexing - Stop",
              "Indexing - Index Select 0", "Indexing - Index Select 1", "Indexing - Index Select 2",
              "Homing - Home Sensor", "Homing - Start Homing", "Homing - Axis Homed"})
            if (TzAttribute* attribute = Attr(Entry{name}))
                modes.AddProperty(attribute);
        // Groups meant for both drives have to be added before this return.
        return;
    }
    // The parent is modes, not root, which makes these groups part of "Mode Configuration".
    AddMonitorGroup(modes, "Preset",
                    {{"Preset Select 0"}, {"Preset Select 1"}, {"Preset Select 2"}, {"Preset Direction"}});
    AddMonitorGroup(modes, "Homing", {{"Home Sensor"}, {"Start Homing"}, {"Stop Homing"}, {"Axis Homed"}});
    // May be null, which counts as not being in Eng mode.
    const TzAppModes* app = app_services::Modes();
    // Made without rows because the first one depends on the mode: "Dwell Time" goes ahead of the
    // rest, and only in Eng mode.
    TzPropertyGroup& indexing = AddMonitorGroup(modes, "Indexing", {});
    if (app && app->IsEngMode())
        if (TzAttribute* dwell = Attr(Entry{"Dwell Time"}))
            indexing.AddProperty(dwell);
    for (const char* name : {"In Dwell", "In Motion", "Pause", "Start", "Stop", "End of Sequence"})
        if (TzAttribute* attribute = Attr(Entry{name}))
            indexing.AddProperty(attribute);
    // Makes twelve names, "Index Select 0 Input" to "Index Select 5 Input" and then the six
    // outputs, matching bits in the Brenn status table. The joined text is a temporary that lasts
    // only until Attr has returned.
    for (const char* side : {" Input", " Output"})
        for (int i = 0; i <= 5; ++i)
            if (TzAttribute* attribute = Attr(Entry{("Index Select " + std::to_string(i) + side).c_str()}))
                indexing.AddProperty(attribute);
}
