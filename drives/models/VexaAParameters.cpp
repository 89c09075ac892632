/*
 * Describes one drive as constant tables: its settings, status values, display orders and
 * commands, for other code to build attributes from. Option arrays are wrapped into option lists,
 * table rows point at those lists, and the functions at the end hand the tables out as spans. Many
 * rows are fields of a composite, a text value such as "0000" from which each field takes the
 * characters given by its start and length, counted from 0 at the left. The status table is laid
 * out for firmware 512 and later, so for an older drive it must be built first and then adjusted
 * by DefineStatusesBefore512.
 */
#include "drives/models/VexaAParameters.h"

#include "drives/models/DriveOptionLists.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"

#include <array>

namespace vexaa {

namespace {

using namespace drive_param;
using drive_lists::kDisableEnable;
using drive_lists::kFrameFormats;
using drive_lists::kUnits;
using drive_lists::kVelocityLimitModes;

// The keys run from 0 to 9 because the baud rate is one character of "Serial Port Cfg", the last
// one (start 3, length 1). A 5 there stands for "57600 bps". The default in kSettings is written
// as the label text, so a changed label has to be changed there too.
constexpr std::array<Option, 10> kBaud{{{0, "9600 bps"}, {1, "14400 bps"}, {2, "19200 bps"}, {3, "38400 bps"},
                                        {4, "56000 bps"}, {5, "57600 bps"}, {6, "115200 bps"},
                                        {7, "128000 bps"}, {8, "153600 bps"}, {9, "230400 bps"}}};
// The third choice is why this field can't share the plain disable/enable list that its neighbour
// "Modbus Run Function Control " uses. It is the last character of "Io Control Authority": "0002"
// means "Disable + Special Function", and "0000" is the default "Disable".
constexpr std::array<Option, 3> kModbusInput{{{0, "Disable"}, {1, "Enable"}, {2, "Disable + Special Function"}}};
// A small built-in motor catalogue: motor code and model name; the first is the partner
// maker's standard motor.
constexpr std::array<Option, 4> kMotorModels{{{0x90000, "STD-00000"},
                                              {0x90101, "Orm-A1-0100"},
                                              {0x90102, "Orm-A1-0200"},
                                              {0x90201, "Pel-B2-0400"}}};
// Here 0 means enabled and 1 means disabled, the reverse of kModbusInput above. The "0000" default
// of "Selection of 4 Basic Modes" therefore has the line loss check switched on, in its first
// character. Replacing this list with a disable/enable one would invert the setting.
constexpr std::array<Option, 3> kLineLoss{{{0, "Enable"}, {1, "Disable"}, {2, "Single Phase Input"}}};
// The value is the last character of "Selection of 4 Basic Modes", next to the two-state polarity
// and overtravel fields. With "0003" the drive is set to "Free Stop and Hold", while the default
// "0000" gives "Brake and Hold".
constexpr std::array<Option, 4> kBraking{
    {{0, "Brake and Hold"}, {1, "Brake and Release"}, {2, "Free Stop"}, {3, "Free Stop and Hold"}}};
// Selects the last character of "Auxiliary Function Selection 2". The field carries a first
// version of 512, as do the external resistance and power rate settings that go with it, so the
// three should keep the same firmware limit.
constexpr std::array<Option, 3> kShunt{{{0, "Internal"}, {1, "Internal+External"}, {2, "External"}}};
// One decimal digit of the front-panel variable number. The tens digit and the ones digit are
// separate fields that both use this list, and together they cover the same two characters as
// "Monitor Variable", which names the variable instead.
constexpr std::array<Option, 10> kDigits{{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"},
                                          {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}}};
// The gaps in the keys are intended: a key is the two display digits read as hexadecimal, and each
// digit has to stay within 0 to 9. "Analog Command - Velocity" is 25, which is hexadecimal 19, so
// the tens digit is 1 and the ones digit 9; the next entry is 32, hexadecimal 20. A key such as 10
// (hexadecimal 0A) could not be entered with the digit fields. The keys are not the monitor
// numbers of kStatus either: "Bus Voltage" is 17 here and monitor 11 there.
constexpr std::array<Option, 30> kMonitorVariable{{{0, "Velocity Feedback"},
                                                   {1, "Velocity Command"},
                                                   {2, "Velocity Error"},
                                                   {3, "Current Command"},
                                                   {4, "Follower Position"},
                                                   {5, "Master Position"},
                                                   {6, "Position Error"},
                                                   {7, "Position Command Count Frequency"},
                                                   {8, "Commutation Angle"},
                                                   {9, "Mechanical Angle"},
                                                   {16, "Shunt Power Limit Ratio"},
                                                   {17, "Bus Voltage"},
                                                   {18, "Absolute Rotations"},
                                                   {19, "Analog Velocity Command Offset"},
                                                   {20, "Analog Current Command Offset"},
                                                   {21, "Input and Output State"},
                                                   {22, "Fault History"},
                                                   {23, "Firmware Version"},
                                                   {24, "Motor Model"},
                                                   {25, "Analog Command - Velocity"},
                                                   {32, "Analog Command - Current"},
                                                   {33, "Drive Rated Output Power"},
                                                   {34, "Absolute Single Turn"},
                                                   {35, "Motor Feedback Position"},
                                                   {36, "Absolute Maximum Current Command"},
                                                   {41, "Power Accumulated Time"},
                                                   {49, "Current Feedback(RMS)"},
                                                   {50, "Maximum Current Feedback(RMS)"},
                                                   {52, "Motor Power Limit Ratio"},
                                                   {53, "Drive Power Limit Ratio"}}};
// Trigger event mode of a touch probe, shared by both probes. In the touch probe word these are
// bits 4 and 5, so key 0 is a clear bit and key 1 a set one.
constexpr std::array<Option, 2> kSingleContinuous{{{0, "Single"}, {1, "Continuous"}}};
// The sources of the two probes need a list each because the label of entry 0 names the probe's
// own input. This one belongs to bit 8 of the touch probe word.
constexpr std::array<Option, 2> kProbe1Source{{{0, "Trigger with Touch Probe 1 Input"}, {1, "Trigger with Index Pulse"}}};
// The counterpart for the second probe, bit 9 of the touch probe word. The keys mean the same as
// in kProbe1Source, so a change to one list normally belongs in both.
constexpr std::array<Option, 2> kProbe2Source{{{0, "Trigger with Touch Probe 2 Input"}, {1, "Trigger with Index Pulse"}}};
// Used for the four edge sampling bits, 12 to 15, of the touch probe word. The defaults of these
// rows must agree with the default of the composite: "A000" has bits 13 and 15 set, which are the
// negative edges of probes 1 and 2, so those two rows start at index 1 and the positive edge rows
// at index 0.
constexpr std::array<Option, 2> kOffOn{{{0, "OFF"}, {1, "ON"}}};
// Polarity of the fault output, the last character of "Fault Output Config". The default is given
// as index 0, which is "Normal" and agrees with the composite's "0000".
constexpr std::array<Option, 2> kNormalInverted{{{0, "Normal"}, {1, "Inverted"}}};

// The table rows store the address of a list, so the lists are constants at namespace scope, where
// they exist as long as the tables do. A list built inside a function would leave those rows with
// dangling pointers.
constexpr OptionList kBaudList = List(Options::Long, 2, kBaud);
// Takes its entries from the shared option lists. The field is character 2 of "Serial Port Cfg",
// just before the baud rate, and its default in kSettings has to match the shared label "8 Data,
// No Parity, 1 Stop bit".
constexpr OptionList kFrameList = List(Options::Long, 2, kFrameFormats);
// The signed form of the shared disable/enable choices. It serves the one-character composite
// fields, such as "Modbus Enable" and "Field Weakening Mode", and the two touch probe enable bits.
constexpr OptionList kDisableEnableList = List(Options::Long, 2, kDisableEnable);
// The same entries as kDisableEnableList but with the unsigned type. It is for settings that have
// an id of their own, "Power Sag Warning Enable" and "STO Circuit Verification Mode", so the two
// lists must not be swapped just because they show the same texts.
constexpr OptionList kDisableEnableUlong = List(Options::Ulong, 2, kDisableEnable);
// Used by a single row, the last character of "Io Control Authority". The character before it
// takes kDisableEnableList, since it has two states.
constexpr OptionList kModbusInputList = List(Options::Long, 2, kModbusInput);
// The motor codes do not fit into 16 bits: 0x90101 is 590081. This list accordingly has 4 as its
// second argument where the other numeric lists have 2 or 1. The setting that uses it is hidden
// and starts at "STD-00000".
constexpr OptionList kMotorModelList = List(Options::Long, 4, kMotorModels);
// Choices of "Displayed Units". The row gives its default as index 0 and not as a label, so the
// order of the shared entries decides which units a new drive starts with.
constexpr OptionList kUnitsList = List(Options::Long, 1, kUnits);
// One entry covers a main mode and its override together, as in the default "Follower/None". The
// list is unsigned like the other settings that stand alone. The reported mode uses
// kControlModeList instead, since the status text codes the pair differently.
constexpr OptionList kOperationModesList = List(Options::Ulong, 2, drive_lists::kIndexingModePairs);
// Wraps the reversed line loss choices, where 0 enables the check. The default in kSettings is
// written as the text "Enable", which is entry 0 here.
constexpr OptionList kLineLossList = List(Options::Long, 2, kLineLoss);
// For "Fault and Disable Braking". The three other fields of the same composite occupy characters
// 0 to 2, so this one must stay a single character wide.
constexpr OptionList kBrakingList = List(Options::Long, 2, kBraking);
// For "Shunt Resistor Connection", which kProperties lists by its own name in addition to the
// composite that holds it.
constexpr OptionList kShuntList = List(Options::Long, 2, kShunt);
// Its label for the off state is "Disabled", not "Disable" as in the lists above, and the default
// of "Velocity Limit Mode" is spelled that way. It is character 3 of "Velocity Limit Mode
// Setting"; "Field Weakening Mode" is character 2.
constexpr OptionList kVelocityLimitModeList = List(Options::Long, 2, kVelocityLimitModes);
// Shared by the tens digit (character 2) and the ones digit (character 3) of the display
// composite. Both rows also give "0" and "9" as their limit texts, which have to follow if the
// digits are ever extended.
constexpr OptionList kDigitsList = List(Options::Long, 2, kDigits);
// Covers characters 2 and 3 of the display composite at once, so it overlaps the two digit fields:
// choosing key 17, "Bus Voltage", makes both digits 1. The three rows are views of the same two
// characters and can't be changed independently.
constexpr OptionList kMonitorVariableList = List(Options::Long, 2, kMonitorVariable);
// Serves both trigger event mode rows, which start at index 0, "Single". The touch probe rows name
// no composite of their own, so their bit positions are given just by the text at the end of each
// row, such as "3.21 B4".
constexpr OptionList kSingleContinuousList = List(Options::Long, 2, kSingleContinuous);
// For "Touch probe 1 Source", written with a small "p" in the table. Lookups by name have to use
// that spelling.
constexpr OptionList kProbe1SourceList = List(Options::Long, 2, kProbe1Source);
// For "Touch probe 2 Source", with the same small "p". It starts at index 0, the probe's own
// input.
constexpr OptionList kProbe2SourceList = List(Options::Long, 2, kProbe2Source);
// The four sampling rows give their defaults as an index into this list, so exchanging the two
// entries would silently turn each of those defaults around.
constexpr OptionList kOffOnList = List(Options::Long, 2, kOffOn);
// Used by "Fault Output Polarity". "Command Polarity" shows the same two words but is a Boolean
// row with its own false and true texts, so a change here does not reach it.
constexpr OptionList kNormalInvertedList = List(Options::Long, 2, kNormalInverted);
// The one list keyed by text: the drive reports its mode pair as the first two characters of
// "Statuses", not as a number. In the default status these are a space and "P", shown as "Analog
// Velocity Input/None". The space is part of the key, so the status text must not be trimmed
// before its fields are taken.
constexpr OptionList kControlModeList = List(Options::Strings, 0, drive_lists::kIndexingModePairKeys);
// For "Current Operating Mode", which is a status value of its own and not a field of "Statuses".
// Its row refreshes "IO Status" and starts at index 1.
constexpr OptionList kOperatingModeList = List(Options::Long, 2, drive_lists::kIndexingOperatingModes);

// The largest signed 32-bit value, 2^31 - 1. It is also the upper limit of unsigned settings such
// as "Acceleration Time to Max Speed", so these stay within what a signed 32-bit number can hold.
// A double represents it exactly.
constexpr double kMaxLong = 2147483647.0;
// Lower limit of the position, velocity and acceleration scaling factors, and the machine epsilon
// of a single-precision float. It is above zero, so a factor of zero or a negative one lies
// outside the range. The three rows set blank limit texts in place of this number.
constexpr double kScalingMin = 1.1920928955078125e-07; // 2^-23

// Unit text of the six current settings numbered 407 to 412. The RMS thresholds and the power sag
// limit are given in plain "%" and do not use it.
constexpr const char* kPercentRated = "% rated motor current";

// "Drive Name" (951) is the object's own name attribute and is set up by the drive.
constexpr Def kSettings[] = {
    // Identity and communication
    {.id = -997, .name = "VexaA Current Firmware Version", .kind = Kind::Ulong},
    {.id = -996, .name = "CPLD Version", .kind = Kind::Ulong, .valueKind = Value::Shown, .value = "256"},
    {.id = 7, .name = "Drive Address", .kind = Kind::Ulong, .range = Range::Shown, .min = 1, .max = 247,
     .valueKind = Value::Shown, .value = "1", .flags = Tooltip10},
    {.id = 9, .name = "Serial Port Cfg", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Hidden | Bitfield},
    {.id = -1, .name = "Baud Rate", .kind = Kind::Choice, .valueKind = Value::Text, .value = "57600 bps",
     .composite = "Serial Port Cfg", .start = 3, .length = 1, .options = &kBaudList, .flags = Tooltip10},
    {.id = -1, .name = "Frame Format", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "8 Data, No Parity, 1 Stop bit", .composite = "Serial Port Cfg", .start = 2, .length = 1,
     .options = &kFrameList, .flags = Tooltip10},
    {.id = -1, .name = "Modbus Enable", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disable",
     .composite = "Serial Port Cfg", .start = 1, .length = 1, .options = &kDisableEnableList, .flags = Tooltip10},
    {.id = 32, .name = "Io Control Authority", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Hidden | Bitfield},
    {.id = -1, .name = "Modbus Input Function Control", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Disable", .composite = "Io Control Authority", .start = 3, .length = 1,
     .options = &kModbusInputList, .flags = Tooltip10},
    {.id = -1, .name = "Modbus Run Function Control ", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Disable", .composite = "Io Control Authority", .start = 2, .length = 1,
     .options = &kDisableEnableList, .flags = Tooltip10},
    {.id = Id(6, 7), .name = "Save Powerup", .kind = Kind::Ulong, .valueKind = Value::Shown, .value = "1"},

    // Motor, units and user scaling
    {.id = 1, .name = "ZYN Motor Model", .kind = Kind::Choice, .valueKind = Value::Text, .value = "STD-00000",
     .options = &kMotorModelList, .flags = Hidden},
    {.id = 960, .name = "Displayed Units", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kUnitsList},
    {.id = 953, .name = "Position Scaling Label", .kind = Kind::String, .size = 16, .valueKind = Value::Text,
     .value = "Counts"},
    {.id = 952, .name = "Position Scaling Data", .kind = Kind::Float, .units = "Counts per User Units",
     .range = Range::Shown, .min = kScalingMin, .max = 1e10, .valueKind = Value::Shown, .value = "1.0",
     .minText = " ", .maxText = " "},
    {.id = 955, .name = "Velocity Scaling Label", .kind = Kind::String, .size = 16, .valueKind = Value::Text,
     .value = "RPM"},
    {.id = 954, .name = "Velocity Scaling Data", .kind = Kind::Float, .units = "RPM per User Units",
     .unitsObject = "VelocityUserUnits", .range = Range::Shown, .min = kScalingMin, .max = 1e10, .valueKind = Value::Shown, .value = "1.0",
     .minText = " ", .maxText = " "},
    {.id = 957, .name = "Acceleration Scaling Label", .kind = Kind::String, .size = 16, .valueKind = Value::Text,
     .value = "Revs/s/s"},
    {.id = 956, .name = "Acceleration Scaling Data", .kind = Kind::Float, .units = "Revs/s^2 per User Units",
     .unitsObject = "AccelUserUnits", .range = Range::Shown, .min = kScalingMin, .max = 1e10, .valueKind = Value::Shown, .value = "1.0",
     .minText = " ", .maxText = " "},

    // Operation modes and basic functions
    {.id = 0, .name = "Operation Modes (Main/Override)", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Follower/None", .options = &kOperationModesList, .flags = Observed},
    {.id = 2, .name = "Selection of 4 Basic Modes", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000", .flags = Hidden | Observed | Bitfield},
    {.id = -1, .name = "AC Line Loss Check", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Enable",
     .composite = "Selection of 4 Basic Modes", .start = 0, .length = 1, .options = &kLineLossList},
    {.id = -1, .name = "Command Polarity", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Selection of 4 Basic Modes", .start = 1, .length = 1, .falseText = "Normal",
     .trueText = "Inverted"},
    {.id = -1, .name = "Overtravel Stop Method", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Selection of 4 Basic Modes", .start = 2, .length = 1, .falseText = "Current Control",
     .trueText = "Dynamic Brake"},
    {.id = -1, .name = "Fault and Disable Braking", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Brake and Hold", .composite = "Selection of 4 Basic Modes", .start = 3, .length = 1,
     .options = &kBrakingList},
    {.id = 5, .name = "Auxiliary Function Selection 1", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000", .flags = Hidden | Observed | Bitfield},
    {.id = -1, .name = "Emergency Stop Input", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disable",
     .composite = "Auxiliary Function Selection 1", .start = 0, .length = 1, .options = &kDisableEnableList},
    {.id = 6, .name = "Auxiliary Function Selection 2", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000", .flags = Hidden | Bitfield},
    {.id = -1, .name = "Shunt Resistor Connection", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Internal", .composite = "Auxiliary Function Selection 2", .start = 3, .length = 1,
     .options = &kShuntList, .firstVersion = 512},
    {.id = 300, .name = "Follower", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Hidden | Bitfield},

    // Velocity and acceleration
    {.id = 205, .name = "Jog Velocity Command", .kind = Kind::Ulong, .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale", .range = Range::Drive, .min = 0, .max = 6000,
     .valueKind = Value::Internal, .value = "50", .rotary = "50", .linear = "0.050"},
    {.id = 206, .name = "Acceleration Time", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "41667",
     .flags = Observed},
    {.id = -1, .name = "Acceleration Time to Max Speed", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive,
     .min = 1, .max = kMaxLong, .valueKind = Value::Shown, .value = "200", .rotary = "200", .linear = "72",
     .flags = Disabled},
    {.id = 207, .name = "Deceleration Time", .kind = Kind::Ulong, .range = Range::Drive, .min = 1, .max = kMaxLong,
     .valueKind = Value::Internal, .value = "41667", .flags = Observed},
    {.id = -1, .name = "Deceleration Time to Max Speed", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive,
     .min = 1, .max = kMaxLong, .valueKind = Value::Shown, .value = "200", .rotary = "200", .linear = "72",
     .flags = Disabled},
    {.id = -1, .name = "Acceleration Limits", .kind = Kind::Bool, .valueKind = Value::Text, .value = "true",
     .falseText = "Inactive", .trueText = "Active", .flags = Observed,
     .refresh = {"Acceleration Time", "Acceleration Time to Max Speed", "Deceleration Time",
                 "Deceleration Time to Max Speed"}},
    {.id = -1, .name = "Acceleration", .kind = Kind::Ulong, .unitsObject = "AccelUnits", .scaleObject = "AccelScale", .range = Range::Drive, .min = 1, .max = kMaxLong,
     .valueKind = Value::Internal, .value = "41667", .rotary = "416.67", .linear = "41.667", .flags = Observed,
     .ft = "2.06 ", .refresh = {"Acceleration Time"}},
    {.id = -1, .name = "Deceleration", .kind = Kind::Ulong, .unitsObject = "AccelUnits", .scaleObject = "AccelScale", .range = Range::Drive, .min = 1, .max = kMaxLong,
     .valueKind = Value::Internal, .value = "41667", .rotary = "416.67", .linear = "41.667", .flags = Observed,
     .ft = "2.07 ", .refresh = {"Deceleration Time"}},
    {.id = 208, .name = "S-Curve Time", .kind = Kind::Ulong, .units = "ms", .range = Range::Shown, .min = 0,
     .max = 5000, .valueKind = Value::Shown, .value = "0"},
    {.id = 216, .name = "Manual Velocity Limit", .kind = Kind::Ulong, .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale", .range = Range::Drive, .min = 1, .max = 6000,
     .valueKind = Value::Internal, .value = "5000", .rotary = "5000", .linear = "5.000"},
    {.id = 217, .name = "Velocity Limit Mode Setting", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000", .flags = Hidden | Bitfield},
    {.id = -1, .name = "Field Weakening Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disable",
     .composite = "Velocity Limit Mode Setting", .start = 2, .length = 1, .options = &kDisableEnableList},
    {.id = -1, .name = "Velocity Limit Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disabled",
     .composite = "Velocity Limit Mode Setting", .start = 3, .length = 1, .options = &kVelocityLimitModeList},
    {.id = 218, .name = "Velocity Window", .kind = Kind::Ulong, .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale", .range = Range::Drive, .min = 0, .max = 1000,
     .valueKind = Value::Internal, .value = "10", .rotary = "10", .linear = "0.010"},
    {.id = 219, .name = "Up to Velocity", .kind = Kind::Ulong, .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale", .range = Range::Drive, .min = 1, .max = 5000,
     .valueKind = Value::Internal, .value = "20", .rotary = "20", .linear = "0.020"},
    // Its default texts follow the firmware version; the drive gives them.
    {.id = 220, .name = "Zero Clamp", .kind = Kind::Ulong, .unitsObject = "VelocityUnits", .range = Range::Drive, .min = 0, .max = 5000,
     .valueKind = Value::Internal, .value = "0"},

    // Position windows, current limits and power sag
    {.id = 318, .name = "In Position Size", .kind = Kind::Ulong, .unitsObject = "PositionUnits", .scaleObject = "PositionScale", .range = Range::Drive, .min = 0, .max = kMaxLong,
     .valueKind = Value::Internal, .value = "10"},
    {.id = 319, .name = "Near Position Size", .kind = Kind::Ulong, .unitsObject = "PositionUnits", .scaleObject = "PositionScale", .range = Range::Drive, .min = 0,
     .max = kMaxLong, .valueKind = Value::Internal, .value = "20"},
    {.id = 407, .name = "Positive Internal Current Limit", .kind = Kind::Ulong, .units = kPercentRated,
     .range = Range::Shown, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "350"},
    {.id = 408, .name = "Negative Internal Current Limit", .kind = Kind::Ulong, .units = kPercentRated,
     .range = Range::Shown, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "350"},
    {.id = 409, .name = "Positive External Current Limit", .kind = Kind::Ulong, .units = kPercentRated,
     .range = Range::Shown, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "100"},
    {.id = 410, .name = "Negative External Current Limit", .kind = Kind::Ulong, .units = kPercentRated,
     .range = Range::Shown, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "100"},
    {.id = 411, .name = "Maximum Stopping Current", .kind = Kind::Ulong, .units = kPercentRated,
     .range = Range::Shown, .min = 0, .max = 500, .valueKind = Value::Shown, .value = "350"},
    {.id = 412, .name = "Initial Current Bias", .kind = Kind::Long, .units = kPercentRated, .range = Range::Shown,
     .min = -100, .max = 100, .valueKind = Value::Shown, .value = "0"},
    {.id = 423, .name = "Current Feedback Squared Integrator Interval", .kind = Kind::Long, .units = "s",
     .range = Range::Shown, .min = 0, .max = 60, .valueKind = Value::Shown, .value = "10", .flags = Observed},
    {.id = 424, .name = "RMS Current Feedback Threshold 1", .kind = Kind::Long, .units = "%", .scale = 1000,
     .precision = 3, .range = Range::Shown, .min = 0, .max = 350, .valueKind = Value::Internal, .value = "350000",
     .flags = Observed, .maxText = "350.000"},
    {.id = 425, .name = "RMS Current Feedback Threshold 2", .kind = Kind::Long, .units = "%", .scale = 1000,
     .precision = 3, .range = Range::Shown, .min = 0, .max = 350, .valueKind = Value::Internal, .value = "350000",
     .flags = Observed, .maxText = "350.000"},
    {.id = 511, .name = "Power Sag Warning Enable", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Disable", .options = &kDisableEnableUlong},
    {.id = 512, .name = "Power Sag Current Limit", .kind = Kind::Long, .units = "%", .range = Range::Shown,
     .min = 0, .max = 450, .valueKind = Value::Shown, .value = "50", .flags = Observed},
    {.id = 513, .name = "Power Sag Current Limit Release Time", .kind = Kind::Long, .units = "ms",
     .range = Range::Shown, .min = 0, .max = 3000, .valueKind = Value::Shown, .value = "100", .flags = Observed},

    // Brake
    {.id = 500, .name = "Brake Inactive Delay", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive,
     .min = 0, .max = 10000, .valueKind = Value::Shown, .value = "0"},
    {.id = 501, .name = "Disable Delay", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive, .min = 0,
     .max = 10000, .valueKind = Value::Shown, .value = "0"},
    {.id = 502, .name = "Brake Active Delay", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive, .min = 0,
     .max = 10000, .valueKind = Value::Shown, .value = "500"},
    {.id = 503, .name = "Braking Application Velocity", .kind = Kind::Ulong, .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale", .range = Range::Drive, .min = 0,
     .max = 1000, .valueKind = Value::Internal, .value = "100", .rotary = "100", .linear = "0.100"},

    // Front-panel display
    {.id = 510, .name = "Display Monitoring Variable on Status Display Mode", .kind = Kind::Composite,
     .valueKind = Value::Text, .value = "0000", .flags = Hidden | Observed | Bitfield},
    {.id = -1, .name = "Display Monitor Variable after Power Cycle", .kind = Kind::Choice,
     .valueKind = Value::Index, .value = "0", .composite = "Display Monitoring Variable on Status Display Mode",
     .start = 0, .length = 1, .options = &kDisableEnableList},
    {.id = -1, .name = "Display Number Select_10th Digit", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .composite = "Display Monitoring Variable on Status Display Mode", .start = 2, .length = 1,
     .options = &kDigitsList, .minText = "0", .maxText = "9"},
    {.id = -1, .name = "Display Number Select_1st Digit", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .composite = "Display Monitoring Variable on Status Display Mode", .start = 3, .length = 1,
     .options = &kDigitsList, .minText = "0", .maxText = "9"},
    {.id = -1, .name = "Monitor Variable", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Display Monitoring Variable on Status Display Mode", .start = 2, .length = 2,
     .options = &kMonitorVariableList, .minText = " ", .maxText = " "},

    // Touch probe: the drive copies between the composite and the bit choices.
    {.id = 321, .name = "Touch Probe Function", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "A000", .flags = Observed | Bitfield},
    {.id = -1, .name = "Touch Probe 1 Enable", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kDisableEnableList, .flags = Observed, .ft = "3.21 B0"},
    {.id = -1, .name = "Touch Probe 2 Enable", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kDisableEnableList, .flags = Observed, .ft = "3.21 B1"},
    {.id = -1, .name = "Touch Probe 1 Trigger Event Mode", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kSingleContinuousList, .flags = Observed, .ft = "3.21 B4"},
    {.id = -1, .name = "Touch Probe 2 Trigger Event Mode", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kSingleContinuousList, .flags = Observed, .ft = "3.21 B5"},
    {.id = -1, .name = "Touch probe 1 Source", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kProbe1SourceList, .flags = Observed, .ft = "3.21 B8"},
    {.id = -1, .name = "Touch probe 2 Source", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kProbe2SourceList, .flags = Observed, .ft = "3.21 B9"},
    {.id = -1, .name = "Sampling at Positive Edge of Touch Probe 1", .kind = Kind::Choice,
     .valueKind = Value::Index, .value = "0", .options = &kOffOnList, .flags = Observed, .ft = "3.21 B12"},
    {.id = -1, .name = "Sampling at Negative Edge of Touch Probe 1", .kind = Kind::Choice,
     .valueKind = Value::Index, .value = "1", .options = &kOffOnList, .flags = Observed, .ft = "3.21 B13"},
    {.id = -1, .name = "Sampling at Positive Edge of Touch Probe 2", .kind = Kind::Choice,
     .valueKind = Value::Index, .value = "0", .options = &kOffOnList, .flags = Observed, .ft = "3.21 B14"},
    {.id = -1, .name = "Sampling at Negative Edge of Touch Probe 2", .kind = Kind::Choice,
     .valueKind = Value::Index, .value = "1", .options = &kOffOnList, .flags = Observed, .ft = "3.21 B15"},

    // Shunt resistor, safe torque off and fault output
    {.id = 524, .name = "External Shunt Resistance", .kind = Kind::Ulong, .units = "ohm", .range = Range::Shown,
     .min = 0, .max = 1000, .valueKind = Value::Shown, .value = "0", .firstVersion = 512},
    {.id = 525, .name = "External Shunt Resistor Power Rate", .kind = Kind::Ulong, .units = "Watt",
     .range = Range::Shown, .min = 0, .max = 5000, .valueKind = Value::Shown, .value = "0", .firstVersion = 512},
    {.id = 526, .name = "STO Circuit Verification Mode", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Disable", .options = &kDisableEnableUlong, .flags = Disabled, .firstVersion = 512},
    {.id = 538, .name = "Fault Output Config", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Observed | Bitfield},
    {.id = -1, .name = "Fault Output Polarity", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Fault Output Config", .start = 3, .length = 1, .options = &kNormalInvertedList},
};

// A read-only bit of a monitor word, and a read-only 4-byte monitor value.
#define BIT(WORD, SIZE, BITNO, NAME)                                                                            \
    Def{.id = Id(4, WORD), .name = NAME, .kind = Kind::Bool, .size = SIZE, .bit = BITNO, .valueKind = Value::Text, \
        .value = "false", .flags = ReadOnly}
// Extra fields go between the kind and the flags, and designated initialisers have to follow the
// order of the struct's members, so an argument may be a member such as units, scale or value but
// not one that comes after the flags. This is why the rows that set a format are written out in
// full. The __VA_OPT__ comma appears when there are extra fields, so a monitor without any would
// still expand correctly. MONITOR(11, "Bus Voltage", .units = "Volts") becomes a Long row with
// Id(4, 11), that unit and ReadOnly.
#define MONITOR(NUMBER, NAME, ...)                                                                              \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Long, __VA_ARGS__ __VA_OPT__(, ) .flags = ReadOnly}

// "Statuses" is built for firmware 512 and later; the drive redefines it for older ones.
constexpr Def kStatus[] = {
    {.id = Id(11, 0), .name = "Statuses", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = " P00000READY0", .flags = ReadOnly | Observed | Bitfield},
    {.id = -1, .name = "Control Mode", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Analog Velocity Input/None", .composite = "Statuses", .start = 0, .length = 2,
     .options = &kControlModeList, .flags = ReadOnly | Observed},
    {.id = -1, .name = "Within Velocity/Position Window", .kind = Kind::Bool, .composite = "Statuses", .start = 2,
     .length = 1, .flags = ReadOnly},
    {.id = -1, .name = "Rotation Detection", .kind = Kind::Bool, .composite = "Statuses", .start = 3, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Drive Enabled", .kind = Kind::Bool, .composite = "Statuses", .start = 4, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Current Limit - Positive", .kind = Kind::Bool, .composite = "Statuses", .start = 5,
     .length = 1, .flags = ReadOnly},
    {.id = -1, .name = "Current Limit - Negative", .kind = Kind::Bool, .composite = "Statuses", .start = 6,
     .length = 1, .flags = ReadOnly},
    {.id = -1, .name = "Soft Enabled", .kind = Kind::Bool, .composite = "Statuses", .start = 12, .length = 1,
     .flags = ReadOnly},

    {.id = Id(4, 15), .name = "IO Status", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = "000000000000000000", .flags = ReadOnly | Observed},
    {.id = -1, .name = "Current Operating Mode", .kind = Kind::Choice, .size = 2, .valueKind = Value::Index,
     .value = "1", .options = &kOperatingModeList, .flags = ReadOnly, .refresh = {"IO Status"}},
    {.id = -1, .name = "Fault/Warning", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = "No Error"},
    {.id = -1, .name = "Warning Status", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000000000000000", .flags = Bitfield},

    MONITOR(7, "Position Command Count Frequency", .units = "killocounts/sec", .scale = 10, .precision = 1),
    MONITOR(8, "Commutation Angle", .units = "degrees", .scale = 10, .precision = 1),
    MONITOR(9, "Mechanical Angle", .units = "degrees", .scale = 10, .precision = 1),
    MONITOR(10, "Shunt Power Limit Ratio", .units = "%", .scale = 1, .precision = 0),
    MONITOR(11, "Bus Voltage", .units = "Volts"),
    MONITOR(12, "Absolute Rotations", .units = "Revs"),
    MONITOR(34, "Absolute Single Turn", .unitsObject = "PositionUnits", .scaleObject = "PositionScale", .valueKind = Value::Internal, .value = "0"),
    MONITOR(27, "Instantaneous Shunt Power", .units = "watt"),
    MONITOR(28, "Drive Utilization", .units = "%"),
    MONITOR(35, "Absolute Maximum Current Command", .units = "%", .valueKind = Value::Internal, .value = "0"),
    MONITOR(44, "Current Feedback(RMS)", .units = "%", .valueKind = Value::Internal, .value = "0"),
    MONITOR(45, "Maximum Current Feedback(RMS)", .units = "%", .valueKind = Value::Internal, .value = "0"),
    MONITOR(46, "High pass filtered Current Command Output(ANF)", .valueKind = Value::Internal, .value = "0"),
    MONITOR(47, "High Pass Filtered Current Command Variance(ANF)", .valueKind = Value::Internal, .value = "0"),
    MONITOR(48, "Resonance Estimation Frequency(ANF)", .units = "Hz", .valueKind = Value::Internal, .value = "0"),
    {.id = Id(5, 300), .name = "Temperature", .kind = Kind::Long, .units = "degrees", .scale = 10, .precision = 1,
     .flags = ReadOnly},
    // Shown in hexadecimal, "01A2 (h)".
    {.id = Id(4, 36), .name = "Touch Probe Function", .kind = Kind::Long, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly, .format = 4},
    {.id = Id(4, 37), .name = "Touch Probe Status", .kind = Kind::Long, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly, .format = 4},
    MONITOR(38, "Touch Probe Position 1 Positive Value", .valueKind = Value::Internal, .value = "0"),
    MONITOR(39, "Touch Probe Position 1 Negative Value", .valueKind = Value::Internal, .value = "0"),
    MONITOR(40, "Touch Probe Position 2 Positive Value", .valueKind = Value::Internal, .value = "0"),
    MONITOR(41, "Touch Probe Position 2 Negative Value", .valueKind = Value::Internal, .value = "0"),
    MONITOR(81, "Touch Probe 1 Positive Edge Counter", .valueKind = Value::Internal, .value = "0"),
    MONITOR(82, "Touch Probe 1 Negative Edge Counter", .valueKind = Value::Internal, .value = "0"),
    MONITOR(83, "Touch Probe 2 Positive Edge Counter", .valueKind = Value::Internal, .value = "0"),
    MONITOR(84, "Touch Probe 2 Negative Edge Counter", .valueKind = Value::Internal, .value = "0"),
    // Three byte fields, hours (bits 16 and up), minutes and seconds: "1:02:03".
    {.id = Id(4, 42), .name = "Power Accumulated Time", .kind = Kind::Ulong, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly | Observed, .format = 2},
    {.id = Id(4, 31), .name = "Motion Build Date", .kind = Kind::Ulong, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly},
    MONITOR(97, "Motor Power Limit Ratio", .units = "%", .valueKind = Value::Internal, .value = "0"),
    MONITOR(98, "Drive Power Limit Ratio", .units = "%", .valueKind = Value::Internal, .value = "0"),

    BIT(25, 4, 0, "Current Limit - Negative"),
    BIT(25, 4, 1, "Current Limit - Positive"),
    BIT(25, 4, 3, "Velocity Direction"),
    BIT(25, 4, 7, "Analog Velocity Command Enable"),
    BIT(25, 4, 11, "Integrator Inhibit"),
    BIT(25, 4, 15, "Zero Velocity Clamp Enable"),
    BIT(25, 4, 16, "Preset Select 1"),
    BIT(25, 4, 17, "Preset Select 2"),
    BIT(25, 4, 18, "Preset Select 3"),
    BIT(26, 2, 0, "Brake Control"),
    BIT(26, 2, 1, "Absolute Position Valid"),
    BIT(26, 2, 2, "Current Limited"),
    BIT(26, 2, 3, "Velocity Limited"),
    BIT(26, 2, 4, "Within Near-Position Window"),
    BIT(29, 2, 0, "Home Sensor"),
    BIT(29, 2, 1, "Start Homing"),
    BIT(29, 2, 2, "Start Indexing"),
    BIT(29, 2, 3, "Stop Indexing"),
    BIT(29, 2, 4, "Pause Indexing"),
    BIT(29, 2, 5, "Index Select 0 Input"),
    BIT(29, 2, 6, "Index Select 1 Input"),
    BIT(29, 2, 7, "Index Select 2 Input"),
    BIT(29, 2, 8, "Index Select 3 Input"),
    BIT(29, 2, 9, "Index Select 4 Input"),
    BIT(29, 2, 10, "Index Select 5 Input"),
    BIT(29, 2, 11, "Stop Homing"),
    BIT(29, 2, 12, "Index Select 6 Input"),
    BIT(30, 2, 0, "In Motion"),
    BIT(30, 2, 1, "In Dwell"),
    BIT(30, 2, 2, "Axis Homed"),
    BIT(30, 2, 3, "End of Indexing Sequence"),
    BIT(30, 2, 4, "Index Select 0 Output"),
    BIT(30, 2, 5, "Index Select 1 Output"),
    BIT(30, 2, 6, "Index Select 2 Output"),
    BIT(30, 2, 7, "Index Select 3 Output"),
    BIT(30, 2, 8, "Index Select 4 Output"),
    BIT(30, 2, 9, "Index Select 5 Output"),
};

#undef BIT
#undef MONITOR

// Names and order of the drive's properties. The order is independent of kSettings: the firmware
// version is the first row there but stands near the end here. Each name must match its table row
// letter for letter. A composite normally stands for its fields, with "Shunt Resistor Connection"
// listed in its own right as well. "Warning Status" is in this list although its row is in
// kStatus. A new row in kSettings does not appear here by itself; "Acceleration", "Deceleration"
// and the touch probe rows, for instance, are not listed.
constexpr const char* kProperties[] = {
    "Drive Address", "Serial Port Cfg", "Io Control Authority", "ZYN Motor Model", "Displayed Units",
    "Position Scaling Label", "Position Scaling Data", "Velocity Scaling Label", "Velocity Scaling Data",
    "Acceleration Scaling Label", "Acceleration Scaling Data", "Operation Modes (Main/Override)",
    "Selection of 4 Basic Modes", "Auxiliary Function Selection 1", "Auxiliary Function Selection 2",
    "Jog Velocity Command", "Acceleration Time", "Acceleration Time to Max Speed", "Deceleration Time",
    "Deceleration Time to Max Speed", "S-Curve Time", "Manual Velocity Limit", "Velocity Limit Mode Setting",
    "Velocity Window", "Up to Velocity", "Zero Clamp", "Follower", "In Position Size", "Near Position Size",
    "Positive Internal Current Limit", "Negative Internal Current Limit", "Positive External Current Limit",
    "Negative External Current Limit", "Maximum Stopping Current", "Initial Current Bias",
    "Current Feedback Squared Integrator Interval", "RMS Current Feedback Threshold 1",
    "RMS Current Feedback Threshold 2", "Brake Inactive Delay", "Disable Delay", "Brake Active Delay",
    "Braking Application Velocity", "Display Monitoring Variable on Status Display Mode",
    "Power Sag Warning Enable", "Power Sag Current Limit", "Power Sag Current Limit Release Time",
    "VexaA Current Firmware Version", "CPLD Version", "Warning Status", "External Shunt Resistance",
    "External Shunt Resistor Power Rate", "STO Circuit Verification Mode", "Shunt Resistor Connection",
};

// Names and order of the drive's status values, again matched to kStatus by exact spelling.
// "Statuses" stands for all the fields cut from it. The single bits made with BIT, the touch probe
// values and "Power Accumulated Time" are defined in kStatus without being listed here, so a
// missing name does not mean that the attribute doesn't exist.
constexpr const char* kStatusOrder[] = {
    "Statuses", "Position Command Count Frequency", "Commutation Angle", "Mechanical Angle",
    "Shunt Power Limit Ratio", "Bus Voltage", "Absolute Rotations", "Absolute Single Turn", "IO Status",
    "Current Operating Mode", "Instantaneous Shunt Power", "Drive Utilization",
    "Absolute Maximum Current Command", "Current Feedback(RMS)", "Maximum Current Feedback(RMS)",
    "High pass filtered Current Command Output(ANF)", "High Pass Filtered Current Command Variance(ANF)",
    "Resonance Estimation Frequency(ANF)", "Temperature",
};

// A mnemonic alone does not identify a row: "ETC" occurs with the arguments "12", "13" and "20",
// so a lookup needs the argument too. Even the pair is not unique, as "ETC" "13" stands here twice
// and "XCE" four times with an empty argument. Such rows differ just by their position, so
// removing a duplicate or reordering the table would shift the rows after it.
constexpr CommandDef kCommands[] = {
    {"ETC", "12", 1}, {"ETC16", "", 0}, {"JOG", "", 0},   {"ETC", "13", 1},
    {"ETC", "20", 1}, {"ETC", "13", 1}, {"SVROF", "", 0}, {"SVRON", "", 0},
    {"XCE", "", 0},   {"XCE", "", 0},   {"XCE", "", 0},   {"XCE", "", 0},
};

} // namespace

// The spans here refer to the constant arrays directly. Nothing is copied, the views stay valid
// for the whole run of the program, and the length comes from the array, so a new row needs no
// count to be updated.
std::span<const drive_param::Def> SettingsTable() { return kSettings; }
// The rows describe the status text of firmware 512 and later whatever the drive is. For an older
// one the caller has to apply DefineStatusesBefore512 to the attributes built from them.
std::span<const drive_param::Def> StatusTable() { return kStatus; }
// Gives names, not attributes: the caller looks each one up among the attributes built from both
// tables, since one of the names comes from the status table.
std::span<const char* const> PropertyOrder() { return kProperties; }
// These names all come from the status table, so its attributes have to exist before the list is
// resolved.
std::span<const char* const> StatusOrder() { return kStatusOrder; }
// Keeps the repeated rows as they are, so a caller that goes by position sees the same order as in
// the table.
std::span<const CommandDef> Commands() { return kCommands; }

// Changes attributes that already exist instead of building others, so the builder must have
// processed StatusTable() before the call. Older firmware reports "RDY" where newer firmware
// reports "READY", which makes the text two characters shorter and moves what follows it from
// position 12 to 10. The fields at positions 0 to 6 come before that word and keep their places,
// so "Soft Enabled" is the one field that has to move.
void DefineStatusesBefore512(const drive_param::Builder& params)
{
    // The cast is unchecked and relies on the "Statuses" row being of the composite kind. If that
    // kind were changed in kStatus, this would still compile but the behaviour would be undefined.
    auto& statuses = static_cast<TzCompositeAttribute&>(params.Get("Statuses"));
    // Replaces the id from the table, Id(11, 0), with the one used for older firmware. The
    // attribute itself remains the same object, so the fields already bound to it stay attached.
    statuses.Define(drive_param::Id(1, 0));
    TzAttribute& soft = params.Get("Soft Enabled");
    // The last two arguments are start and length, as in the table row, so the field now reads one
    // character at position 10 instead of 12. This is done before the shorter text is set: that
    // text has eleven characters, positions 0 to 10, and a field still at 12 would lie beyond its
    // end.
    soft.SetField(new TzAttributeField(&soft, &statuses, 10, 1));
    // The default has to match the new layout. The space and "P" are positions 0 and 1, the five
    // zeros 2 to 6, "RDY" 7 to 9 and the last zero 10, where "Soft Enabled" now reads. The longer
    // text from the table would put the "D" of "READY" at that position.
    statuses.SetValue(" P00000RDY0", TzValueOrigin::Own);
}

} // namespace vexaa
