/*
 * Builds the settings, status and list-order tables of a network drive family from constant name
 * lists and records plus the choices in TableOptions. MakeTables picks the shared records by name
 * from the VexaA tables, adjusts copies of a few of them, then appends the digit and gear records
 * defined here. Records and list orders are tied together only by their name texts, so a renamed
 * record must be renamed in each list that mentions it. Differences between firmware versions are
 * not decided here: both forms can be in one table, told apart by firstVersion and lastVersion.
 */
#include "drives/models/VexaNetworkParameters.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/models/VexaTouchProbe.h"

#include <array>
#include <cstring>

namespace vexan {

namespace {

using namespace drive_param;

// The records the network drives share with VexaA, taken from its tables as they are.
constexpr const char* kSharedSettings[] = {
    "CPLD Version",
    "Drive Address",
    "Serial Port Cfg",
    "Io Control Authority",
    "Save Powerup",
    "ZYN Motor Model",
    "Displayed Units",
    "Position Scaling Label",
    "Position Scaling Data",
    "Velocity Scaling Label",
    "Velocity Scaling Data",
    "Acceleration Scaling Label",
    "Acceleration Scaling Data",
    "Selection of 4 Basic Modes",
    "Auxiliary Function Selection 1",
    "Auxiliary Function Selection 2",
    "Follower",
    "Jog Velocity Command",
    // The rates and their drive parameters, with the switch that stands for no limit.
    "Acceleration Time",
    "Acceleration Time to Max Speed",
    "Deceleration Time",
    "Deceleration Time to Max Speed",
    "Acceleration Limits",
    "Acceleration",
    "Deceleration",
    "S-Curve Time",
    "Manual Velocity Limit",
    "Velocity Limit Mode Setting",
    "Field Weakening Mode",
    "Velocity Limit Mode",
    "Velocity Window",
    "Up to Velocity",
    "In Position Size",
    "Near Position Size",
    "Positive Internal Current Limit",
    "Negative Internal Current Limit",
    "Positive External Current Limit",
    "Negative External Current Limit",
    "Maximum Stopping Current",
    "Initial Current Bias",
    "Current Feedback Squared Integrator Interval",
    "RMS Current Feedback Threshold 1",
    "RMS Current Feedback Threshold 2",
    "Power Sag Warning Enable",
    "Power Sag Current Limit",
    "Power Sag Current Limit Release Time",
    "Brake Inactive Delay",
    "Disable Delay",
    "Brake Active Delay",
    "Braking Application Velocity",
    "Display Monitoring Variable on Status Display Mode",
    // Its fields: the power-cycle flag, the two digits of the display number and the
    // monitor value they choose together (5.10 D1-D0).
    "Display Monitor Variable after Power Cycle",
    "Display Number Select_10th Digit",
    "Display Number Select_1st Digit",
    "Monitor Variable",
    "Touch Probe Function",
    "STO Circuit Verification Mode",
};

// "Absolute Single Turn" is missing on purpose: MakeTables adds it when singleTurn is set. Of
// these twelve records only five also go into statusOrder; the others, such as "Control Mode", are
// defined but not listed.
constexpr const char* kSharedStatus[] = {
    "Statuses",
    "Control Mode",
    "Within Velocity/Position Window",
    "Rotation Detection",
    "Drive Enabled",
    "Current Limit - Positive",
    "Current Limit - Negative",
    "Soft Enabled",
    "Warning Status",
    "Absolute Rotations",
    "Current Feedback(RMS)",
    "Resonance Estimation Frequency(ANF)",
};

constexpr std::array<Option, 2> kGearChange{{{0, "Enable Only on Drive Disabled "}, {1, "Always Enable"}}};
// Source, mode and enable each use just the two low bits of their hexadecimal digit (bits 8-9, 4-5
// and 0-1 in the bit table of VexaTouchProbe.cpp), so their values end at 3. The edge digit uses
// all four bits, 12 to 15, and takes the full list up to F. For example the function text "3011"
// has edge 3, source 0, mode 1 and enable 1.
constexpr std::array<Option, 4> kQuarterDigits{{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}};
constexpr OptionList kGearChangeList = List(Options::Long, 2, kGearChange);
constexpr OptionList kHexDigitList = List(Options::Long, 4, drive_lists::kHexDigits);
constexpr OptionList kQuarterDigitList = List(Options::Long, 4, kQuarterDigits);

// First firmware version of the gear records; each record in kGear carries it.
constexpr std::uint32_t kGearFirst = 517;
// Must stay one above kDigitsLast. A family with both touch probe forms then has exactly one of
// them at a given version: the digits at 513, the bits at 514.
constexpr std::uint32_t kBitsFirst = 514;
constexpr std::uint32_t kDigitsLast = 513;
// Upper end of both gear counts, 2 to the power of 23. The lower end is 1, so a count of zero is
// outside the range.
constexpr double kMaxGearCount = 8388608;

// The first gear pair: two counts the drive stores and the ratio text the user edits,
// which a gear update manager keeps in step.
constexpr Def kGear[] = {
    {.id = -1, .name = "Gear Ratio Change", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Follower", .start = 0, .length = 1, .options = &kGearChangeList, .firstVersion = kGearFirst},
    {.id = 305, .name = "1st Gear Ratio, Follower Counts", .kind = Kind::Ulong, .range = Range::Shown, .min = 1,
     .max = kMaxGearCount, .valueKind = Value::Shown, .value = "1", .flags = Hidden, .firstVersion = kGearFirst},
    {.id = 306, .name = "1st Gear Ratio, Master Counts", .kind = Kind::Ulong, .range = Range::Shown, .min = 1,
     .max = kMaxGearCount, .valueKind = Value::Shown, .value = "1", .flags = Hidden, .firstVersion = kGearFirst},
    {.id = -1, .name = "1st Gear Ratio", .kind = Kind::String, .size = 0, .units = "Master Counts:Follower Counts",
     .valueKind = Value::Text, .value = "1:1", .firstVersion = kGearFirst, .ft = "3.06:3.05",
     .refresh = {"1st Gear Ratio, Master Counts", "1st Gear Ratio, Follower Counts"}},
};

// The touch probe settings as four digits of "Touch Probe Function".
constexpr Def kTouchProbeDigits[] = {
    {.id = -1, .name = "Touch Probe Edge", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Touch Probe Function", .start = 0, .length = 1, .options = &kHexDigitList,
     .lastVersion = kDigitsLast, .minText = "0", .maxText = "F"},
    {.id = -1, .name = "Touch Probe Source", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Touch Probe Function", .start = 1, .length = 1, .options = &kQuarterDigitList,
     .lastVersion = kDigitsLast, .minText = "0", .maxText = "3"},
    {.id = -1, .name = "Touch Probe Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Touch Probe Function", .start = 2, .length = 1, .options = &kQuarterDigitList,
     .lastVersion = kDigitsLast, .minText = "0", .maxText = "3"},
    {.id = -1, .name = "Enable Touch Probe", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Touch Probe Function", .start = 3, .length = 1, .options = &kQuarterDigitList,
     .lastVersion = kDigitsLast, .minText = "0", .maxText = "3"},
};

// The property order is split in two because the firmware row between the halves has a different
// name in each family. A settings record does not appear here by itself: "Save Powerup", "Velocity
// Limit Mode" and the touch probe bits and digits are in the settings table but in neither half.
constexpr const char* kPropertiesBeforeFirmware[] = {
    "Drive Address", "Serial Port Cfg", "Io Control Authority", "ZYN Motor Model", "Displayed Units",
    "Position Scaling Label", "Position Scaling Data", "Velocity Scaling Label", "Velocity Scaling Data",
    "Acceleration Scaling Label", "Acceleration Scaling Data", "Selection of 4 Basic Modes",
    "Auxiliary Function Selection 1", "Auxiliary Function Selection 2", "Jog Velocity Command", "Acceleration Time",
    "Acceleration Time to Max Speed", "Deceleration Time", "Deceleration Time to Max Speed", "S-Curve Time",
    "Manual Velocity Limit", "Velocity Limit Mode Setting", "Velocity Window", "Up to Velocity", "Follower",
    "In Position Size", "Near Position Size", "Touch Probe Function", "Positive Internal Current Limit",
    "Negative Internal Current Limit", "Positive External Current Limit", "Negative External Current Limit",
    "Maximum Stopping Current", "Initial Current Bias", "Current Feedback Squared Integrator Interval",
    "RMS Current Feedback Threshold 1", "RMS Current Feedback Threshold 2", "Brake Inactive Delay", "Disable Delay",
    "Brake Active Delay", "Braking Application Velocity", "Display Monitoring Variable on Status Display Mode",
    "Power Sag Warning Enable", "Power Sag Current Limit", "Power Sag Current Limit Release Time",
};
// The gear names are in the list for each family and version; the version limit is in their
// records, not here.
constexpr const char* kPropertiesAfterFirmware[] = {
    "CPLD Version", "STO Circuit Verification Mode", "1st Gear Ratio, Follower Counts",
    "1st Gear Ratio, Master Counts", "Gear Ratio Change", "1st Gear Ratio",
};

// The position in this array is the CommandIndex value, so a new entry needs its enumerator at the
// same place. For example kAnfTestRun is 5 and selects {"ETC", "20", 1}. Nothing ties the two
// lengths together at compile time.
constexpr vexaa::CommandDef kCommands[] = {
    {"ETC16", "", 0}, {"SVROF", "", 0}, {"SVRON", "", 0}, {"JOG", "", 0},
    {"ETC", "13", 1}, {"ETC", "20", 1}, {"PDW00101003TT&SAVE", "", 0},
};

// Compares the texts and not the pointers, since the record's name and the bit's name come from
// different tables. The match is exact, including the mixed "Touch Probe" and "Touch probe"
// spellings.
bool IsBitChoice(const Def& def)
{
    for (const vexa_touch_probe::Bit& bit : vexa_touch_probe::Bits())
        if (std::strcmp(def.name, bit.name) == 0)
            return true;
    return false;
}

} // namespace

Tables MakeTables(const TableOptions& options)
{
    Tables tables;
    // The same name pointer goes into the property order further down, which keeps the record and
    // its row in step.
    tables.settings.push_back({.id = -997, .name = options.firmwareName, .kind = Kind::Ulong});

    std::vector<const char*> shared(std::begin(kSharedSettings), std::end(kSharedSettings));
    // True for Bits and for Both. The bit records themselves are VexaA's, so only their names are
    // added to the list to pick.
    if (options.touchProbe != TouchProbe::Digits)
        for (const vexa_touch_probe::Bit& bit : vexa_touch_probe::Bits())
            shared.push_back(bit.name);
    // Each def is a copy, so the changes in this loop stay in this family's tables and do not
    // reach VexaA's records.
    for (Def def : Picked(vexaa::SettingsTable(), shared)) {
        // Only a family with both forms needs a start version on the bits. With Bits alone the
        // records keep the firstVersion they have in the VexaA table.
        if (IsBitChoice(def) && options.touchProbe == TouchProbe::Both)
            def.firstVersion = kBitsFirst;
        // The comparison must be for the whole name, because "Velocity Limit Mode Setting" is
        // another record in the same list and has to keep its own number.
        if (options.velocityLimitAlone && std::strcmp(def.name, "Velocity Limit Mode") == 0)
            def.ft = "2.17";
        tables.settings.push_back(def);
    }
    // True for Digits and for Both, so under Both the table holds the ten bit choices and the four
    // digit fields together, and the version limits choose between them.
    if (options.touchProbe != TouchProbe::Bits)
        for (const Def& def : kTouchProbeDigits)
            tables.settings.push_back(def);
    tables.settings.insert(tables.settings.end(), std::begin(kGear), std::end(kGear));

    std::vector<const char*> status(std::begin(kSharedStatus), std::end(kSharedStatus));
    // The option is tested twice, here for the record and below for its place in the order. The
    // two must change together, or the order would name a monitor that has no record.
    if (options.singleTurn)
        status.push_back("Absolute Single Turn");
    tables.status = Picked(vexaa::StatusTable(), status);

    tables.properties.assign(std::begin(kPropertiesBeforeFirmware), std::end(kPropertiesBeforeFirmware));
    tables.properties.push_back(options.firmwareName);
    tables.properties.insert(tables.properties.end(), std::begin(kPropertiesAfterFirmware),
                             std::end(kPropertiesAfterFirmware));

    // Built step by step because the optional row belongs directly after "Absolute Rotations". The
    // result has five names, or six with singleTurn.
    tables.statusOrder = {"Statuses", "Warning Status", "Absolute Rotations"};
    if (options.singleTurn)
        tables.statusOrder.push_back("Absolute Single Turn");
    tables.statusOrder.push_back("Current Feedback(RMS)");
    tables.statusOrder.push_back("Resonance Estimation Frequency(ANF)");
    return tables;
}

// The span refers to a constant array with static lifetime, so callers may keep it.
std::span<const vexaa::CommandDef> Commands()
{
    return kCommands;
}

} // namespace vexan
