/*
 * Describes the Solt drive's parameters, status values and commands as constant tables, so that
 * adding one is a matter of data. Two tables define the attributes, with their id, kind, limits,
 * default and option list; two lists of names pick from them, in order, those handled as
 * properties and as status. Attributes with id -1 have no number of their own, and many are cut
 * out of a composite text by start and length. The tables refer to each other by name, so a
 * misspelt name still compiles. The functions at the end are the only way in from outside.
 */
#include "drives/models/SoltParameters.h"

#include "app/online/TzOnLineStorage.h"
#include "drives/models/DriveOptionLists.h"

#include <array>

namespace solt {

namespace {

using namespace drive_param;

// The lists shared with the other drives are extended, not copied. The Solt entry comes after the
// shared ones, so the positions of those do not change, which matters for defaults given by index.
constexpr auto kModePairs =
    drive_lists::Join(drive_lists::kModePairs, std::array<Option, 1>{{{11, "Dual Current Control/None"}}});
// Here the key text identifies the entry and the number is an unused 0. The key is two characters
// long, the blank included, because "Control Mode" takes two characters from the start of
// "Statuses"; trimming the blank would stop " D" from matching.
constexpr auto kModePairKeys =
    drive_lists::Join(drive_lists::kModePairKeys, std::array<Option, 1>{{{0, "Dual Current Control/None", " D"}}});
// Used by "Current Operating Mode", which holds a single mode, while the pair lists above name two
// modes joined by a slash.
constexpr auto kOperatingModes =
    drive_lists::Join(drive_lists::kOperatingModes, std::array<Option, 1>{{{4, "Dual Current Control"}}});
// The number is the digit at position 3 of "Pr-0.02": the text "0002" gives 2 and so "Free Stop".
// The three digits before it belong to "Power Input", "Command Polarity" and "Overtravel Stop
// Method".
constexpr std::array<Option, 4> kBraking{
    {{0, "Brake and hold"}, {1, "Brake and release"}, {2, "Free Stop"}, {3, "Free Stop and hold"}}};

// "RDY" and the fault and warning codes of the status text.
constexpr std::array<Option, 41> kFaults{{
    {0, "No Error", "RDY"},
    {0, "Motor Overtemperature Fault", "E22"},
    {0, "IPM Fault", "E11"},
    {0, "Bus Undervoltage Fault", "E41"},
    {0, "Bus Overvoltage Fault", "E40"},
    {0, "Motor Overspeed Fault", "E50"},
    {0, "Excess Position Error Fault", "E51"},
    {0, "Motor Continuous Current Overload Fault", "E25"},
    {0, "Drive Overload Fault", "E27"},
    {0, "Encoder Data Range Fault", "E36"},
    {0, "Encoder Cable Open Fault", "E31"},
    {0, "Encoder Data Parameter Fault", "E38"},
    {0, "Drive Overtemperature Fault", "E24"},
    {0, "AC Line Loss Fault", "E42"},
    {0, "User Parameter Initialization Fault", "E63"},
    {0, "Current Feedback Offset Fault", "E13"},
    {0, "User Parameter Checksum Fault", "E61"},
    {0, "Watchdog Timeout Fault", "E53"},
    {0, "PWM Hardware Fault", "E10"},
    {0, "User Parameter Range Fault", "E62"},
    {0, "Drive Initialization Fault", "E70"},
    {0, "Shunt Overload Protection Fault", "E23"},
    {0, "Shunt Overcurrent Protection Fault", "E12"},
    {0, "Absolute Encoder Battery Fault", "E33"},
    {0, "Absolute Encoder Overspeed", "E34"},
    {0, "Absolute Encoder Multi-turn Count Fault", "E35"},
    {0, "Encoder Single-turn Count Fault", "E37"},
    {0, "Drive Set Up Fault", "E71"},
    {0, "Motor Power Cable Open Fault", "E20"},
    {0, "Motor Instantaneous Current Overload Fault", "E21"},
    {0, "Motor Mismatch Fault", "E28"},
    {0, "Continuous Power Overload Fault", "E26"},
    {0, "Encoder Type Mismatch Fault", "E30"},
    {0, "Encoder Communication Fault", "E32"},
    {0, "Serial Communication Fault", "E60"},
    {0, "Position Command Frequency Fault", "E52"},
    {0, "Warning: Absolute Encoder Battery", "W01"},
    {0, "Warning: Over Current Command", "W08"},
    {0, "Warning: Over Speed Command", "W10"},
    {0, "Warning: Digital IO Assignment", "W20"},
    {0, "Warning: Power Up Overspeed", "W04"},
}};

// The option lists only refer to the arrays, so both are constants at namespace level and can be
// pointed to by the tables below. Long and Ulong lists are matched by number.
constexpr OptionList kUnitsList = List(Options::Long, 1, drive_lists::kUnits);
constexpr OptionList kVelocityLimitList = List(Options::Ulong, 2, drive_lists::kVelocityLimitModes);
// The same mode pairs exist in two forms. This one goes by number and serves the setting
// "Operation Mode"; kModePairKeyList goes by text and serves the status "Control Mode". A new pair
// has to be added to both, with the same wording, if the two are to show alike.
constexpr OptionList kModePairList = List(Options::Ulong, 2, kModePairs);
constexpr OptionList kModePairKeyList = List(Options::Strings, 0, kModePairKeys);
constexpr OptionList kOperatingModeList = List(Options::Long, 2, kOperatingModes);
constexpr OptionList kBrakingList = List(Options::Long, 2, kBraking);
// Matched by the three-character code, since the numbers in kFaults are all 0. With "E40" in the
// status text the attribute reads "Bus Overvoltage Fault". The default of "Fault/Warning" is index
// 0, so "No Error" has to remain the first row. The array states its size, 41, which must be
// raised with each added row or the code does not compile.
constexpr OptionList kFaultList = List(Options::Strings, 0, kFaults);

// The lower limit of the three user scales. Being above zero it shuts out zero and negative
// scales, with which a value could not be converted back and forth.
constexpr double kScalingMin = 1.1920928955078125e-07; // 2^-23
// Unit of the current limits, which run from 0 to 500, and of "Initial Current Bias", which may be
// negative (-100 to 100) and is therefore a Long and not a Ulong.
constexpr const char* kPercentRated = "% rated motor current";

// Units and scale objects of the drive by quantity.
#define TZ_VELOCITY .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale"
// Both macros expand to designated initializers, which C++ accepts only in the order the fields
// are declared. They must therefore stand after the kind and before the range. A row that also
// needs a fixed scale cannot use them, because that field lies between the two they set;
// "Acceleration" writes its units, scale and scale object out for this reason. The object names
// are written without a blank and are not the attributes "Velocity Scale" and "Position Scale" of
// the status table.
#define TZ_POSITION .unitsObject = "PositionUnits", .scaleObject = "PositionScale"

// "Name" (951) is the object's own name attribute and is set up by the drive.
constexpr Def kSettings[] = {
    {.id = 0x0D, .name = "Drive Address", .kind = Kind::Ulong, .range = Range::Shown, .min = 1, .max = 255,
     .valueKind = Value::Shown, .value = "1"},
    {.id = Id(5, 0x0D), .name = "Save Powerup", .kind = Kind::Ulong, .valueKind = Value::Shown, .value = "1"},
    {.id = 0xD4, .name = "Manual Velocity Limit", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive,
     .min = 1, .max = 10000, .valueKind = Value::Shown, .value = "10000"},
    {.id = 0xD5, .name = "Velocity Limit Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disabled",
     .options = &kVelocityLimitList},
    {.id = 0, .name = "Operation Mode", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Analog Velocity Input/None", .options = &kModePairList, .flags = Observed},
    {.id = 2, .name = "Pr-0.02", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"},
    {.id = -1, .name = "Fault and Disable Braking", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Brake and release", .composite = "Pr-0.02", .start = 3, .length = 1, .options = &kBrakingList},
    {.id = -1, .name = "Power Input", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Pr-0.02", .start = 0, .length = 1, .falseText = "AC", .trueText = "DC"},
    {.id = -1, .name = "Command Polarity", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Pr-0.02", .start = 1, .length = 1, .falseText = "Normal", .trueText = "Inverted"},
    {.id = -1, .name = "Overtravel Stop Method", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Pr-0.02", .start = 2, .length = 1, .falseText = "Current Control", .trueText = "Dynamic Brake"},
    {.id = -1, .name = "Acceleration Limits", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .falseText = "Inactive", .trueText = "Active", .flags = Observed,
     .refresh = {"Acceleration Time", "Deceleration Time"}},
    {.id = -1, .name = "Acceleration", .kind = Kind::Ulong, .unitsObject = "AccelUnits", .scale = 600,
     .scaleObject = "AccelScale", .range = Range::Drive, .min = 10, .max = 600000, .valueKind = Value::Internal,
     .value = "150", .flags = Hidden | Observed},
    {.id = 0xCA, .name = "Acceleration Time", .kind = Kind::Ulong, .valueKind = Value::Shown, .value = "0",
     .flags = Observed},
    {.id = -1, .name = "Deceleration", .kind = Kind::Ulong, .unitsObject = "AccelUnits", .scale = 600,
     .scaleObject = "AccelScale", .range = Range::Drive, .min = 10, .max = 600000, .valueKind = Value::Internal,
     .value = "150", .flags = Hidden | Observed},
    {.id = 0xCB, .name = "Deceleration Time", .kind = Kind::Ulong, .valueKind = Value::Shown, .value = "0",
     .flags = Observed},
    {.id = 0xCC, .name = "S-Curve Time", .kind = Kind::Ulong, .units = "msec", .range = Range::Shown, .min = 0,
     .max = 5000, .valueKind = Value::Shown, .value = "0", .flags = Hidden},
    {.id = 0x191, .name = "Positive Internal", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "500"},
    {.id = 0x192, .name = "Negative Internal", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "500"},
    {.id = 0x193, .name = "Positive External", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "100"},
    {.id = 0x194, .name = "Negative External", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "100"},
    {.id = 0x195, .name = "Maximum Stopping Current", .kind = Kind::Ulong, .units = kPercentRated,
     .range = Range::Shown, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "500"},
    {.id = 0x1F6, .name = "Speed Window", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 0,
     .max = 1000, .valueKind = Value::Internal, .value = "10"},
    {.id = 0x1F7, .name = "Up to Speed", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 1,
     .max = 5000, .valueKind = Value::Internal, .value = "20"},
    {.id = 0x1F8, .name = "Zero Clamp", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 0,
     .max = 5000, .valueKind = Value::Internal, .value = "0"},
    {.id = 0x1F4, .name = "In Position Size", .kind = Kind::Ulong, TZ_POSITION, .range = Range::Drive, .min = 0,
     .max = 2500, .valueKind = Value::Internal, .value = "10"},
    {.id = 0x1F5, .name = "Near Position Size", .kind = Kind::Ulong, TZ_POSITION, .range = Range::Drive, .min = 0,
     .max = 2500, .valueKind = Value::Internal, .value = "20"},
    {.id = 0x1FA, .name = "Disable Delay", .kind = Kind::Ulong, .units = "msec", .scale = 0.1,
     .range = Range::Drive, .min = 0, .max = 1000, .valueKind = Value::Shown, .value = "0"},
    {.id = 0x1FC, .name = "Braking Application Speed", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive,
     .min = 0, .max = 1000, .valueKind = Value::Internal, .value = "100"},
    {.id = 0xC9, .name = "Velocity Command", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 0,
     .max = 5000, .valueKind = Value::Internal, .value = "500"},
    {.id = 0x196, .name = "Initial Current Bias", .kind = Kind::Long, .units = kPercentRated, .range = Range::Shown,
     .min = -100, .max = 100, .valueKind = Value::Shown, .value = "0"},
    {.id = 0x3C0, .name = "Displayed Units", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kUnitsList},
    {.id = 0x12C, .name = "Pr-3.00", .kind = Kind::Composite, .valueKind = Value::Text, .value = "2000"},
};

// One reply, "Statuses", feeds eight attributes, each by its position. In the default "
// P00000RDY0" characters 0 and 1 are the control mode, 2 and 3 the speed flags, 4 the enable flag,
// 5 and 6 the overtravel flags, 7 to 9 the code "RDY", which reads "No Error", and 10 the soft
// enable. The slices must keep to this layout and not overlap. Values with scale 10 and precision
// 1 arrive in tenths: a raw 1234 of "Commutation Angle" is 123.4 degrees.
constexpr Def kStatus[] = {
    {.id = Id(1, 0), .name = "Statuses", .kind = Kind::Composite, .valueKind = Value::Text, .value = " P00000RDY0",
     .flags = ReadOnly},
    {.id = Id(4, 0x0F), .name = "IO Status", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = "000000000000", .flags = ReadOnly | Observed},
    {.id = -1, .name = "Control Mode", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Analog Velocity Input/None", .composite = "Statuses", .start = 0, .length = 2,
     .options = &kModePairKeyList, .flags = ReadOnly | Observed},
    {.id = -1, .name = "Current Operating Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
     .options = &kOperatingModeList, .flags = ReadOnly, .refresh = {"IO Status"}},
    {.id = -1, .name = "In Speed Window", .kind = Kind::Bool, .composite = "Statuses", .start = 2, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Up to Speed", .kind = Kind::Bool, .composite = "Statuses", .start = 3, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Fault/Warning", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Statuses", .start = 7, .length = 3, .options = &kFaultList, .flags = ReadOnly},
    {.id = -1, .name = "Positive Overtravel", .kind = Kind::Bool, .composite = "Statuses", .start = 5, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Negative Overtravel", .kind = Kind::Bool, .composite = "Statuses", .start = 6, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Enabled", .kind = Kind::Bool, .composite = "Statuses", .start = 4, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Soft Enabled", .kind = Kind::Bool, .composite = "Statuses", .start = 10, .length = 1,
     .flags = ReadOnly},
    {.id = 1, .name = "Prm-001", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0001"},
    {.id = 0x3BA, .name = "Velocity Scale", .kind = Kind::Float, .units = "RPM per User Units",
     .unitsObject = "VelocityUserUnits", .range = Range::Shown, .min = kScalingMin, .max = 1e10,
     .valueKind = Value::Shown, .value = "1.0"},
    {.id = 0x3BB, .name = "Velocity Label", .kind = Kind::String, .size = 0, .valueKind = Value::Text, .value = "RPM"},
    {.id = 0x3B8, .name = "Position Scale", .kind = Kind::Float, .units = "Counts per User Units",
     .range = Range::Shown, .min = kScalingMin, .max = 1e10, .valueKind = Value::Shown, .value = "1.0"},
    {.id = 0x3B9, .name = "Position Label", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = "Counts"},
    {.id = 0x3BC, .name = "Acceleration Scale", .kind = Kind::Float, .units = "Revs/s^2 per User Units",
     .unitsObject = "AccelUserUnits", .range = Range::Shown, .min = kScalingMin, .max = 1e10,
     .valueKind = Value::Shown, .value = "1.0"},
    {.id = 0x3BD, .name = "Acceleration Label", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = "Revs/s/s"},
    {.id = Id(4, 0x07), .name = "Position Command Count Frequency", .kind = Kind::Long, .units = "killocounts/sec",
     .scale = 10, .precision = 1, .flags = ReadOnly},
    {.id = Id(4, 0x08), .name = "Commutation Angle", .kind = Kind::Long, .units = "degrees", .scale = 10,
     .precision = 1, .flags = ReadOnly},
    {.id = Id(4, 0x09), .name = "Mechanical Angle", .kind = Kind::Long, .units = "degrees", .scale = 10,
     .precision = 1, .flags = ReadOnly},
    {.id = Id(4, 0x0A), .name = "Shunt Power Limit Ratio", .kind = Kind::Long, .units = "%", .flags = ReadOnly},
    {.id = Id(4, 0x0B), .name = "Bus Voltage", .kind = Kind::Long, .units = "Volts", .flags = ReadOnly},
    {.id = Id(4, 0x0C), .name = "Absolute Rotations", .kind = Kind::Long, .units = "Revs", .flags = ReadOnly},
    {.id = Id(4, 0x19), .name = "Instantaneous output power", .kind = Kind::Long, .units = "watt", .flags = ReadOnly},
    {.id = Id(4, 0x1A), .name = "Output power limit ratio", .kind = Kind::Long, .units = "%", .flags = ReadOnly},
    {.id = Id(4, 0x1B), .name = "Instantaneous shunt power", .kind = Kind::Long, .units = "watt", .flags = ReadOnly},
    {.id = Id(4, 0x1C), .name = "Drive Utilization", .kind = Kind::Long, .units = "%", .flags = ReadOnly},
};

#undef TZ_VELOCITY
#undef TZ_POSITION

// The names have to match the tables letter for letter. Attributes with id -1 are left out, since
// they are reached through another entry: "Power Input" through "Pr-0.02", for example, and the
// acceleration values through the acceleration and deceleration times. The last seven, from
// "Prm-001" on, are defined in kStatus but can be written, as they lack the ReadOnly flag, and so
// they are listed here and not in kStatusOrder.
constexpr const char* kProperties[] = {
    "Operation Mode",       "Manual Velocity Limit", "Velocity Limit Mode",     "Displayed Units",
    "Drive Address",        "Pr-0.02",               "Deceleration Time",       "Acceleration Time",
    "S-Curve Time",         "Positive Internal",     "Negative Internal",       "Positive External",
    "Negative External",    "Maximum Stopping Current", "Speed Window",         "Up to Speed",
    "Zero Clamp",           "Braking Application Speed", "In Position Size",    "Near Position Size",
    "Disable Delay",        "Velocity Command",      "Initial Current Bias",    "Pr-3.00",
    "Prm-001",              "Position Label",        "Position Scale",          "Velocity Label",
    "Velocity Scale",       "Acceleration Label",    "Acceleration Scale",
};

// "Statuses" stands for its eight slices, which are not listed one by one. "Current Operating
// Mode" is listed although its id is -1, because it is not a slice of that text and would
// otherwise be missed. The spelling follows the table, including the small letters in
// "Instantaneous output power"; the monitor tree in SoltNodeMgr uses the same names.
constexpr const char* kStatusOrder[] = {
    "Statuses",          "Position Command Count Frequency", "Commutation Angle",
    "Mechanical Angle",  "Shunt Power Limit Ratio",          "Bus Voltage",
    "Absolute Rotations", "IO Status",                       "Current Operating Mode",
    "Instantaneous output power", "Instantaneous shunt power", "Output power limit ratio",
    "Drive Utilization",
};

// Commands are asked for by the name in the first field, as SoltNodeMgr does with ETC and HWR in
// the factory reset. The last field says how the answer is awaited: ETC uses UntilTok, the others
// a plain Acknowledge. ETC is also the only one with a text in the second field.
constexpr Command kCommands[] = {
    {"ETC", "0C", UntilTok}, {"HWR", "", Acknowledge}, {"JOG", "", Acknowledge},
    {"SVROF", "", Acknowledge}, {"SVRON", "", Acknowledge},
};

} // namespace

// The spans refer to constant arrays that exist for the whole run, so callers may keep them. Their
// lengths come from the arrays, and a new row needs no count to be changed.
std::span<const Def> SettingsTable() { return kSettings; }
// "Up to Speed" is in this table and in the settings table, so a search across both has to use the
// id as well as the name.
std::span<const Def> StatusTable() { return kStatus; }
// Gives names, not definitions: an entry may come from either table, so a caller has to look in
// both.
std::span<const char* const> PropertyOrder() { return kProperties; }
std::span<const char* const> StatusOrder() { return kStatusOrder; }
std::span<const Command> Commands() { return kCommands; }

} // namespace solt
