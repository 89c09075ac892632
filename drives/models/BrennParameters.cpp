/*
 * Tabulates the settings, status values and commands of the Brenn drive as data. The tables are
 * fixed at compile time and handed out as spans, except that SettingsTable builds a new vector at
 * each call, because its motor model row comes from the catalogue filled at run time. Rows refer
 * to one another by name: a row with a composite stands for some characters of that row's text,
 * and the order lists pick rows by name. Names, positions and lengths therefore have to be changed
 * together.
 */
#include "drives/models/BrennParameters.h"

#include "app/online/TzOnLineStorage.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/DriveOptionLists.h"

#include <array>

namespace brenn {

namespace {

using namespace drive_param;
using drive_lists::kDisableEnable;

// The number is the code and the text is what it stands for. The code fills the first character of
// "Serial Port Cfg", so RS485 puts a 1 there.
constexpr std::array<Option, 2> kMethods{{{0, "RS232"}, {1, "RS485"}}};
constexpr std::array<Option, 2> kProtocols{{{0, "ASCII"}, {1, "MODBUS-RTU"}}};
// The codes follow rising speed and go into the last character of "Serial Port Cfg": 57600 bps,
// the default, is code 5.
constexpr std::array<Option, 8> kBaud{{{0, "9600 bps"}, {1, "14400 bps"}, {2, "19200 bps"}, {3, "38400 bps"},
                                       {4, "56000 bps"}, {5, "57600 bps"}, {6, "115200 bps"}, {7, "128000 bps"}}};
// The third choice is what sets this list apart from kReducedModbusInputList.
constexpr std::array<Option, 3> kModbusInput{{{0, "Disable"}, {1, "Enable"}, {2, "Disable + Special Function"}}};
// Enable is code 0 and Disable code 1, the reverse of kModbusInput, so a list in that order would
// swap the meaning of this setting.
constexpr std::array<Option, 3> kLineLoss{{{0, "Enable"}, {1, "Disable"}, {2, "Single Phase Input"}}};
// The default "Brake and Hold" is code 0, in keeping with the "0000" of "Selection of 4 Basic
// Modes", whose last character this code fills.
constexpr std::array<Option, 4> kBraking{
    {{0, "Brake and Hold"}, {1, "Brake and Release"}, {2, "Free Stop"}, {3, "Free Stop and Hold"}}};

// "RDY" and the fault and warning codes of the status text.
constexpr auto kFaults = drive_lists::Join(
    drive_lists::Join(drive_lists::Join(drive_lists::kSerialFaultsFirst,
                                        std::array<Option, 2>{{{0, "Absolute Position Transfer Timeout Fault", "E55"},
                                                               {0, "Axis Not Homed", "E74"}}}),
                      drive_lists::kSerialFaultsEncoder),
    drive_lists::Join(drive_lists::kSerialFaultsMotor, drive_lists::kSerialFaultsLast));
// Breaks the build if a joined part gains or loses an entry, so the length cannot change
// unnoticed. Exchanging one entry for another, or a new order, still passes.
static_assert(kFaults.size() == 47);

// The lists are objects of static storage because the rows below store their addresses.
constexpr OptionList kMethodList = List(Options::Long, 2, kMethods);
constexpr OptionList kProtocolList = List(Options::Long, 2, kProtocols);
constexpr OptionList kFrameList = List(Options::Long, 2, drive_lists::kFrameFormats);
constexpr OptionList kBaudList = List(Options::Long, 2, kBaud);
// Serves three rows: the MODBUS run control, the emergency stop input and the velocity observer. A
// change made here reaches all of them.
constexpr OptionList kDisableEnableList = List(Options::Long, 2, kDisableEnable);
constexpr OptionList kModbusInputList = List(Options::Long, 2, kModbusInput);
// Made from the same options as kDisableEnableList but an object of its own, so the list that
// ReducedModbusInputOptions hands out can be changed without touching the rows that use the other.
constexpr OptionList kReducedModbusInputList = List(Options::Long, 2, kDisableEnable);
constexpr OptionList kVelocityLimitList = List(Options::Ulong, 2, drive_lists::kVelocityLimitModes);
// Serves the setting "Operation Modes (Main/Override)", which is drive parameter 0. The status row
// "Control Mode" uses kModePairKeyList instead, because it gets its pair as two characters of
// text.
constexpr OptionList kModePairList = List(Options::Ulong, 2, drive_lists::kIndexingModePairs);
constexpr OptionList kLineLossList = List(Options::Long, 2, kLineLoss);
constexpr OptionList kBrakingList = List(Options::Long, 2, kBraking);
constexpr OptionList kUnitsList = List(Options::Long, 1, drive_lists::kUnits);
constexpr OptionList kModePairKeyList = List(Options::Strings, 0, drive_lists::kIndexingModePairKeys);
constexpr OptionList kOperatingModeList = List(Options::Long, 2, drive_lists::kIndexingOperatingModes);
// Keyed by text, since the fault entries added above have the number 0 in common: the characters
// "E74" in "Statuses" pick "Axis Not Homed".
constexpr OptionList kFaultList = List(Options::Strings, 0, kFaults);

// 2^31 - 1, which a double holds exactly. The software limits run from -kMaxLong to kMaxLong, so
// -2147483648, the one 32-bit value without a positive counterpart, is out of range.
constexpr double kMaxLong = 2147483647.0;
// As the lower bound of the velocity, position and acceleration scales it keeps them above zero; a
// scale of 0 or a negative one is out of range.
constexpr double kScalingMin = 1.1920928955078125e-07; // 2^-23
constexpr const char* kPercentRated = "% rated motor current";

// Each of these macros adds two designators to a row, naming the objects for its unit text and its
// scale. C++ wants designators in the order the members are declared, so the macro has a fixed
// place in a row, after .kind and before .range or .valueKind. The macros are undefined again
// after the status table.
#define TZ_VELOCITY .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale"
#define TZ_POSITION .unitsObject = "PositionUnits", .scaleObject = "PositionScale"
#define TZ_ACCELERATION .unitsObject = "AccelUnits", .scaleObject = "AccelScale"

// "Name" (951) is the object's own name attribute and is set up by the drive; "QXK Motor
// Model" (parameter 1) follows "Io Control Authority" with the catalogue's options.
constexpr Def kSettingsHead[] = {
    {.id = 7, .name = "Drive Address", .kind = Kind::Ulong, .range = Range::Shown, .min = 1, .max = 247,
     .valueKind = Value::Shown, .value = "1"},
    {.id = 9, .name = "Serial Port Cfg", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"},
    {.id = -1, .name = "Communication Method", .kind = Kind::Choice, .valueKind = Value::Text, .value = "RS232",
     .composite = "Serial Port Cfg", .start = 0, .length = 1, .options = &kMethodList},
    {.id = -1, .name = "Protocol", .kind = Kind::Choice, .valueKind = Value::Text, .value = "ASCII",
     .composite = "Serial Port Cfg", .start = 1, .length = 1, .options = &kProtocolList},
    {.id = -1, .name = "Frame Format", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Serial Port Cfg", .start = 2, .length = 1, .options = &kFrameList},
    {.id = -1, .name = "Baudrate", .kind = Kind::Choice, .valueKind = Value::Text, .value = "57600 bps",
     .composite = "Serial Port Cfg", .start = 3, .length = 1, .options = &kBaudList},
    {.id = 32, .name = "Io Control Authority", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"},
    {.id = -1, .name = "MODBUS Run Function Control", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Disable", .composite = "Io Control Authority", .start = 2, .length = 1,
     .options = &kDisableEnableList},
    {.id = -1, .name = "MODBUS Input Function Control", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Disable", .composite = "Io Control Authority", .start = 3, .length = 1, .options = &kModbusInputList},
};

// Many rows with id -1 take one character of a composite: in "Selection of 4 Basic Modes" position
// 0 is the line loss check, 1 the polarity, 2 the over travel stop and 3 the braking, so "0100"
// means inverted polarity with the rest at code 0. "Acceleration" and "Deceleration" each stand
// twice: the row with id -1 is shown in the user's units, the one with 202 or 203 is the drive's
// own parameter. A look-up by name alone cannot tell the two apart; it needs the id as well.
constexpr Def kSettingsTail[] = {
    {.id = Id(5, 7), .name = "Save Powerup", .kind = Kind::Ulong, .valueKind = Value::Shown, .value = "1"},
    {.id = 212, .name = "Manual Velocity Limit", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 1,
     .max = 6000, .valueKind = Value::Shown, .value = "5000"},
    {.id = 213, .name = "Velocity Limit Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disabled",
     .options = &kVelocityLimitList},
    {.id = 0, .name = "Operation Modes (Main/Override)", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Follower/None", .options = &kModePairList, .flags = Observed},
    {.id = 2, .name = "Selection of 4 Basic Modes", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000", .flags = Observed},
    {.id = -1, .name = "AC Line Loss Check", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Enable",
     .composite = "Selection of 4 Basic Modes", .start = 0, .length = 1, .options = &kLineLossList},
    {.id = -1, .name = "Command Polarity", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Selection of 4 Basic Modes", .start = 1, .length = 1, .falseText = "Normal",
     .trueText = "Inverted"},
    {.id = -1, .name = "Over Travel Stop Method", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Selection of 4 Basic Modes", .start = 2, .length = 1, .falseText = "Current Control",
     .trueText = "Dynamic Brake"},
    {.id = -1, .name = "Fault and Disable Braking", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Brake and Hold", .composite = "Selection of 4 Basic Modes", .start = 3, .length = 1,
     .options = &kBrakingList},
    {.id = -1, .name = "Acceleration Limits", .kind = Kind::Bool, .valueKind = Value::Text, .value = "true",
     .falseText = "Inactive", .trueText = "Active", .flags = Observed},
    {.id = -1, .name = "Acceleration", .kind = Kind::Ulong, TZ_ACCELERATION, .range = Range::Drive, .min = 1,
     .max = kMaxLong, .valueKind = Value::Internal, .value = "41667", .flags = Observed, .defaultText = ""},
    {.id = 202, .name = "Acceleration", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "41667",
     .flags = Observed},
    {.id = -1, .name = "Acceleration Time to Max Speed", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive,
     .min = 1, .max = kMaxLong, .valueKind = Value::Shown, .value = "200", .flags = Disabled},
    {.id = -1, .name = "Deceleration", .kind = Kind::Ulong, TZ_ACCELERATION, .range = Range::Drive, .min = 1,
     .max = kMaxLong, .valueKind = Value::Internal, .value = "41667", .flags = Observed, .defaultText = ""},
    {.id = 203, .name = "Deceleration", .kind = Kind::Ulong, .range = Range::Drive, .min = 1, .max = kMaxLong,
     .valueKind = Value::Internal, .value = "41667", .flags = Observed},
    {.id = -1, .name = "Deceleration Time to Max Speed", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive,
     .min = 1, .max = kMaxLong, .valueKind = Value::Shown, .value = "200", .flags = Disabled},
    {.id = 204, .name = "S-Curve Time", .kind = Kind::Ulong, .units = "ms", .range = Range::Shown, .min = 0,
     .max = 5000, .valueKind = Value::Shown, .value = "0"},
    {.id = 401, .name = "Positive Internal", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "300"},
    {.id = 402, .name = "Negative Internal", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "300"},
    {.id = 403, .name = "Positive External", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "100"},
    {.id = 404, .name = "Negative External", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "100"},
    {.id = 405, .name = "Maximum Stopping Current", .kind = Kind::Ulong, .units = kPercentRated,
     .range = Range::Shown, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "300"},
    {.id = 503, .name = "Speed Window", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 0,
     .max = 1000, .valueKind = Value::Internal, .value = "10"},
    {.id = 504, .name = "Up to Speed", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 1,
     .max = 5000, .valueKind = Value::Internal, .value = "20"},
    {.id = 505, .name = "Zero Clamp", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 0,
     .max = 5000, .valueKind = Value::Internal, .value = "0"},
    {.id = 500, .name = "In Position Size", .kind = Kind::Ulong, TZ_POSITION, .range = Range::Drive, .min = 0,
     .max = 2500, .valueKind = Value::Internal, .value = "10"},
    {.id = 502, .name = "Near Position Size", .kind = Kind::Ulong, TZ_POSITION, .range = Range::Drive, .min = 0,
     .max = 2500, .valueKind = Value::Internal, .value = "20"},
    {.id = 507, .name = "Disable Delay", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive, .min = 0,
     .max = 10000, .valueKind = Value::Shown, .value = "0"},
    {.id = 509, .name = "Braking Application Speed", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive,
     .min = 0, .max = 1000, .valueKind = Value::Internal, .value = "100"},
    {.id = 201, .name = "Velocity Command", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 0,
     .max = 6000, .valueKind = Value::Internal, .value = "50"},
    {.id = 406, .name = "Initial Current Bias", .kind = Kind::Long, .units = kPercentRated, .range = Range::Shown,
     .min = -100, .max = 100, .valueKind = Value::Shown, .value = "0"},
    {.id = 960, .name = "Displayed Units", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kUnitsList},
    {.id = 300, .name = "Pr-3.00", .kind = Kind::Composite, .valueKind = Value::Text, .value = "2000"},
    {.id = 5, .name = "Auxiliary Function Selection 1", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000", .flags = Observed},
    {.id = -1, .name = "Emergency Stop Input", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disable",
     .composite = "Auxiliary Function Selection 1", .start = 0, .length = 1, .options = &kDisableEnableList},
    {.id = -1, .name = "Velocity Observer", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disable",
     .composite = "Auxiliary Function Selection 1", .start = 2, .length = 1, .options = &kDisableEnableList},
    {.id = 6, .name = "Auxiliary Function Selection 2", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000"},
    {.id = 954, .name = "Velocity Scale", .kind = Kind::Float, .units = "RPM per User Units",
     .unitsObject = "VelocityUserUnits", .range = Range::Shown, .min = kScalingMin, .max = 1e10,
     .valueKind = Value::Shown, .value = "1.0"},
    {.id = 955, .name = "Velocity Label", .kind = Kind::String, .size = 16, .valueKind = Value::Text, .value = "RPM"},
    {.id = 952, .name = "Position Scale", .kind = Kind::Float, .units = "Counts per User Units",
     .range = Range::Shown, .min = kScalingMin, .max = 1e10, .valueKind = Value::Shown, .value = "1.0"},
    {.id = 953, .name = "Position Label", .kind = Kind::String, .size = 16, .valueKind = Value::Text,
     .value = "Counts"},
    {.id = 956, .name = "Acceleration Scale", .kind = Kind::Float, .units = "Revs/s^2 per User Units",
     .unitsObject = "AccelUserUnits", .range = Range::Shown, .min = kScalingMin, .max = 1e10,
     .valueKind = Value::Shown, .value = "1.0"},
    {.id = 957, .name = "Acceleration Label", .kind = Kind::String, .size = 16, .valueKind = Value::Text,
     .value = "Revs/s/s"},
    {.id = Id(6, 4), .name = "Enable Software Limits", .kind = Kind::Bool, .valueKind = Value::Text,
     .value = "false", .falseText = "Off", .trueText = "On"},
    {.id = Id(6, 5), .name = "Positive Software Limit", .kind = Kind::Long, .units = "Counts", .range = Range::Drive,
     .min = -kMaxLong, .max = kMaxLong, .valueKind = Value::Shown, .value = "2147483647"},
    {.id = Id(6, 6), .name = "Negative Software Limit", .kind = Kind::Long, .units = "Counts", .range = Range::Drive,
     .min = -kMaxLong, .max = kMaxLong, .valueKind = Value::Shown, .value = "-2147483647"},
    {.id = Id(6, 2), .name = "Positive Decel Distance", .kind = Kind::Long, .units = "Counts", .range = Range::Drive,
     .min = 0, .max = kMaxLong, .valueKind = Value::Shown, .value = "0"},
    {.id = Id(6, 3), .name = "Negative Decel Distance", .kind = Kind::Long, .units = "Counts", .range = Range::Drive,
     .min = 0, .max = kMaxLong, .valueKind = Value::Shown, .value = "0"},
    {.id = -997, .name = "Brenn Current Firmware Version", .kind = Kind::Ulong, .range = Range::Shown, .min = 0,
     .max = 629145, .valueKind = Value::Shown, .value = "75525"},
    {.id = -996, .name = "CPLD Version", .kind = Kind::Ulong, .range = Range::Shown, .min = 0, .max = 99999,
     .valueKind = Value::Shown, .value = "200"},
};

#define TZ_MONITOR(NUMBER, NAME, ...) \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Long, __VA_ARGS__ __VA_OPT__(, ) .flags = ReadOnly}
// Describes one bit of a packed status value. Rows with the same NUMBER share one id and differ in
// bit and name, so 0x1A gives five flags from bits 0 to 4. They have to be told apart by name, not
// by id, and must agree on SIZE, as they describe the same value. Rows of size 4 go up to bit 18,
// those of size 2 to bit 11.
#define TZ_BIT(NUMBER, SIZE, BIT, NAME) \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Bool, .size = SIZE, .bit = BIT, .flags = ReadOnly}

// The eleven characters of "Statuses" are divided without gap or overlap: 0 and 1 are the control
// mode, 2 to 6 five flags from the speed window to the negative overtravel, 7 to 9 the fault code
// and 10 the soft enable. The default " P00000RDY0" thus gives " P", five zeros, "RDY" and 0. The
// blank at the front counts: trimming it would shift every part by one. "Current Operating Mode"
// is not cut out of this text; it names "IO Status" in its refresh list instead.
constexpr Def kStatus[] = {
    {.id = Id(1, 0), .name = "Statuses", .kind = Kind::Composite, .valueKind = Value::Text, .value = " P00000RDY0",
     .flags = ReadOnly},
    {.id = Id(4, 0x0F), .name = "IO Status", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = "000000000000000000", .flags = ReadOnly | Observed},
    {.id = -1, .name = "Control Mode", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Analog Velocity Input/None", .composite = "Statuses", .start = 0, .length = 2,
     .options = &kModePairKeyList, .flags = ReadOnly | Observed},
    {.id = -1, .name = "Current Operating Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
     .options = &kOperatingModeList, .flags = ReadOnly, .refresh = {"IO Status"}},
    {.id = -1, .name = "Within Speed Window", .kind = Kind::Bool, .composite = "Statuses", .start = 2, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Up to Speed", .kind = Kind::Bool, .composite = "Statuses", .start = 3, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Enabled", .kind = Kind::Bool, .composite = "Statuses", .start = 4, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Positive Overtravel", .kind = Kind::Bool, .composite = "Statuses", .start = 5, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Negative Overtravel", .kind = Kind::Bool, .composite = "Statuses", .start = 6, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Fault/Warning", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Statuses", .start = 7, .length = 3, .options = &kFaultList, .flags = ReadOnly},
    {.id = -1, .name = "Soft Enabled", .kind = Kind::Bool, .composite = "Statuses", .start = 10, .length = 1,
     .flags = ReadOnly},
    TZ_MONITOR(0x07, "Position Command Count Frequency", .units = "killocounts/sec", .scale = 10, .precision = 1),
    TZ_MONITOR(0x08, "Commutation Angle", .units = "degrees", .scale = 10, .precision = 1),
    TZ_MONITOR(0x09, "Mechanical Angle", .units = "degrees", .scale = 10, .precision = 1),
    TZ_MONITOR(0x0A, "Shunt Power Limit Ratio", .units = "%", .scale = 1, .precision = 0),
    TZ_MONITOR(0x1B, "Instantaneous shunt power", .units = "watt"),
    TZ_MONITOR(0x1C, "Drive Utilization", .units = "%"),
    TZ_MONITOR(0x0B, "Bus Voltage", .units = "Volts"),
    TZ_MONITOR(0x0C, "Absolute Rotations", .units = "Revs"),
    TZ_MONITOR(0x22, "Absolute Single - Turn", TZ_POSITION, .valueKind = Value::Shown, .value = "0"),
    TZ_MONITOR(0x23, "Absolute Maximum Current Command", .units = "%", .valueKind = Value::Shown, .value = "0"),
    TZ_MONITOR(0x24, "Dwell Time", .units = "ms", .scale = 10, .precision = 1, .valueKind = Value::Shown,
               .value = "0"),
    TZ_BIT(0x1A, 2, 0, "Brake State"),
    TZ_BIT(0x1A, 2, 1, "Absolute Position Valid"),
    TZ_BIT(0x1A, 2, 2, "Current Limited"),
    TZ_BIT(0x1A, 2, 3, "Velocity Limited"),
    TZ_BIT(0x1A, 2, 4, "Within Near Window"),
    TZ_BIT(0x19, 4, 0, "Current Limit: Negative"),
    TZ_BIT(0x19, 4, 1, "Current Limit: Positive"),
    TZ_BIT(0x19, 4, 3, "Preset Direction"),
    TZ_BIT(0x19, 4, 11, "Integrator Inhibit"),
    TZ_BIT(0x19, 4, 16, "Preset Select 0"),
    TZ_BIT(0x19, 4, 17, "Preset Select 1"),
    TZ_BIT(0x19, 4, 18, "Preset Select 2"),
    TZ_BIT(0x1D, 2, 0, "Home Sensor"),
    TZ_BIT(0x1D, 2, 1, "Start Homing"),
    TZ_BIT(0x1D, 2, 2, "Start"),
    TZ_BIT(0x1D, 2, 3, "Stop"),
    TZ_BIT(0x1D, 2, 4, "Pause"),
    TZ_BIT(0x1D, 2, 5, "Index Select 0 Input"),
    TZ_BIT(0x1D, 2, 6, "Index Select 1 Input"),
    TZ_BIT(0x1D, 2, 7, "Index Select 2 Input"),
    TZ_BIT(0x1D, 2, 8, "Index Select 3 Input"),
    TZ_BIT(0x1D, 2, 9, "Index Select 4 Input"),
    TZ_BIT(0x1D, 2, 10, "Index Select 5 Input"),
    TZ_BIT(0x1D, 2, 11, "Stop Homing"),
    TZ_BIT(0x1E, 2, 0, "In Motion"),
    TZ_BIT(0x1E, 2, 1, "In Dwell"),
    TZ_BIT(0x1E, 2, 2, "Axis Homed"),
    TZ_BIT(0x1E, 2, 3, "End of Sequence"),
    TZ_BIT(0x1E, 2, 4, "Index Select 0 Output"),
    TZ_BIT(0x1E, 2, 5, "Index Select 1 Output"),
    TZ_BIT(0x1E, 2, 6, "Index Select 2 Output"),
    TZ_BIT(0x1E, 2, 7, "Index Select 3 Output"),
    TZ_BIT(0x1E, 2, 8, "Index Select 4 Output"),
    TZ_BIT(0x1E, 2, 9, "Index Select 5 Output"),
};

#undef TZ_MONITOR
#undef TZ_BIT
#undef TZ_VELOCITY
#undef TZ_POSITION
#undef TZ_ACCELERATION

// Composites stand for the rows cut out of them: "Serial Port Cfg" is listed and "Baudrate" is
// not, as listing both would cover the same character twice. The compiler does not check these
// texts against the tables, so a renamed row has to be renamed here as well. "QXK Motor Model" has
// its row only in the result of SettingsTable, not in the constant arrays.
constexpr const char* kProperties[] = {
    "Serial Port Cfg", "Io Control Authority", "QXK Motor Model", "Enable Software Limits",
    "Positive Software Limit", "Negative Software Limit", "Positive Decel Distance", "Negative Decel Distance",
    "Operation Modes (Main/Override)", "Selection of 4 Basic Modes", "Manual Velocity Limit",
    "Velocity Limit Mode", "Displayed Units", "Drive Address", "Auxiliary Function Selection 1",
    "Auxiliary Function Selection 2",
    // The drive parameters 202 and 203 (the shown rates of the same names are no properties).
    "Acceleration", "Acceleration Time to Max Speed", "Deceleration", "Deceleration Time to Max Speed",
    "S-Curve Time", "Positive Internal", "Negative Internal", "Positive External", "Negative External",
    "Maximum Stopping Current", "Speed Window", "Up to Speed", "Zero Clamp", "Braking Application Speed",
    "In Position Size", "Near Position Size", "Disable Delay", "Velocity Command", "Initial Current Bias",
    "Pr-3.00", "Position Label", "Position Scale", "Velocity Label", "Velocity Scale", "Acceleration Label",
    "Acceleration Scale", "Brenn Current Firmware Version", "CPLD Version",
};

// Here too "Statuses" stands for its parts, and none of the single-bit rows is listed. The order
// is this array's own: "Bus Voltage" comes ahead of "Instantaneous shunt power", the other way
// round from kStatus.
constexpr const char* kStatusOrder[] = {
    "Statuses", "Position Command Count Frequency", "Commutation Angle", "Mechanical Angle",
    "Shunt Power Limit Ratio", "Bus Voltage", "Absolute Rotations", "Absolute Single - Turn", "IO Status",
    "Current Operating Mode", "Instantaneous shunt power", "Drive Utilization", "Absolute Maximum Current Command",
    "Dwell Time",
};

// The name is no key to this table: "ETC" stands twice, with "12" and "13", and "XCE" four times
// with the same fields. Code that picks a row by its place depends on this order, so a row taken
// out or put in shifts those behind it. The two "ETC" rows are the ones marked UntilTok; the
// others use Acknowledge.
constexpr Command kCommands[] = {
    {"ETC", "12", UntilTok},  {"ETC16", "", Acknowledge}, {"JOG", "", Acknowledge}, {"ETC", "13", UntilTok},
    {"SVROF", "", Acknowledge}, {"SVRON", "", Acknowledge}, {"XCE", "", Acknowledge}, {"XCE", "", Acknowledge},
    {"XCE", "", Acknowledge}, {"XCE", "", Acknowledge},
};

} // namespace

// Returns a new vector at each call, which the caller owns and may change without touching the
// constant rows.
std::vector<Def> SettingsTable()
{
    std::vector<Def> table(std::begin(kSettingsHead), std::end(kSettingsHead));
    // This row cannot be a constant, as its default and options come from the catalogue. The
    // default is the one valid at the time of the call: a catalogue loaded later changes it only
    // in a table built after that. The options are held by address, so the row refers to the
    // catalogue's own list and not to a copy.
    table.push_back({.id = 1, .name = "QXK Motor Model", .kind = Kind::Choice, .valueKind = Value::Text,
                     .value = DefaultMotorModel(), .options = &MotorModelOptions()});
    table.insert(table.end(), std::begin(kSettingsTail), std::end(kSettingsTail));
    return table;
}

// This span and the ones below point at arrays of static storage, so they stay valid for the whole
// run and no row is copied.
std::span<const Def> StatusTable() { return kStatus; }
std::span<const char* const> PropertyOrder() { return kProperties; }
std::span<const char* const> StatusOrder() { return kStatusOrder; }
std::span<const Command> Commands() { return kCommands; }
// Gives the MODBUS input choices without "Disable + Special Function". The reference is to a
// static list, so its address can be stored in a row as with the other lists.
const OptionList& ReducedModbusInputOptions() { return kReducedModbusInputList; }

} // namespace brenn
