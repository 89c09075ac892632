/*
 * Builds the parameter, status and command tables of the three linear drive families from constant
 * records and lists of names. MakeOstrel picks the records shared with VexaA by name and appends
 * the linear ones; MakeQuen and MakeTravex each start from a fresh MakeOstrel result and drop,
 * replace or extend its records, some for a range of firmware versions. Records are found by the
 * exact text of their names, so a renamed parameter has to be renamed in the name lists and
 * comparisons that mention it too. The accessors at the end build a table set on its first use and
 * hand out references and spans to data that lasts as long as the program.
 */
#include "drives/models/LinearParameters.h"

#include "drives/models/DriveOptionLists.h"

#include <array>
#include <iterator>
#include <vector>

namespace linear_param {

namespace {

using namespace drive_param;

// The largest signed 32-bit value, 2^31 - 1. A double holds every 32-bit integer exactly, so
// nothing is rounded when it serves as a limit.
constexpr double kMaxLong = 2147483647.0;
// 2^23, the upper limit of both counts of the gear pair.
constexpr double kMaxGearCount = 8388608;
// The number holds the major version times 256 plus the minor one: 1 * 256 + 20 = 276.
constexpr std::uint32_t kTravexNew = 276;  // firmware 1.20: the Travex attributes from it on, or up to it

// The mode pairs of every family, then the linear drives' own two.
constexpr auto kOperationModes =
    drive_lists::Join(drive_lists::kIndexingModePairs, std::array<Option, 1>{{{13, "Plx_SYSTEM"}}});
// The number of an option is the digit stored in the drive, the text is what is shown: the digit 2
// reads as "No Action", which is also the default of "Overtravel Stop Method".
constexpr std::array<Option, 3> kOvertravel{{{0, "Current Control"}, {1, "Dynamic Brake"}, {2, "No Action"}}};
constexpr std::array<Option, 2> kShunt{{{0, "Internal"}, {1, "External"}}};
// Not kShunt with one more entry: 1 is "External" there but "Internal+External" here, and
// "External" has moved to 2. The same stored digit therefore means different wiring in the two
// lists, and a record has to point to the list of its own family.
constexpr std::array<Option, 3> kTravexShunt{{{0, "Internal"}, {1, "Internal+External"}, {2, "External"}}};
constexpr std::array<Option, 2> kGearChange{{{0, "Enable Only on Drive Disabled "}, {1, "Always Enable"}}};
// The number is the digit's value and the text its hexadecimal character, so 10 appears as "A" and
// 15 as "F".
constexpr std::array<Option, 16> kHexDigits{{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"},
                                             {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}, {10, "A"}, {11, "B"},
                                             {12, "C"}, {13, "D"}, {14, "E"}, {15, "F"}}};
// The first four hexadecimal digits, for the touch probe fields that stop at 3.
constexpr std::array<Option, 4> kQuarterDigits{{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}};
constexpr std::array<Option, 10> kDigits{{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"},
                                          {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}}};
constexpr std::array<Option, 2> kZones{{{0, "Check All Zone"}, {1, "Check Appointed Zone"}}};
// The control modes of "Statuses" with the drive's own HBR code.
#define CONTROL_MODES(HBR)                                                                                  \
    {{{0, "Analog Current Input/None", " C"},                                                                \
      {0, "Analog Velocity Input/None", " S"},                                                               \
      {0, "Follower/None", " F"},                                                                            \
      {0, "Preset Velocity/None", " P"},                                                                     \
      {0, "Preset Velocity/Follower", "PF"},                                                                 \
      {0, "Preset Velocity/Analog Velocity Input", "PS"},                                                    \
      {0, "Preset Velocity/Analog Current Input", "PC"},                                                     \
      {0, "Analog Velocity Input/Follower", "SF"},                                                           \
      {0, "Analog Current Input/Follower", "CF"},                                                            \
      {0, "Analog Current Input/Analog Velocity Input", "CS"},                                               \
      {0, "Indexing/None", " I"},                                                                            \
      {0, HBR, "NN"}}}
// All numbers are 0 here because the two-character code tells the modes apart. Codes of one letter
// have a leading blank, so that they fill the two characters "Control Mode" takes from "Statuses":
// " S" is "Analog Velocity Input/None", while "SF" is "Analog Velocity Input/Follower". Without
// the blank a code would no longer match the width of the field.
constexpr std::array<Option, 12> kOstrelControlModes CONTROL_MODES("Os HBR");
// Differs from the Ostrel list in the text for "NN" alone.
constexpr std::array<Option, 12> kTravexControlModes CONTROL_MODES("VexaN HBR");
#undef CONTROL_MODES

// The list type follows the kind of record that uses it. Ulong lists serve attributes with a drive
// number of their own, such as 0, 217 and 526; Long lists serve one-digit fields cut out of a
// composite; Strings lists serve the two-character control mode code. The records keep the address
// of their list, which stays valid because these constants have static storage.
constexpr OptionList kOperationModesList = List(Options::Ulong, 2, kOperationModes);
constexpr OptionList kOvertravelList = List(Options::Long, 2, kOvertravel);
constexpr OptionList kShuntList = List(Options::Long, 2, kShunt);
constexpr OptionList kTravexShuntList = List(Options::Long, 2, kTravexShunt);
// The same options are wrapped twice. This one is for attribute 217 as a whole, on Ostrel and
// Travex; the Long one below is for Quen, where the mode is one digit of that attribute.
constexpr OptionList kVelocityLimitModeUlong = List(Options::Ulong, 2, drive_lists::kVelocityLimitModes);
constexpr OptionList kVelocityLimitModeList = List(Options::Long, 2, drive_lists::kVelocityLimitModes);
constexpr OptionList kDisableEnableList = List(Options::Long, 2, drive_lists::kDisableEnable);
constexpr OptionList kDisableEnableUlong = List(Options::Ulong, 2, drive_lists::kDisableEnable);
constexpr OptionList kGearChangeList = List(Options::Long, 2, kGearChange);
constexpr OptionList kHexDigitList = List(Options::Long, 4, kHexDigits);
constexpr OptionList kQuarterDigitList = List(Options::Long, 4, kQuarterDigits);
constexpr OptionList kDigitList = List(Options::Long, 2, kDigits);
constexpr OptionList kZoneList = List(Options::Long, 2, kZones);
constexpr OptionList kOstrelControlModeList = List(Options::Strings, 0, kOstrelControlModes);
constexpr OptionList kTravexControlModeList = List(Options::Strings, 0, kTravexControlModes);

// ---- Ostrel ---------------------------------------------------------------------------

// The settings the linear drives share with VexaA, taken as they are.
constexpr const char* kSharedSettings[] = {
    "CPLD Version", "Drive Address", "Save Powerup", "ZYN Motor Model", "Displayed Units",
    "Position Scaling Label", "Position Scaling Data", "Velocity Scaling Label", "Velocity Scaling Data",
    "Acceleration Scaling Label", "Acceleration Scaling Data", "Selection of 4 Basic Modes", "AC Line Loss Check",
    "Command Polarity", "Fault and Disable Braking", "Auxiliary Function Selection 1", "Emergency Stop Input",
    "Auxiliary Function Selection 2", "Follower", "Jog Velocity Command", "Acceleration Time",
    "Deceleration Time", "Acceleration Limits", "Acceleration", "Deceleration", "S-Curve Time",
    "Manual Velocity Limit", "Velocity Window", "Up to Velocity", "In Position Size", "Near Position Size",
    "Positive Internal Current Limit", "Negative Internal Current Limit", "Positive External Current Limit",
    "Negative External Current Limit", "Maximum Stopping Current", "Initial Current Bias",
    "Current Feedback Squared Integrator Interval", "RMS Current Feedback Threshold 1",
    "RMS Current Feedback Threshold 2", "Power Sag Warning Enable", "Power Sag Current Limit",
    "Power Sag Current Limit Release Time", "Brake Inactive Delay", "Disable Delay", "Brake Active Delay",
    "Braking Application Velocity", "Display Monitoring Variable on Status Display Mode",
    "Display Monitor Variable after Power Cycle", "Monitor Variable",
};

// Neither a drive number nor a composite stands behind these two records, and both carry the
// Disabled flag. The default depends on the motor type: 200 ms for rotary and 72 ms for linear.
// MakeTravex raises the maximum.
constexpr Def kTimesToMaxSpeed[] = {
    {.id = -1, .name = "Acceleration Time to Max Speed", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive,
     .min = 1, .max = 8333333, .valueKind = Value::Shown, .value = "200", .rotary = "200", .linear = "72",
     .flags = Disabled},
    {.id = -1, .name = "Deceleration Time to Max Speed", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive,
     .min = 1, .max = 8333333, .valueKind = Value::Shown, .value = "200", .rotary = "200", .linear = "72",
     .flags = Disabled},
};

// MakeQuen leaves this record out, and Quen's property names don't list it either.
constexpr Def kOperationMode{.id = 0, .name = "Operation Modes (Main/Override)", .kind = Kind::Choice,
                             .valueKind = Value::Text, .value = "Follower/None", .options = &kOperationModesList,
                             .flags = Observed};
// The limits are those of an unsigned 16-bit number. MakeTravex takes the range check off this
// record.
constexpr Def kAliasId{.id = 33, .name = "Alias ID", .kind = Kind::Ulong, .range = Range::Shown, .min = 0,
                       .max = 65535, .valueKind = Value::Shown, .value = "0"};
// Here the whole attribute 217 is the choice. MakeQuen swaps this record for a composite and a
// digit field that use the same number and name.
constexpr Def kVelocityLimit{.id = 217, .name = "Velocity Limit Mode", .kind = Kind::Choice,
                                 .valueKind = Value::Text, .value = "Disabled", .options = &kVelocityLimitModeUlong};
// A field inside another parameter: start counts characters from the left of the composite's text,
// beginning at 0, and length is how many are taken. With the text "0020", start 2 gives "2", which
// is "No Action". The composite is one of kSharedSettings; if its name were removed there, this
// field would have nothing to be cut from.
constexpr Def kOvertravelStop{.id = -1, .name = "Overtravel Stop Method", .kind = Kind::Choice,
                              .valueKind = Value::Text, .value = "No Action", .composite = "Selection of 4 Basic Modes",
                              .start = 2, .length = 1, .options = &kOvertravelList};
// The last digit of a four-digit text, as start is 3. MakeTravex keeps the field but gives it the
// three-way option list, where the digits have other meanings.
constexpr Def kShuntConnection{.id = -1, .name = "Shunt Resistor Connection", .kind = Kind::Choice,
                               .valueKind = Value::Text, .value = "Internal",
                               .composite = "Auxiliary Function Selection 2", .start = 3, .length = 1,
                               .options = &kShuntList};
// The first digit of "Follower". The default is given as an option number and not as text, so it
// doesn't depend on the wording in kGearChange.
constexpr Def kGearRatioChange{.id = -1, .name = "Gear Ratio Change", .kind = Kind::Choice, .valueKind = Value::Index,
                               .value = "0", .composite = "Follower", .start = 0, .length = 1,
                               .options = &kGearChangeList};

// The touch probe settings as four digits of "Touch Probe Function".
constexpr Def kTouchProbe[] = {
    {.id = 321, .name = "Touch Probe Function", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Observed | Bitfield},
    {.id = -1, .name = "Touch Probe Edge", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Touch Probe Function", .start = 0, .length = 1, .options = &kHexDigitList, .minText = "0",
     .maxText = "F"},
    {.id = -1, .name = "Touch Probe Source", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Touch Probe Function", .start = 1, .length = 1, .options = &kQuarterDigitList, .minText = "0",
     .maxText = "3"},
    {.id = -1, .name = "Touch Probe Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Touch Probe Function", .start = 2, .length = 1, .options = &kQuarterDigitList, .minText = "0",
     .maxText = "3"},
    {.id = -1, .name = "Enable Touch Probe", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Touch Probe Function", .start = 3, .length = 1, .options = &kQuarterDigitList, .minText = "0",
     .maxText = "3"},
};

constexpr Def kEmergencyStopDelay{.id = 527, .name = "Emergency Stop Delay Time", .kind = Kind::Long, .units = "%",
                                  .range = Range::Shown, .min = 0, .max = 100, .valueKind = Value::Shown,
                                  .value = "0", .flags = Observed};
constexpr Def kSto{.id = 526, .name = "STO Circuit Verification Mode", .kind = Kind::Choice, .valueKind = Value::Text,
                   .value = "Disable", .options = &kDisableEnableUlong, .flags = Disabled};
// The default equals the minimum. The two belong together: a default lowered without the minimum
// would lie outside the range, which is why MakeTravex sets both to 0.
constexpr Def kShuntResistance{.id = 524, .name = "External Shunt Resistance", .kind = Kind::Ulong, .units = "ohm",
                               .range = Range::Shown, .min = 18, .max = 1000, .valueKind = Value::Shown,
                               .value = "18"};
constexpr Def kShuntPower{.id = 525, .name = "External Shunt Resistor Power Rate", .kind = Kind::Ulong,
                          .units = "Watt", .range = Range::Shown, .min = 0, .max = 5000, .valueKind = Value::Shown,
                          .value = "0"};

// The first gear pair: two counts the drive stores and the ratio text the user edits,
// which the gear update manager keeps in step.
constexpr Def kGear[] = {
    {.id = 305, .name = "1st Gear Ratio, Follower Counts", .kind = Kind::Ulong, .range = Range::Drive, .min = 1,
     .max = kMaxGearCount, .valueKind = Value::Shown, .value = "1", .flags = Hidden | Observed},
    {.id = 306, .name = "1st Gear Ratio, Master Counts", .kind = Kind::Ulong, .scale = 1, .range = Range::Drive,
     .min = 1, .max = kMaxGearCount, .valueKind = Value::Shown, .value = "1", .flags = Hidden | Observed},
    {.id = -1, .name = "1st Gear Ratio", .kind = Kind::String, .size = 0, .units = "Master Counts:Follower Counts",
     .valueKind = Value::Text, .value = "1:1", .flags = Observed, .ft = "3.06:3.05",
     .refresh = {"1st Gear Ratio, Master Counts", "1st Gear Ratio, Follower Counts"}},
};

// Listed among the settings although its number, Id(4, 76), is from the same group as the monitor
// values in kOwnStatus.
constexpr Def kAliasAtEeprom{.id = Id(4, 76), .name = "Alias ID at EEPROM", .kind = Kind::Ulong,
                             .valueKind = Value::Internal, .value = "0"};

// Builds the record of one preset velocity. Units and scale come from the named objects and not
// from fixed text, so they follow the scaling the user has chosen. The range is symmetric, which
// leaves out the lowest 32-bit value, -2147483648. NUMBER is the drive's number for the parameter,
// N is used in the name alone.
#define PRESET(N, NUMBER)                                                                                      \
    Def{.id = NUMBER, .name = "Preset Velocity " #N, .kind = Kind::Long, .unitsObject = "VelocityUnits",          \
        .scaleObject = "VelocityScale", .range = Range::Drive, .min = -kMaxLong, .max = kMaxLong,                 \
        .valueKind = Value::Internal, .value = "0", .rotary = "0", .linear = "0.000"}
// The drive numbers run without a gap from 209 for the first preset to 215 for the seventh. Quen's
// settings keep these records, but its property names don't list them.
constexpr Def kPresets[] = {PRESET(1, 209), PRESET(2, 210), PRESET(3, 211), PRESET(4, 212),
                            PRESET(5, 213), PRESET(6, 214), PRESET(7, 215)};
#undef PRESET

// Names of status records taken from VexaA's table. "Current Operating Mode" has to stay here
// although kStatusOrder doesn't name it, since MakeTravex adds it to the status order.
constexpr const char* kSharedStatus[] = {
    "Statuses", "Within Velocity/Position Window", "Rotation Detection", "Drive Enabled",
    "Current Limit - Positive", "Current Limit - Negative", "Soft Enabled", "IO Status",
    "Current Operating Mode", "Fault/Warning", "Warning Status", "Position Command Count Frequency",
    "Commutation Angle", "Mechanical Angle", "Shunt Power Limit Ratio", "Bus Voltage", "Absolute Single Turn",
    "Instantaneous Shunt Power", "Drive Utilization", "Absolute Maximum Current Command", "Current Feedback(RMS)",
    "Maximum Current Feedback(RMS)", "High pass filtered Current Command Output(ANF)",
    "High Pass Filtered Current Command Variance(ANF)", "Resonance Estimation Frequency(ANF)",
    "Touch Probe Position 1 Positive Value", "Touch Probe Position 1 Negative Value",
    "Touch Probe Position 2 Positive Value", "Touch Probe Position 2 Negative Value",
    "Touch Probe 1 Positive Edge Counter", "Touch Probe 1 Negative Edge Counter",
    "Touch Probe 2 Positive Edge Counter", "Touch Probe 2 Negative Edge Counter", "Power Accumulated Time",
    "Motion Build Date", "Motor Power Limit Ratio", "Drive Power Limit Ratio", "Brake Control",
    "Absolute Position Valid", "Current Limited", "Velocity Limited", "Within Near-Position Window",
};

// A read-only bit of monitor word 25 (the names are also "Statuses" fields) and a
// read-only monitor value of the linear drives' own numbers.
#define BIT25(BITNO, NAME)                                                                                     \
    Def{.id = Id(4, 25), .name = NAME, .kind = Kind::Bool, .size = 4, .bit = BITNO, .valueKind = Value::Text,    \
        .value = "false", .flags = ReadOnly}
// The status records that aren't copied from VexaA. Some names occur twice in a drive's tables:
// both current limits are also in kSharedStatus, and "Touch Probe Function" is also setting 321. A
// lookup by name alone can't tell such a pair apart; the number can, for instance Id(4, 79) for
// the monitored touch probe word. With the hexadecimal format a value of 418 reads "01A2 (h)", as
// 256 + 160 + 2 = 418.
constexpr Def kOwnStatus[] = {
    {.id = -1, .name = "Control Mode", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Analog Velocity Input/None", .composite = "Statuses", .start = 0, .length = 2,
     .options = &kOstrelControlModeList, .flags = ReadOnly | Observed},
    {.id = Id(4, 12), .name = "Absolute Rotations", .kind = Kind::Long, .units = "Revs", .flags = ReadOnly | Disabled},
    BIT25(0, "Current Limit - Negative"),
    BIT25(1, "Current Limit - Positive"),
    BIT25(11, "Integrator Inhibit"),
    // Shown in hexadecimal, "01A2 (h)".
    {.id = Id(4, 79), .name = "Touch Probe Function", .kind = Kind::Long, .valueKind = Value::Internal, .value = "0",
     .flags = ReadOnly, .format = 4},
    {.id = Id(4, 80), .name = "Touch Probe Status", .kind = Kind::Long, .valueKind = Value::Internal, .value = "0",
     .flags = ReadOnly, .format = 4},
    {.id = Id(4, 43), .name = "EtherCAT Build Date", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "0",
     .flags = ReadOnly},
};
#undef BIT25

// Not a copy of the settings table: "Warning Status" is a status record, and settings such as
// "Overtravel Stop Method" are absent. Both gear counts appear twice, before the ratio text and
// after it, so code going through the list can't take the names as unique. The firmware version
// name has to equal the one OstrelTables passes to MakeOstrel.
constexpr const char* kOstrelProperties[] = {
    "Operation Modes (Main/Override)", "Drive Address", "Alias ID", "ZYN Motor Model", "Displayed Units",
    "Position Scaling Label", "Position Scaling Data", "Velocity Scaling Label", "Velocity Scaling Data",
    "Acceleration Scaling Label", "Acceleration Scaling Data", "Selection of 4 Basic Modes",
    "Auxiliary Function Selection 1", "Auxiliary Function Selection 2", "Jog Velocity Command", "Acceleration Time",
    "Acceleration Time to Max Speed", "Deceleration Time", "Deceleration Time to Max Speed", "S-Curve Time",
    "Manual Velocity Limit", "Velocity Limit Mode", "Velocity Window", "Up to Velocity", "Follower",
    "In Position Size", "Near Position Size", "Touch Probe Function", "Positive Internal Current Limit",
    "Negative Internal Current Limit", "Positive External Current Limit", "Negative External Current Limit",
    "Maximum Stopping Current", "Initial Current Bias", "Current Feedback Squared Integrator Interval",
    "RMS Current Feedback Threshold 1", "RMS Current Feedback Threshold 2", "Brake Inactive Delay", "Disable Delay",
    "Brake Active Delay", "Braking Application Velocity", "Display Monitoring Variable on Status Display Mode",
    "Power Sag Warning Enable", "Power Sag Current Limit", "Power Sag Current Limit Release Time",
    "Ostrel Current Firmware Version", "CPLD Version", "Warning Status", "Enable Touch Probe", "Touch Probe Mode",
    "Touch Probe Source", "Touch Probe Edge", "External Shunt Resistance", "External Shunt Resistor Power Rate",
    "STO Circuit Verification Mode", "Emergency Stop Delay Time", "1st Gear Ratio, Follower Counts",
    "1st Gear Ratio, Master Counts", "Alias ID at EEPROM", "Shunt Resistor Connection", "Gear Ratio Change",
    "1st Gear Ratio", "1st Gear Ratio, Master Counts", "1st Gear Ratio, Follower Counts", "Preset Velocity 1",
    "Preset Velocity 2", "Preset Velocity 3", "Preset Velocity 4", "Preset Velocity 5", "Preset Velocity 6",
    "Preset Velocity 7",
};

// The positions matter: MakeTravex inserts a name at index 9, right after "IO Status" at index 8.
// An entry added or removed before that point moves the place where the new name lands.
constexpr const char* kStatusOrder[] = {
    "Statuses", "Position Command Count Frequency", "Commutation Angle", "Mechanical Angle",
    "Shunt Power Limit Ratio", "Bus Voltage", "Absolute Rotations", "Absolute Single Turn", "IO Status",
    "Instantaneous Shunt Power", "Drive Utilization", "Absolute Maximum Current Command", "Current Feedback(RMS)",
    "Maximum Current Feedback(RMS)", "High pass filtered Current Command Output(ANF)",
    "High Pass Filtered Current Command Variance(ANF)", "Resonance Estimation Frequency(ANF)",
};

// An entry is known by its position, as the names repeat: "XCE" occurs four times and "ETC" with
// "13" twice. New commands can't be put in between without shifting the rest, and Travex uses the
// leading part of this same array, so a change there affects both families.
constexpr vexaa::CommandDef kOstrelCommands[] = {
    {"ETC", "12", 1}, {"ETC16", "", 0}, {"JOG", "", 0},   {"ETC", "13", 1}, {"ETC", "20", 1},
    {"ETC", "13", 1}, {"SVROF", "", 0}, {"SVRON", "", 0}, {"XCE", "", 0},   {"XCE", "", 0},
    {"XCE", "", 0},   {"XCE", "", 0},   {"PDW00101003TT&SAVE", "", 0},      {"SF1", "", 0},
    {"SF2", "", 0},
};

// Adds copies of the records at the end of the table, in their order; an empty span adds nothing.
// The span must not refer to the table itself, because the insertion may move its elements while
// they are being read.
void Append(std::vector<Def>& table, std::span<const Def> records)
{
    table.insert(table.end(), records.begin(), records.end());
}

// Builds the tables that all three families start from. The record keeps the pointer firmwareName
// and not a copy of the text, so the text has to outlive the tables; the callers pass string
// literals.
vexan::Tables MakeOstrel(const char* firmwareName)
{
    // The order of the settings is fixed by the steps below: the firmware version, the records
    // shared with VexaA, the linear drives' own ones, then touch probe, gear and presets.
    // Composites such as "Follower" thereby come before the fields cut out of them.
    vexan::Tables tables;
    tables.settings.push_back({.id = -997, .name = firmwareName, .kind = Kind::Ulong});
    Append(tables.settings, Picked(vexaa::SettingsTable(), kSharedSettings));
    Append(tables.settings, kTimesToMaxSpeed);
    // The braces hold copies of the constants, and push_back copies them once more, so later
    // changes to a family's table never reach the constants.
    for (const Def& def : {kOperationMode, kAliasId, kVelocityLimit, kOvertravelStop, kShuntConnection,
                           kGearRatioChange, kEmergencyStopDelay, kSto, kShuntResistance, kShuntPower, kAliasAtEeprom})
        tables.settings.push_back(def);
    Append(tables.settings, kTouchProbe);
    Append(tables.settings, kGear);
    Append(tables.settings, kPresets);

    // The shared records go in first and the own ones after them, so for the two current limit
    // names the VexaA record precedes the bit of monitor word 25.
    tables.status = Picked(vexaa::StatusTable(), kSharedStatus);
    Append(tables.status, kOwnStatus);

    tables.properties.assign(std::begin(kOstrelProperties), std::end(kOstrelProperties));
    tables.statusOrder.assign(std::begin(kStatusOrder), std::end(kStatusOrder));
    return tables;
}

// ---- Quen -----------------------------------------------------------------------------

constexpr Def kQuenVelocityLimitMode[] = {
    {.id = 217, .name = "Velocity Limit Mode", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Observed | Bitfield},
    {.id = -1, .name = "Velocity Limit Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disabled",
     .composite = "Velocity Limit Mode", .start = 3, .length = 1, .options = &kVelocityLimitModeList},
};

// The two lowest digits of the display selection, counted from the left like other fields: with
// "0025" the 1st digit is at index 3 and is 5, the 10th digit is at index 2 and is 2. The records
// have no version limits here, as Quen and Travex each set their own on a copy.
constexpr Def kQuenDisplayDigits[] = {
    {.id = -1, .name = "Display Number Select_1st Digit", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .composite = "Display Monitoring Variable on Status Display Mode", .start = 3, .length = 1,
     .options = &kDigitList, .minText = "0", .maxText = "9"},
    {.id = -1, .name = "Display Number Select_10th Digit", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .composite = "Display Monitoring Variable on Status Display Mode", .start = 2, .length = 1,
     .options = &kDigitList, .minText = "0", .maxText = "9"},
};

// One four-digit word holds the enable digit at index 3 and the zone digit at index 2: "0010"
// selects "Check Appointed Zone" and leaves the enable digit at 0. The levels and times after it
// are attributes of their own. The holding time counts in steps of 2 ms, so an entry of 10 means
// 20 ms and the maximum of 10000 means 20 s.
constexpr Def kCollision[] = {
    {.id = 36, .name = "Collision Detection Setting", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000", .flags = Bitfield},
    {.id = -1, .name = "Collision Detection Enable", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Disable", .composite = "Collision Detection Setting", .start = 3, .length = 1,
     .options = &kDisableEnableList},
    {.id = -1, .name = "Collision Detection Zone Setting", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .composite = "Collision Detection Setting", .start = 2, .length = 1, .options = &kZoneList},
    {.id = 447, .name = "Collision Detection Current Positive Level", .kind = Kind::Ulong, .units = "%",
     .range = Range::Drive, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "0"},
    {.id = 448, .name = "Collision Detection Current Negative Level", .kind = Kind::Ulong, .units = "%",
     .range = Range::Drive, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "0"},
    {.id = 449, .name = "Collision Detection Holding Time", .kind = Kind::Ulong, .units = "x2 ms",
     .range = Range::Drive, .min = 0, .max = 10000, .valueKind = Value::Shown, .value = "0"},
    {.id = 450, .name = "Collision Detection Speed Level", .kind = Kind::Ulong, .units = "rpm",
     .range = Range::Drive, .min = 0, .max = 6000, .valueKind = Value::Shown, .value = "0"},
};

// The names of the kCollision records in the same order. The two lists are written separately, so
// a record added to or renamed in one has to be changed in the other, and in kQuenProperties as
// well.
constexpr const char* kCollisionParameters[] = {
    "Collision Detection Setting",     "Collision Detection Enable",
    "Collision Detection Zone Setting", "Collision Detection Current Positive Level",
    "Collision Detection Current Negative Level", "Collision Detection Holding Time",
    "Collision Detection Speed Level",
};

// Compared with Ostrel's names, the operation mode and the preset velocities are absent, while the
// monitor variable, the two display digits and the collision parameters are added. The firmware
// version name has to match the one MakeQuen passes on.
constexpr const char* kQuenProperties[] = {
    "Drive Address", "Alias ID", "ZYN Motor Model", "Displayed Units", "Position Scaling Label",
    "Position Scaling Data", "Velocity Scaling Label", "Velocity Scaling Data", "Acceleration Scaling Label",
    "Acceleration Scaling Data", "Selection of 4 Basic Modes", "Auxiliary Function Selection 1",
    "Auxiliary Function Selection 2", "Jog Velocity Command", "Acceleration Time", "Acceleration Time to Max Speed",
    "Deceleration Time", "Deceleration Time to Max Speed", "S-Curve Time", "Manual Velocity Limit",
    "Velocity Limit Mode", "Velocity Window", "Up to Velocity", "Follower", "In Position Size", "Near Position Size",
    "Touch Probe Function", "Positive Internal Current Limit", "Negative Internal Current Limit",
    "Positive External Current Limit", "Negative External Current Limit", "Maximum Stopping Current",
    "Initial Current Bias", "Current Feedback Squared Integrator Interval", "RMS Current Feedback Threshold 1",
    "RMS Current Feedback Threshold 2", "Brake Inactive Delay", "Disable Delay", "Brake Active Delay",
    "Braking Application Velocity", "Display Monitoring Variable on Status Display Mode",
    "Power Sag Warning Enable", "Power Sag Current Limit", "Power Sag Current Limit Release Time",
    "Quen Current Firmware Version", "CPLD Version", "Warning Status", "Enable Touch Probe", "Touch Probe Mode",
    "Touch Probe Source", "Touch Probe Edge", "External Shunt Resistance", "External Shunt Resistor Power Rate",
    "STO Circuit Verification Mode", "Emergency Stop Delay Time", "1st Gear Ratio, Follower Counts",
    "1st Gear Ratio, Master Counts", "Alias ID at EEPROM", "Shunt Resistor Connection", "Gear Ratio Change",
    "1st Gear Ratio", "1st Gear Ratio, Master Counts", "1st Gear Ratio, Follower Counts", "Monitor Variable",
    "Display Number Select_1st Digit", "Display Number Select_10th Digit", "Collision Detection Setting",
    "Collision Detection Enable", "Collision Detection Zone Setting", "Collision Detection Current Positive Level",
    "Collision Detection Current Negative Level", "Collision Detection Holding Time",
    "Collision Detection Speed Level",
};

// Takes the record by value and returns the changed copy, so constant records can be passed in. A
// 0 leaves that end of the version range open: (259, 0) means from 259 on, (0, 259) means up to
// 259.
Def WithVersions(Def def, std::uint32_t first, std::uint32_t last)
{
    def.firstVersion = first;
    def.lastVersion = last;
    return def;
}

// Turns the Ostrel tables into Quen's. The settings are copied to a new vector because one record
// may become none, two or three, which would upset a loop over the vector being changed.
vexan::Tables MakeQuen()
{
    // A fresh set of tables, so nothing done here touches what OstrelTables returns.
    vexan::Tables tables = MakeOstrel("Quen Current Firmware Version");
    std::vector<Def> settings;
    for (const Def& def : tables.settings) {
        const std::string name = def.name;
        if (name == "Operation Modes (Main/Override)")
            continue;
        // One record becomes two of the same name: the four-digit word 217, and the choice cut
        // from its last digit. The word goes first, and the choice names it as its composite.
        if (name == "Velocity Limit Mode") {
            Append(settings, kQuenVelocityLimitMode);
            continue;
        }
        // The display value is chosen in two ways depending on the firmware: by one variable from
        // 259 on, or by two separate digits up to 259. All three records are in the table, and
        // their version ranges tell which apply.
        if (name == "Monitor Variable") {
            settings.push_back(WithVersions(def, 259, 0));
            for (const Def& digit : kQuenDisplayDigits)
                settings.push_back(WithVersions(digit, 0, 259));
            // The record has already been added with its version range; going on would add it a
            // second time without one.
            continue;
        }
        settings.push_back(def);
    }
    Append(settings, kCollision);
    // Has to wait until the loop is over, since def refers to elements of the vector that is
    // replaced here.
    tables.settings = std::move(settings);
    // Puts VexaA's own record in place of the Ostrel one, including its option list, while its
    // position in the table stays the same. front() needs a result that isn't empty, so this
    // relies on VexaA's status table having a "Control Mode".
    for (Def& def : tables.status)
        if (std::string(def.name) == "Control Mode")
            def = Picked(vexaa::StatusTable(), std::array<const char*, 1>{"Control Mode"}).front();
    // Replaces Ostrel's property names as a whole. The status order is left as MakeOstrel set it.
    tables.properties.assign(std::begin(kQuenProperties), std::end(kQuenProperties));
    return tables;
}

// ---- Travex ---------------------------------------------------------------------------

constexpr const char* kTouchProbeBits[] = {
    "Touch Probe 1 Enable", "Touch Probe 2 Enable", "Touch Probe 1 Trigger Event Mode",
    "Touch Probe 2 Trigger Event Mode", "Touch probe 1 Source", "Touch probe 2 Source",
    "Sampling at Positive Edge of Touch Probe 1", "Sampling at Negative Edge of Touch Probe 1",
    "Sampling at Positive Edge of Touch Probe 2", "Sampling at Negative Edge of Touch Probe 2",
};

// From firmware 1.20 on, and up to it.
constexpr const char* kTravexFromNew[] = {
    "Monitor Variable", "Shunt Resistor Connection", "External Shunt Resistance",
    "External Shunt Resistor Power Rate", "1st Gear Ratio", "1st Gear Ratio, Master Counts",
    "1st Gear Ratio, Follower Counts", "Gear Ratio Change", "STO Circuit Verification Mode", "Alias ID at EEPROM",
};
// Counterpart of the list above: the touch probe word with its four digit fields gives way to the
// separate records of kTouchProbeBits, and the two display digits give way to "Monitor Variable".
constexpr const char* kTravexUpToNew[] = {
    "Touch Probe Function", "Touch Probe Edge", "Touch Probe Source", "Touch Probe Mode", "Enable Touch Probe",
    "Display Number Select_1st Digit", "Display Number Select_10th Digit",
};

// Names the older touch probe fields and display digits along with "Monitor Variable", so which of
// them apply depends on the version ranges of the records. The shunt, gear and STO settings are in
// the Travex settings table but not in this list.
constexpr const char* kTravexProperties[] = {
    "Operation Modes (Main/Override)", "Drive Address", "Alias ID", "ZYN Motor Model", "Displayed Units",
    "Position Scaling Label", "Position Scaling Data", "Velocity Scaling Label", "Velocity Scaling Data",
    "Acceleration Scaling Label", "Acceleration Scaling Data", "Selection of 4 Basic Modes",
    "Auxiliary Function Selection 1", "Auxiliary Function Selection 2", "Jog Velocity Command", "Acceleration Time",
    "Acceleration Time to Max Speed", "Deceleration Time", "Deceleration Time to Max Speed", "S-Curve Time",
    "Manual Velocity Limit", "Velocity Limit Mode", "Velocity Window", "Up to Velocity", "Follower",
    "In Position Size", "Near Position Size", "Touch Probe Function", "Positive Internal Current Limit",
    "Negative Internal Current Limit", "Positive External Current Limit", "Negative External Current Limit",
    "Maximum Stopping Current", "Initial Current Bias", "Current Feedback Squared Integrator Interval",
    "RMS Current Feedback Threshold 1", "RMS Current Feedback Threshold 2", "Brake Inactive Delay", "Disable Delay",
    "Brake Active Delay", "Braking Application Velocity", "Display Monitoring Variable on Status Display Mode",
    "Power Sag Warning Enable", "Power Sag Current Limit", "Power Sag Current Limit Release Time",
    "Travex Current Firmware Version", "CPLD Version", "Warning Status", "Enable Touch Probe", "Touch Probe Mode",
    "Touch Probe Source", "Touch Probe Edge", "Monitor Variable", "Display Number Select_1st Digit",
    "Display Number Select_10th Digit", "Preset Velocity 1", "Preset Velocity 2", "Preset Velocity 3",
    "Preset Velocity 4", "Preset Velocity 5", "Preset Velocity 6", "Preset Velocity 7",
};

// Compares the texts and not the pointers: the conversion to std::string matters, because == on
// two character pointers would compare addresses, and equal literals needn't share one. Upper and
// lower case count as different, and an empty list gives false.
bool Among(const Def& def, std::span<const char* const> names)
{
    for (const char* name : names)
        if (std::string(def.name) == name)
            return true;
    return false;
}

// Turns the Ostrel tables into Travex's. A record goes through two steps: at most one branch
// changes its limits, units or options, and then the name lists set its version range. "External
// Shunt Resistance", for example, gets minimum 0, default "0" and first version 276.
vexan::Tables MakeTravex()
{
    vexan::Tables tables = MakeOstrel("Travex Current Firmware Version");
    std::vector<Def> settings;
    // A copy and not a reference, because the record is changed before it is added to the new
    // vector.
    for (Def def : tables.settings) {
        const std::string name = def.name;
        if (name == "Emergency Stop Delay Time")
            continue;
        if (name == "Alias ID") {
            // Changes the kind of check alone; the limits 0 and 65535 remain in the record.
            def.range = Range::None;
        } else if (name == "In Position Size") {
            def.max = 2500;
        } else if (name == "Near Position Size") {
            def.max = 50000;
        } else if (name == "Current Feedback Squared Integrator Interval") {
            // Unit and maximum are set together, as 60000 is a limit in milliseconds: one minute.
            def.units = "ms";
            def.max = 60000;
        } else if (name == "External Shunt Resistance") {
            // The minimum has to go down with the default, else the default of 0 would be below
            // the 18 ohm taken over from Ostrel.
            def.min = 0;
            def.value = "0";
        } else if (name == "Shunt Resistor Connection") {
            def.options = &kTravexShuntList;
        } else if (name == "Acceleration Time to Max Speed" || name == "Deceleration Time to Max Speed") {
            def.max = kMaxLong;
        }
        // The two tests are independent and no name is in both lists. A name put in both would get
        // 276 as its first and its last version.
        if (Among(def, kTravexFromNew))
            def.firstVersion = kTravexNew;
        if (Among(def, kTravexUpToNew))
            def.lastVersion = kTravexNew;
        settings.push_back(def);
        // The digits follow the variable they stand in for, with the opposite range: the variable
        // from 276 on, the digits up to 276.
        if (name == "Monitor Variable")
            for (const Def& digit : kQuenDisplayDigits)
                settings.push_back(WithVersions(digit, 0, kTravexNew));
    }
    // The touch probe settings for newer firmware, taken from VexaA's table. Iterating by value
    // allows the version to be set without altering the source.
    for (Def bit : Picked(vexaa::SettingsTable(), kTouchProbeBits)) {
        bit.firstVersion = kTravexNew;
        settings.push_back(bit);
    }
    tables.settings = std::move(settings);
    // Just the option list changes, since the field is the same two characters of "Statuses" and
    // the families differ in the text for "NN".
    for (Def& def : tables.status)
        if (std::string(def.name) == "Control Mode")
            def.options = &kTravexControlModeList;
    tables.properties.assign(std::begin(kTravexProperties), std::end(kTravexProperties));
    // Puts the name between "IO Status" and "Instantaneous Shunt Power". The vector must hold at
    // least nine names at this point, which the copy of kStatusOrder with its 17 provides.
    tables.statusOrder.insert(tables.statusOrder.begin() + 9, "Current Operating Mode");
    return tables;
}

} // namespace

// The tables are built on the first call and kept, so later calls cost next to nothing and the
// reference stays valid. C++ guarantees that the static is initialized once even if several
// threads make the first call together.
const vexan::Tables& OstrelTables()
{
    static const vexan::Tables tables = MakeOstrel("Ostrel Current Firmware Version");
    return tables;
}

// Quen's set is separate from Ostrel's and shares no records with it, so the order in which the
// two functions are first called doesn't matter.
const vexan::Tables& QuenTables()
{
    static const vexan::Tables tables = MakeQuen();
    return tables;
}

const vexan::Tables& TravexTables()
{
    static const vexan::Tables tables = MakeTravex();
    return tables;
}

// The span refers to a constant array with static storage, so callers may keep it.
std::span<const vexaa::CommandDef> OstrelCommands()
{
    return kOstrelCommands;
}

// A view of the beginning of Ostrel's commands, not a copy. kListedCommands must not exceed the 15
// entries of the array, as first() requires a count within the span.
std::span<const vexaa::CommandDef> TravexCommands()
{
    return std::span<const vexaa::CommandDef>(kOstrelCommands).first(kListedCommands);
}

// The names are plain text; the records behind them are in QuenTables, where MakeQuen adds them
// without a version limit.
std::span<const char* const> QuenCollisionParameters()
{
    return kCollisionParameters;
}

} // namespace linear_param
