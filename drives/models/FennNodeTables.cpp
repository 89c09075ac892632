/*
 * Holds the content of the Fenn drive nodes as constant tables and turns it into live property
 * groups and tree items. A table row names an attribute by source, name and id; Resolve looks it
 * up on the drive or on one of its pages, and Fill walks a table recursively and adds what was
 * found to a property group. NewMonitorTree runs Fill with the current engineering mode, while
 * AddPageNodes makes a tree item for each wanted child and has NewPageNode choose its manager. The
 * tables stay fixed once built, but Fill can rename an attribute of the drive, and later lookups
 * allow for that.
 */
#include "drives/models/FennNodeTables.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/shell/TzMonitor.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/FennAnalogOut.h"
#include "drives/io/TzDNetFennNodeMgr.h"
#include "drives/io/TzDeviceNetFenn.h"
#include "drives/io/TzDigInFenn.h"
#include "drives/io/TzDigInNodeMgrFenn.h"
#include "drives/io/TzDigOutNodeMgrFenn.h"
#include "drives/io/TzDigOutFenn.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzPageNodeMgr.h"
#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzEncodersNodeMgrFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/motor/TzMotorNodeMgrFenn.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/TzFollower.h"
#include "drives/params/TzOperMode.h"
#include "drives/params/TzOperModeNodes.h"
#include "drives/params/TzPreset.h"
#include "drives/scope/TzKestScope.h"
#include "drives/scope/TzScopeNodeMgr.h"
#include "drives/service/TzFaults.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/tuning/FennTuningNodeMgr.h"
#include "drives/tuning/TzTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <deque>
#include <string>

namespace fenn_node {

namespace {

using S = Source;

// Command ids of the Fenn nodes.
constexpr unsigned kVelocityPanel = 32843;
constexpr unsigned kCurrentPanel = 32842;
constexpr unsigned kIndexingPanel = 32825;
// The drive rows and the SERCOS rows both use this id and the two reset ids below, so a changed
// number takes effect in both tables.
constexpr unsigned kClearFaults = 32855;
constexpr unsigned kResetDrive = 32844;
constexpr unsigned kResetEeprom = 32845;

// AddPageNodes inserts the items in the order of these rows. NewPageNode chooses the manager from
// the page value; the class name in the third column is not consulted there, so changing that text
// alone does not change which manager is built.
const Child kDriveChildren[] = {
    {"Mode Configuration", 2, "TzOperModeNodeMgr", Page::OperMode},
    {"Motor", 35, "TzMotorNodeMgrFenn", Page::Motor},
    {"Tuning", 7, "TzTuningNodeMgr", Page::Tuning},
    {"Encoders", 11, "TzEncodersNodeMgrFenn", Page::Encoders},
    {"Digital Inputs", 3, "TzDigInNodeMgrFenn", Page::DigIn},
    {"Digital Outputs", 4, "TzDigOutNodeMgrFenn", Page::DigOut},
    {"Analog Outputs", 6, "FennAnalogOutNodeMgr", Page::AnalogOut},
    {"Monitor", 36, "TzMonitorNodeMgr", Page::Monitor},
    {"Oscilloscope", 37, "TzScopeNodeMgr", Page::Scope},
    {"Faults", 38, "TzFaultsNodeMgr", Page::Faults},
    {"DeviceNet", 39, "TzDNetFennNodeMgr", Page::DeviceNet},
    {"Service Info", 40, "TzServiceInfoNodeMgr", Page::ServiceInfo},
};

// The place of these rows in memory matters as well as their content. NewPageNode recognises the
// SERCOS form of the digital inputs and faults by checking that the Child it was given lies inside
// this array, so callers must pass on references to these very rows. The motor row carries the
// sercos flag instead.
const Child kSercosChildren[] = {
    {"Motor", 35, "TzMotorNodeMgrFenn", Page::Motor, true},
    {"Digital Inputs", 3, "TzDigInNodeMgrFenn", Page::DigIn},
    {"Monitor", 36, "TzMonitorNodeMgr", Page::Monitor},
    {"Oscilloscope", 37, "TzScopeNodeMgr", Page::Scope},
    {"Faults", 38, "TzFaultsNodeMgr", Page::Faults},
    {"Service Info", 40, "TzServiceInfoNodeMgr", Page::ServiceInfo},
};

// Entries without a source or id fall back to Source::Drive and id 0, so these are looked up on
// the drive by name alone. That works because each of these names belongs to a single drive
// parameter.
const Group kCommunications{"Communications",
                            {{"Drive Address"}, {"Broadcast Address"}, {"Baud Rate"}, {"Frame Format"}}};
const Group kPrecision{"Display Precision",
                       {{"Velocity Precision"}, {"Position Precision"}, {"Acceleration Precision"},
                        {"Current Precision"}}};
// The ids are required here: the auxiliary encoder group uses the same six names for other
// parameters. Looked up by name alone, "Velocity Label" could not tell 0xAFFFF from 0x17DFFFF.
const Group kMotorUnits{"Motor Encoder Units",
                        {{"Velocity Label", S::Drive, 0xAFFFF},
                         {"Velocity Scale", S::Drive, 0x9FFFF},
                         {"Position Label", S::Drive, 0x8FFFF},
                         {"Position Scale", S::Drive, 0x7FFFF},
                         {"Acceleration Label", S::Drive, 0xCFFFF},
                         {"Acceleration Scale", S::Drive, 0xBFFFF}}};
// Same names and order as the motor encoder group, told apart from it only by the ids.
const Group kAuxiliaryUnits{"Auxiliary Encoder Units",
                            {{"Velocity Label", S::Drive, 0x17DFFFF},
                             {"Velocity Scale", S::Drive, 0x17CFFFF},
                             {"Position Label", S::Drive, 0x17BFFFF},
                             {"Position Scale", S::Drive, 0x17AFFFF},
                             {"Acceleration Label", S::Drive, 0x17FFFFF},
                             {"Acceleration Scale", S::Drive, 0x17EFFFF}}};

// Takes the group by value, so the flag is set on a copy. The shared constants passed in stay
// expanded for the full drive node, which uses them directly.
Group Collapsed(Group group)
{
    group.collapsed = true;
    return group;
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// shared groups such as kCommunications are copied in at that moment, which means they must
// already be constructed; a call from another static initialiser could come too early.
const Group& MakeDriveProperties()
{
    // The outer name is empty because Fill does not copy it. "Position Rollover" and "Size" are
    // listed twice on purpose: one row has the real parameter id, the other has -1, which is a
    // non-zero id and so is matched like any other. "Zero Speed" and the "Posn Compare" rows carry
    // ids because status bits of the drive have the same names. The trailing true on "Position
    // Limits" is indexingOnly, so Fill drops that whole group on other drive classes.
    static const Group group{
        "",
        {{"Name"}, {"Auto Motor Iden", S::Motor}, {"Motor Model", S::Motor}, {"Motor Forward Dir"}, {"Displayed Units"}},
        {
            {"Operation Modes", {{"Operation Mode"}, {"Oper Mode Override"}}},
            {"Machine Cycle",
             {{"Single-Turn Absolute"},
              {"Position Rollover", S::Drive, 0x194FFFF},
              {"Position Rollover", S::Drive, -1},
              {"Size", S::Drive, 0x193FFFF},
              {"Size", S::Drive, -1}}},
            kCommunications,
            {"Current Limits", {{"Positive"}, {"Negative"}}},
            {"Position Limits",
             {{"Positive Decel Distance"}, {"Negative Decel Distance"}, {"Enable Soft Limits"},
              {"Positive Soft Limit"}, {"Negative Soft Limit"}},
             {},
             true},
            {"Speed Functions", {{"Zero Speed", S::Drive, 0x22FFFF}, {"Speed Window"}, {"Up to Speed"}}},
            {"Position Functions",
             {{"In Position Size"},
              {"In Position Time"},
              {"Posn Compare 1 Polarity"},
              {"Posn Compare 1 Type"},
              {"Posn Compare 1", S::Drive, 0x15D0000},
              {"Posn Compare 1 Max"},
              {"Posn Compare 2 Polarity"},
              {"Posn Compare 2 Type"},
              {"Posn Compare 2", S::Drive, 0x15D0001},
              {"Posn Compare 2 Max"}}},
            kPrecision,
            kMotorUnits,
            kAuxiliaryUnits,
        }};
    return group;
}

// A flat list without sub-groups. "Zero Speed" needs the id 0xCFFFFF to select the status bit; the
// speed setting of the same name has the id 0x22FFFF.
const Entry kDriveStatus[] = {{"Drive Enabled"},     {"In Position"},       {"In Position Window"},
                              {"Up To Speed"},       {"In Speed Window"},   {"Zero Speed", S::Drive, 0xCFFFFF},
                              {"Pos Current Limit"}, {"Neg Current Limit"}, {"Bus Power"},
                              {"Bus Voltage"}};

// "Current Signals": 15 entries in engineering mode, 8 otherwise.
const Group kCurrentSignals{"Current Signals",
                            {{"Current - Analog Limit Input", S::Tuning},
                             {"Current - Average", S::Tuning},
                             {"Current - Command", S::Tuning},
                             {"D-Axis Error", S::Tuning, 0, true},
                             {"D-Axis Feedback", S::Tuning, 0, true},
                             {"Current - Feedback", S::Tuning},
                             {"Loop Gain", S::Tuning, 0, true},
                             {"Neg Current Limit"},
                             {"Current - Peak -", S::Tuning},
                             {"Current - Peak +", S::Tuning},
                             {"Pos Current Limit"},
                             {"Q-Axis Error", S::Tuning, 0, true},
                             {"Q-Axis Feedback", S::Tuning, 0, true},
                             {"Current - U-Phase", S::Tuning, 0, true},
                             {"Current - W-Phase", S::Tuning, 0, true}}};

// Kept as one constant because both monitor trees include it in their "Encoders" group.
const Group kAuxiliaryInput{"Auxiliary Input",
                            {{"Position - Auxiliary", S::Encoders},
                             {"A", S::Encoders},
                             {"B", S::Encoders},
                             {"Z", S::Encoders}}};

// Makes one entry for each number from first to last, both included, by putting the number in
// place of "%d". "Output %d State" with 1 and 4 gives "Output 1 State" to "Output 4 State"; a
// first above last gives no entries.
std::vector<Entry> Numbered(const char* format, int first, int last, Source source)
{
    // An Entry stores a bare pointer, so the text must outlive the tables and must not move. A
    // deque leaves its existing elements in place when it grows at the end, whereas a vector would
    // move the strings and leave earlier entries pointing at old storage. Each call adds its names
    // for good, so it belongs in tables that are built once, not in code that runs repeatedly.
    static std::deque<std::string> names; // the tables keep pointers into it
    std::vector<Entry> entries;
    for (int n = first; n <= last; ++n) {
        std::string name = format;
        // The format must contain "%d". Without it find returns npos and replace throws
        // std::out_of_range. Only the first occurrence is replaced.
        name.replace(name.find("%d"), 2, std::to_string(n));
        names.push_back(name);
        // The pointer is taken from the stored string, after the push. The local name is gone at
        // the end of the pass.
        entries.push_back({names.back().c_str(), source});
    }
    return entries;
}

// The full drive's monitor tree with every possible row. What a given drive shows is decided later
// by Fill, which drops engineering rows, indexing groups and attributes that cannot be found.
const Group& MakeDriveMonitorTree()
{
    // The lambda runs once, on the first call, because parts of the tree need loops that an
    // initialiser list cannot hold.
    static const Group tree = [] {
        // The relay comes first, followed by outputs 1 to 4, so the "Digital Outputs" group has
        // five entries.
        std::vector<Entry> outputs{{"Relay State", S::DigOut}};
        for (const Entry& entry : Numbered("Output %d State", 1, 4, S::DigOut))
            outputs.push_back(entry);
        // In the rows the third value is the id and the fourth marks engineering mode, so "0,
        // true" means any id, engineering only. The same name may occur under two sources: "Analog
        // Command In" is taken from the drive in "Drive Status" but from the analog page in "Mode
        // Configuration". "Indexing" and "Homing" have an empty group list before the final true,
        // because indexingOnly follows it. Fault names include their number and have to match the
        // attribute's name exactly.
        return Group{
            "",
            {},
            {
                {"Drive Status",
                 {{"Analog Command In"},
                  {"Brake"},
                  {"Bus Voltage"},
                  {"Commutation Angle", S::Drive, 0, true},
                  {"Disable Serial Communications"},
                  {"Drive Enabled"},
                  {"Drive Temperature"},
                  {"Fault State"},
                  {"Firmware Version", S::ServiceInfo},
                  {"Forward Enable"},
                  {"Motor Temperature", S::Motor},
                  {"Operating Mode", S::Tuning},
                  {"Operation Mode Override"},
                  {"PICS Number", S::ServiceInfo},
                  {"Ready"},
                  {"Reverse Enable"}}},
                {"Mode Configuration",
                 {},
                 {
                     {"Analog", {{"Analog Command In", S::Analog}, {"Remove Command Offset", S::Analog}}},
                     {"Preset",
                      {{"Preset Select Line 0", S::Preset},
                       {"Preset Select Line 1", S::Preset},
                       {"Preset Select Line 2", S::Preset},
                       {"Preset Select Line 3", S::Preset},
                       {"Preset Select Line 4", S::Preset},
                       {"Preset Select Line 5", S::Preset},
                       {"Define Position", S::Preset}}},
                     {"Follower", {{"Follower Enable", S::Follower}}},
                     {"Indexing",
                      {{"Selected Index", S::Indexing},
                       {"Batch Count", S::Indexing},
                       {"Absolute Index Started before Homing", S::Indexing, 0, true},
                       {"End of Batch Count", S::Indexing, 0, true},
                       {"Sequence Complete", S::Indexing},
                       {"In Accel or Constant Velocity", S::Indexing},
                       {"In Decel", S::Indexing},
                       {"In Dwell", S::Indexing},
                       {"In Motion", S::Indexing},
                       {"At Index 0 Position", S::Indexing},
                       {"At Index 1 Position", S::Indexing},
                       {"Index is Being Aborted", S::Indexing, 0, true},
                       {"Move Adjusted by Registration", S::Indexing, 0, true},
                       {"Negative Distance Index", S::Indexing, 0, true},
                       {"Pause Index", S::Indexing},
                       {"Previous Index with Nonzero Velocity", S::Indexing, 0, true},
                       {"Registered", S::Indexing},
                       {"Registration Input Seen", S::Indexing, 0, true},
                       {"Registration Sensor", S::Indexing},
                       {"Reversing Direction", S::Indexing, 0, true},
                       {"Start Index", S::Indexing},
                       {"Start Index Execution", S::Indexing, 0, true},
                       {"Start New Index Execution", S::Indexing, 0, true},
                       {"Stop Index", S::Indexing},
                       {"Define Position", S::Indexing}},
                      {},
                      true},
                     {"Homing",
                      {{"Define Home", S::Homing},
                       {"Home Sensor", S::Homing},
                       {"Pause Homing", S::Homing},
                       {"Start Homing", S::Homing},
                       {"Stop Homing", S::Homing},
                       {"Axis Homed", S::Homing}},
                      {},
                      true},
                 }},
                {"Position Signals",
                 {{"Position - Command", S::Tuning},
                  {"Position - Error", S::Tuning},
                  {"Position - Motor Feedback", S::Tuning},
                  {"Position - Auxiliary Encoder"},
                  {"In Position"},
                  {"In Position Window"},
                  {"Position - Error Peak -", S::Tuning},
                  {"Position - Error Peak +", S::Tuning},
                  {"Posn Compare 1", S::Drive, 0xCFFFFF},
                  {"Posn Compare 2", S::Drive, 0xCFFFFF},
                  {"Negative Overtravel Input"},
                  {"Positive Overtravel Input"},
                  {"Negative Overtravel"},
                  {"Positive Overtravel"}}},
                {"Velocity Signals",
                 {{"Velocity - Command", S::Tuning},
                  {"Velocity - Error", S::Tuning},
                  {"Velocity - Motor Feedback", S::Tuning},
                  {"In Speed Window"},
                  {"Integrator Inhibit", S::Tuning},
                  {"Up To Speed"},
                  {"Zero Speed", S::Drive, 0x22FFFF}}},
                kCurrentSignals,
                {"Encoders",
                 {},
                 {{"Motor Output", {{"Position Strobe", S::Encoders}, {"Tracking", S::Encoders}}},
                  {"Motor Input",
                   {{"Position - Motor Feedback", S::Encoders},
                    {"Encoder Temperature", S::Encoders},
                    {"A", S::Encoders},
                    {"B", S::Encoders},
                    {"Z", S::Encoders},
                    {"Negative Overtravel", S::Encoders},
                    {"Positive Overtravel", S::Encoders},
                    {"S1", S::Encoders},
                    {"S2", S::Encoders},
                    {"S3", S::Encoders},
                    {"Thermostat", S::Encoders},
                    {"Sine", S::Encoders, 0, true},
                    {"Cosine", S::Encoders, 0, true},
                    {"Startup Commutation Complete", S::Encoders}}},
                  kAuxiliaryInput}},
                {"Digital Inputs", Numbered("Input %d State", 1, 8, S::DigIn)},
                {"Digital Outputs", outputs},
                {"Analog Output", {{"Analog Output Value", S::AnalogOut}}},
                {"Faults",
                 {{"Fault Disable", S::Faults},
                  {"Fault Reset Input", S::Faults},
                  {"4:Motor Overtemp", S::Faults},
                  {"5:IPM Fault", S::Faults},
                  {"9:Bus Undervoltage", S::Faults},
                  {"10:Bus Overvoltage", S::Faults},
                  {"17:User current", S::Faults},
                  {"18:Overspeed", S::Faults},
                  {"19:Following Error", S::Faults},
                  {"20:Motor Encoder State", S::Faults},
                  {"21:Auxiliary Encoder State", S::Faults},
                  {"23:Thermal Protect Filter", S::Faults},
                  {"22:Motor Filter", S::Faults},
                  {"24:Velocity Error", S::Faults},
                  {"26:User Velocity", S::Faults}}},
            }};
    }();
    return tree;
}

// The SERCOS node offers a subset of the drive's properties: the groups for operation modes,
// limits, and speed and position functions are left out.
const Group& MakeSercosProperties()
{
    // Uses collapsed copies of the four shared groups. An entry added to one of the shared
    // constants therefore turns up in both nodes.
    static const Group group{"",
                             {{"Name"}, {"Auto Motor Iden", S::Motor}, {"Motor Model", S::Motor}, {"Displayed Units"}},
                             {Collapsed(kCommunications), Collapsed(kPrecision), Collapsed(kMotorUnits),
                              Collapsed(kAuxiliaryUnits)}};
    return group;
}

const Entry kSercosStatus[] = {{"Drive Enabled"}, {"Bus Power"}, {"Bus Voltage"}};

// The SERCOS monitor tree, built once like the full one. It has no "Mode Configuration", "Analog
// Output" or "Faults" group, and its remaining groups are shorter or shared.
const Group& MakeSercosMonitorTree()
{
    static const Group tree = [] {
        std::vector<Entry> inputs;
        // Inputs 5 and 6 are left out, so one range will not do. Numbered is called with first
        // equal to last and returns a single entry each time, which makes six in all.
        for (int n : {1, 2, 3, 4, 7, 8})
            for (const Entry& entry : Numbered("Input %d State", n, n, S::DigIn))
                inputs.push_back(entry);
        // The last group gives "Relay State" the caption "Brake". Fill applies a caption to the
        // attribute itself and not just to this tree, so the new name is seen wherever the same
        // attribute is used.
        return Group{
            "",
            {},
            {
                {"Drive Status",
                 {{"Brake"},
                  {"Bus Voltage"},
                  {"Commutation Angle", S::Drive, 0, true},
                  {"Drive Enabled"},
                  {"Drive Temperature"},
                  {"Fault State"},
                  {"Firmware Version", S::ServiceInfo},
                  {"Motor Temperature", S::Motor},
                  {"Operating Mode", S::Tuning},
                  {"PICS Number", S::ServiceInfo}}},
                {"Position Signals",
                 {{"Position - Command", S::Tuning},
                  {"Position - Error", S::Tuning},
                  {"Position - Motor Feedback", S::Tuning},
                  {"Position - Auxiliary Encoder"}}},
                {"Velocity Signals",
                 {{"Velocity - Command", S::Tuning},
                  {"Velocity - Error", S::Tuning},
                  {"Velocity - Motor Feedback", S::Tuning}}},
                kCurrentSignals,
                {"Encoders",
                 {},
                 {{"Motor Input",
                   {{"Position - Motor Feedback", S::Encoders},
                    {"Encoder Temperature", S::Encoders},
                    {"A", S::Encoders},
                    {"B", S::Encoders},
                    {"Z", S::Encoders},
                    {"S1", S::Encoders},
                    {"S2", S::Encoders},
                    {"S3", S::Encoders},
                    {"Thermostat", S::Encoders},
                    {"Sine", S::Encoders, 0, true},
                    {"Cosine", S::Encoders, 0, true},
                    {"Startup Commutation Complete", S::Encoders}}},
                  kAuxiliaryInput}},
                {"Digital Inputs", inputs},
                // The relay drives the brake of a SERCOS drive.
                {"Digital Outputs", {{"Relay State", S::DigOut, 0, false, "Brake"}}},
            }};
    }();
    return tree;
}

// The true on the indexing panel is only data at this point. Whoever reads the rows has to compare
// the drive class and leave that row out.
const CommandRow kDriveRows[] = {
    {"Velocity Control Panel...", kVelocityPanel},
    {"Current Control Panel...", kCurrentPanel},
    {"Indexing Control Panel...", kIndexingPanel, true},
    {"Clear Faults", kClearFaults},
    {"Reset Drive", kResetDrive},
    {"Reset EEPROM to Factory Settings", kResetEeprom},
};
// The control panel commands are absent for the SERCOS node; the remaining three match the last
// three drive rows in text and id.
const CommandRow kSercosRows[] = {
    {"Clear Faults", kClearFaults},
    {"Reset Drive", kResetDrive},
    {"Reset EEPROM to Factory Settings", kResetEeprom},
};

// Gives the object whose attributes a source refers to. Null means the drive has no such page, and
// Resolve then reports the entry as missing.
TzObject* PageOf(TzDrive& drive, Source source)
{
    // The mode pages are reached through this object, so the five cases that use it test it for
    // null first. The other pages are asked of the drive directly.
    TzOperMode* modes = drive.GetOperMode();
    switch (source) {
    case S::Drive: return &drive;
    case S::Analog: return modes ? static_cast<TzObject*>(modes->GetAnalog()) : nullptr;
    case S::Preset: return modes ? static_cast<TzObject*>(modes->GetPreset()) : nullptr;
    case S::Follower: return modes ? static_cast<TzObject*>(modes->GetFollower()) : nullptr;
    case S::Indexing: return modes ? static_cast<TzObject*>(modes->GetIndexing()) : nullptr;
    case S::Homing: return modes ? static_cast<TzObject*>(modes->GetHoming()) : nullptr;
    case S::Motor: return drive.GetMotor();
    case S::Tuning: return drive.GetTuning();
    case S::Encoders: return drive.GetEncoders();
    case S::DigIn: return drive.GetDigIn();
    case S::DigOut: return drive.GetDigOut();
    case S::AnalogOut: return drive.GetAnalogOut();
    case S::Faults: return drive.GetFaults();
    case S::ServiceInfo: return drive.GetServiceInfo();
    }
    // The switch has no default, which lets a compiler warn when a new Source has no case. This
    // return covers a value outside the enumeration.
    return nullptr;
}

// Lookup for pages that have no Find of their own. It returns the first attribute whose name
// matches and, when the entry has an id, whose id matches too.
TzAttribute* FindInLists(TzObject& object, const Entry& entry)
{
    // The order of the lists settles duplicates. With id 0, a property is found before a status or
    // miscellaneous attribute of the same name. Null slots in the lists are skipped.
    for (auto* list : {&object.GetProperties(), &object.GetStatus(), &object.GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute && attribute->GetName() == entry.name && (!entry.id || attribute->GetAttribute() == entry.id))
                return attribute;
    return nullptr;
}

} // namespace

// This accessor and those below hand out views of storage that lives until the program ends, so
// the results can be kept. The property and monitor accessors build their table on first use.
std::span<const Child> DriveChildren() { return kDriveChildren; }
const Group& DriveProperties() { return MakeDriveProperties(); }
std::span<const Entry> DriveStatus() { return kDriveStatus; }
const Group& DriveMonitorTree() { return MakeDriveMonitorTree(); }
std::span<const CommandRow> DriveCommandRows() { return kDriveRows; }
std::span<const Child> SercosChildren() { return kSercosChildren; }
const Group& SercosProperties() { return MakeSercosProperties(); }
std::span<const Entry> SercosStatus() { return kSercosStatus; }
const Group& SercosMonitorTree() { return MakeSercosMonitorTree(); }
std::span<const CommandRow> SercosCommandRows() { return kSercosRows; }

// Turns a table row into the live attribute. Id 0 means that the name alone decides; any other id,
// -1 included, must match as well.
TzAttribute* Resolve(TzDrive& drive, const Entry& entry)
{
    if (entry.source == S::Drive) {
        // The drive's name is not searched for among its parameters but has its own getter.
        // Wrapping the text in std::string makes this a comparison of characters and not of
        // pointers.
        if (std::string(entry.name) == "Name")
            return drive.GetName();
        // For example, "Size" with 0x193FFFF and "Size" with -1 are two different parameters, and
        // only the form with an id can reach each of them.
        return entry.id ? drive.Find(entry.name, entry.id) : drive.Find(entry.name);
    }
    TzObject* page = PageOf(drive, entry.source);
    if (!page)
        return nullptr;
    // A page built on a parameter table brings its own Find. The cast gives null for other page
    // types, which are searched list by list instead.
    if (auto* table = dynamic_cast<legacy::TablePage*>(page))
        return entry.id ? table->Find(entry.name, entry.id) : table->Find(entry.name);
    return FindInLists(*page, entry);
}

// Adds the entries first and then the sub-groups, in table order, calling itself for each
// sub-group. The name and collapsed flag of the table passed in are not applied; a caller that
// wants them must set them on the group.
void Fill(TzPropertyGroup& group, const Group& table, TzDrive& drive, bool engineering)
{
    for (const Entry& entry : table.entries) {
        // Tested before the lookup, so outside engineering mode a hidden entry with a caption does
        // not rename its attribute either.
        if (entry.eng && !engineering)
            continue;
        TzAttribute* attribute = Resolve(drive, entry);
        // Renamed by an earlier tree of the same drive.
        if (!attribute && entry.caption)
            attribute = Resolve(drive, Entry{entry.caption, entry.source, entry.id, entry.eng});
        // An attribute that is not found is passed over silently. For the SERCOS relay, the first
        // tree finds "Relay State" and renames it to "Brake"; the next tree no longer finds "Relay
        // State" and reaches the same attribute through its caption. Without that second lookup
        // the row would vanish from every tree after the first.
        if (attribute) {
            if (entry.caption)
                attribute->SetName(entry.caption);
            group.AddProperty(attribute);
        }
    }
    for (const Group& sub : table.groups) {
        // Skips the group together with everything nested in it. The class is read from the drive,
        // so the same table serves both kinds of drive.
        if (sub.indexingOnly && drive.GetClass() != TzDrive::kIndexingClassId)
            continue;
        // The new group is handed to its parent by AddGroup below and is not deleted here. It is
        // added even if none of its entries could be resolved.
        auto* made = new TzPropertyGroup;
        made->SetName(sub.name);
        made->SetCollapsed(sub.collapsed);
        Fill(*made, sub, drive, engineering);
        group.AddGroup(made);
    }
}

// Chooses the manager class for a page kind and binds it to the page object, the tree item and the
// view. A new Page value needs a case here before a table uses it.
TzNodeMgr* NewPageNode(TzDrive& drive, const Child& child, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    switch (child.page) {
    case Page::Monitor: return new TzMonitorNodeMgr(drive.GetMonitor(), item, tree);
    case Page::OperMode: return new TzOperModeNodeMgr(drive.GetOperMode(), item, tree);
    case Page::Encoders: return new TzEncodersNodeMgrFenn(drive.GetEncoders(), item, tree);
    case Page::Motor:
        // The motor page takes its SERCOS form from the flag in the row, unlike the inputs and
        // faults, which use the row's address.
        return new TzMotorNodeMgrFenn(drive.GetMotor(), item, tree, child.sercos);
    case Page::DeviceNet:
        // The returned child is not used, so the call counts only for its effect on the drive. It
        // has to stay ahead of GetDeviceNet, which fetches the page for the manager.
        drive.GetChild(TzDeviceNetFenn::kClassId);
        return new TzDNetFennNodeMgr(drive.GetDeviceNet(), item, tree);
    case Page::DigIn: {
        // The SERCOS node's list of children gives the SERCOS form of the inputs.
        const std::span<const Child> sercos = kSercosChildren;
        // True only for a row inside kSercosChildren, from its first element up to but not
        // including its end. The "Digital Inputs" rows of the two tables are equal field by field,
        // so the address is the only thing that separates them; a copied Child would give the full
        // drive's form.
        const bool isSercos = &child >= sercos.data() && &child < sercos.data() + sercos.size();
        return new TzDigInNodeMgrFenn(drive.GetDigIn(), item, tree, isSercos);
    }
    case Page::DigOut: return new TzDigOutNodeMgrFenn(drive.GetDigOut(), item, tree);
    case Page::Faults: {
        const std::span<const Child> sercos = kSercosChildren;
        // Same address test as for the inputs, since the "Faults" rows of the two tables are also
        // identical.
        const bool isSercos = &child >= sercos.data() && &child < sercos.data() + sercos.size();
        return new TzFaultsNodeMgr(drive.GetFaults(), item, tree, isSercos);
    }
    case Page::AnalogOut: return new FennAnalogOutNodeMgr(drive.GetAnalogOut(), item, tree);
    case Page::Tuning: return new FennTuningNodeMgr(drive.GetTuning(), item, tree);
    case Page::Scope: return new TzScopeNodeMgr(drive.GetScope(), item, tree);
    case Page::ServiceInfo: return new TzServiceInfoNodeMgr(drive.GetServiceInfo(), item, tree);
    default: break;
    }
    const std::pair<Page, TzObject*> pages[] = {
        {Page::Motor, drive.GetMotor()},
        {Page::Encoders, drive.GetEncoders()},
        {Page::DigIn, drive.GetDigIn()},       {Page::DigOut, drive.GetDigOut()}};
    for (const auto& [kind, page] : pages)
        if (kind == child.page)
            return new TzPageNodeMgr(item, page, tree);
    return nullptr;
}

// The filter must hold a callable: an empty std::function throws when it is called. To insert all
// children, pass one that returns true.
void AddPageNodes(TzDrive& drive, std::span<const Child> children, QTreeWidgetItem* item, TzWorkspaceView* tree,
                  const std::function<bool(const Child&)>& wanted)
{
    // The loop variable has to remain a reference, because NewPageNode looks at the address of the
    // row. A copy would make SERCOS inputs and faults look like those of the full drive.
    for (const Child& child : children) {
        if (!wanted(child))
            continue;
        // Constructing the item with a parent appends it there and gives the parent ownership, so
        // no separate insertion or delete is needed.
        auto* childItem = new QTreeWidgetItem(item, {QString::fromLatin1(child.caption)});
        childItem->setData(0, TzOffLineDBNodeMgr::kImageRole, child.image);
        // The order is fixed: the manager needs the item to be constructed, and it is attached to
        // the item before SetupNode runs, so the link already exists during set-up.
        TzNodeMgr* node = NewPageNode(drive, child, childItem, tree);
        TzWorkspaceView::SetNodeMgr(childItem, node);
        node->SetupNode();
    }
}

// Returns a newly allocated, unnamed root group to the caller.
TzPropertyGroup* NewMonitorTree(TzDrive& drive, const Group& table)
{
    const TzAppModes* app = app_services::Modes();
    auto* root = new TzPropertyGroup;
    // Without an application modes object the tree is built as outside engineering mode. The mode
    // is read once, so a tree already built does not follow a later change; it has to be built
    // again.
    Fill(*root, table, drive, app && app->IsEngMode());
    return root;
}

} // namespace fenn_node
