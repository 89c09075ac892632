// The set-up object tables of the linear motor module of a pallet transport system. The
// small form, as the VexaND drive and the Quen axis hold it: the move and home profiles
// (parameters 1.23 to 1.38), the pallet detection and dead-zone levels, the function alarm
// enables (three digits of 1.41) with their thresholds, and the module's monitors. The full
// form of the Ostrel axes (1.33 to 1.60, 3.40 to 3.51) and of the Travex drive (1.23 to
// 1.62, 2.47), which the pallet module page adds its pallet offset table to: limit,
// position and velocity feedback options and 42 monitors.

#include "drives/motor/TzSetupObject.h"

#include <array>

namespace setup_object {

namespace {

using drive_param::Def;
using drive_param::Flag;
using drive_param::Id;
using drive_param::Kind;
using drive_param::Option;
using drive_param::Options;
using drive_param::Range;
using drive_param::Value;

// The largest signed 32-bit value, 2^31 - 1, used as a symmetric limit: the distance rows run from
// -2147483647 to 2147483647, so -2147483648 lies just outside. A double holds this integer
// exactly, so no rounding shifts the limit.
constexpr double kWide = 2147483647;

// The outer braces open the std::array, the next pair its inner C array, and the rest one option
// each. The options are numbered from 0 in list order, so an option's position and its number
// agree.
constexpr std::array<Option, 2> kDisableEnable{{{0, "Disable"}, {1, "Enable"}}};
// Rows point at this list by address from constexpr tables, which works only because it has static
// storage at namespace scope. Both the small and the full form use it, so a changed text or number
// here reaches the enable digits of all the tables below.
constexpr auto kDisableEnableList = drive_param::List(Options::Long, 2, kDisableEnable);

// One writable number row. NUMBER is the parameter with its point left out, so 123 stands for
// 1.23. The limits are numbers, but VALUE is the starting value as text, sign included ("-35000").
// A row that needs a scale or a precision can't use this macro and is written out as a Def, as
// 1.43 is.
#define TZ_LEVEL(NUMBER, NAME, UNITS, MIN, MAX, VALUE)                                                         \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Long, .units = UNITS, .range = Range::Drive, .min = MIN,      \
        .max = MAX, .valueKind = Value::Internal, .value = VALUE}
// One digit of the composite 1.41. The row has no number of its own (id -1) and reaches its
// parameter through the composite's name, which must stay spelled exactly as in the 1.41 row.
// START counts characters from 0 at the left, so 3 is the last digit of the four. INDEX is text
// and picks an entry of the Disable/Enable list.
#define TZ_ENABLE(NAME, START, INDEX)                                                                          \
    Def{.id = -1, .name = NAME, .kind = Kind::Choice, .valueKind = Value::Index, .value = INDEX,               \
        .composite = "Plx Function Alarm Enable", .start = START, .length = 1, .options = &kDisableEnableList}
// One read-only monitor of class 4, starting at "0" and without limits or units. The number goes
// through Id with its class, unlike the bare parameter numbers. FORMAT is 3 for the two digital
// data rows and the sensor data and -1 for the others. The motor jerk monitor is written out
// because this macro takes no units.
#define TZ_MONITOR(NUMBER, NAME, FORMAT)                                                                       \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Long, .valueKind = Value::Internal, .value = "0",     \
        .flags = Flag::ReadOnly, .format = FORMAT}

// The small form, one table for both the Quen axis and the VexaND drive, so a changed row alters
// both. The numbered parameters run without a gap from 1.23 to 1.43, with the three enable digits
// directly after their composite. Character 0 of 1.41 belongs to no enable and keeps the "1" of
// the starting text. The jerk threshold has a scale of 10, so its start of 30 is 3.0 G and its
// maximum of 100 is 10.0 G; the full form allows 1000, which is 100.0 G.
constexpr Def kModule[] = {
    TZ_LEVEL(123, "Plx Positive Distance/Position", "pulse", -kWide, kWide, "35000"),
    TZ_LEVEL(124, "Plx Negative Distance/Position", "pulse", -kWide, kWide, "-35000"),
    TZ_LEVEL(125, "Plx 1st Velocity", "mm/s", 1, 6000, "600"),
    TZ_LEVEL(126, "Plx 1st Acceleration time", "ms", 1, 6000, "600"),
    TZ_LEVEL(127, "Plx 1st Deceleration time", "ms", 1, 6000, "600"),
    TZ_LEVEL(128, "Plx 2nd Velocity", "mm/s", 1, 6000, "100"),
    TZ_LEVEL(129, "Plx 2nd Acceleration time", "ms", 1, 6000, "1000"),
    TZ_LEVEL(130, "Plx 2nd Deceleration time", "ms", 1, 6000, "1000"),
    TZ_LEVEL(131, "Plx Home Positive Distance/Position", "pulse", -kWide, kWide, "5500"),
    TZ_LEVEL(132, "Plx Home Negative Distance/Position", "pulse", -kWide, kWide, "-12500"),
    TZ_LEVEL(133, "Plx Home 1st Velocity", "mm/s", 1, 6000, "100"),
    TZ_LEVEL(134, "Plx Home 1st Acceleration time", "ms", 1, 6000, "1000"),
    TZ_LEVEL(135, "Plx Home 1st Deceleration time", "ms", 1, 6000, "1000"),
    TZ_LEVEL(136, "Plx Home 2nd Velocity", "mm/s", 1, 6000, "100"),
    TZ_LEVEL(137, "Plx Home 2nd Acceleration time", "ms", 1, 6000, "1000"),
    TZ_LEVEL(138, "Plx Home 2nd Deceleration time", "ms", 1, 6000, "1000"),
    TZ_LEVEL(139, "Plx Two Pallet Detection Threshold", "pulse", 0, 700, "50"),
    TZ_LEVEL(140, "Plx Deadzone Current Level", "%", 0, 500, "50"),
    // The composite starts as "1100"; its three enables then write 1, 1 and 0 into characters
    // 3, 2 and 1, so a new page holds "1011".
    {.id = 141, .name = "Plx Function Alarm Enable", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "1100"},
    TZ_ENABLE("Pallet Alarm Enable", 3, "1"),
    TZ_ENABLE("Over Speed Alarm Enable", 2, "1"),
    TZ_ENABLE("Motor Jerk Function Enable", 1, "0"),
    TZ_LEVEL(142, "Plx Over Speed Alarm Threshold", "mm/s", 0, 10000, "2000"),
    Def{.id = 143, .name = "Plx Motor Jerk Detection Threshold", .kind = Kind::Long, .units = "G", .scale = 10,
        .precision = 1, .range = Range::Drive, .min = 0, .max = 100, .valueKind = Value::Internal, .value = "30"},
    TZ_MONITOR(49, "Plx Encoder RX ID", -1),
    TZ_MONITOR(50, "Plx Digital Input Data", 3),
    TZ_MONITOR(51, "Plx Digital Output Data", 3),
    TZ_MONITOR(52, "Plx Sensor Data", 3),
    TZ_MONITOR(53, "Plx Status", -1),
    TZ_MONITOR(54, "Plx Encoder Data Difference", -1),
    TZ_MONITOR(55, "Plx Encoder Valid", -1),
    TZ_MONITOR(56, "Plx Dead Zone Flag", -1),
    TZ_MONITOR(57, "Plx Trigger Flag", -1),
    Def{.id = Id(4, 58), .name = "Plx Motor Jerk", .kind = Kind::Long, .units = "mm/sec^2",
        .valueKind = Value::Internal, .value = "0", .flags = Flag::ReadOnly},
};

#undef TZ_LEVEL
#undef TZ_ENABLE
#undef TZ_MONITOR

// The names of the 21 numbered parameters, 1.23 to 1.43, in table order. The three enable digits
// are left out because 1.41 stands for them as a whole. The entries are plain text repeated from
// the table, and the compiler doesn't compare the two, so a renamed row has to be renamed here as
// well.
constexpr const char* kModuleProperties[] = {
    "Plx Positive Distance/Position", "Plx Negative Distance/Position", "Plx 1st Velocity",
    "Plx 1st Acceleration time", "Plx 1st Deceleration time", "Plx 2nd Velocity", "Plx 2nd Acceleration time",
    "Plx 2nd Deceleration time", "Plx Home Positive Distance/Position", "Plx Home Negative Distance/Position",
    "Plx Home 1st Velocity", "Plx Home 1st Acceleration time", "Plx Home 1st Deceleration time",
    "Plx Home 2nd Velocity", "Plx Home 2nd Acceleration time", "Plx Home 2nd Deceleration time",
    "Plx Two Pallet Detection Threshold", "Plx Deadzone Current Level", "Plx Function Alarm Enable",
    "Plx Over Speed Alarm Threshold", "Plx Motor Jerk Detection Threshold"};
// The ten monitors 4.49 to 4.58 in table order, spelled as in the table. They are kept apart from
// the properties because they are read-only. A monitor added to kModule isn't listed until its
// name is added here too.
constexpr const char* kModuleStatus[] = {
    "Plx Encoder RX ID", "Plx Digital Input Data", "Plx Digital Output Data", "Plx Sensor Data",
    "Plx Status", "Plx Encoder Data Difference", "Plx Encoder Valid", "Plx Dead Zone Flag",
    "Plx Trigger Flag", "Plx Motor Jerk"};

// ---- the full form (Ostrel axes, Travex drive) ------------------------------------------

constexpr double kPositive = 2147483647;

// The choices for character 3 of the composite 2.42. The field is one character long and the
// numbers stop at 4, so each choice fits in a single digit. A new choice needs the array size
// raised with it, or the initialiser has too many entries and doesn't compile.
constexpr std::array<Option, 5> kMovingFeedback{{{0, "Raw Data"},
                                                 {1, "Moving Average Filter"},
                                                 {2, "1st LPF"},
                                                 {3, "2nd LPF"},
                                                 {4, "Velocity Cmd Following Method"}}};
// Kept as a named constant because TZ_FIELD takes the address of the list it is given; a temporary
// built inside the macro call couldn't serve.
constexpr auto kMovingFeedbackList = drive_param::List(Options::Long, 2, kMovingFeedback);
// The choices for character 2 of 2.42. They can't share the list above, because the same digit
// means something else: 1 is the moving average filter there but the first low-pass filter here,
// and the moving average comes here as 3. Moving feedback 4 with loop feedback 1 and the jerk
// profile disabled makes 2.42 read "0014".
constexpr std::array<Option, 4> kLoopFeedback{
    {{0, "Raw Data"}, {1, "1st LPF Filtered"}, {2, "2nd LPF Filtered"}, {3, "MAF Filtered"}}};
// Used by the velocity loop field alone, so a change here leaves the moving field's choices as
// they are.
constexpr auto kLoopFeedbackList = drive_param::List(Options::Long, 2, kLoopFeedback);

// The writable signed row of the full form, with the same fields as TZ_LEVEL. NUMBER may be a sum
// such as N + 3, which is harmless without parentheses since it fills a whole initialiser. UNITS
// is always set, so a row without a unit passes nullptr.
#define TZ_LONG(NUMBER, NAME, UNITS, MIN, MAX, VALUE)                                                          \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Long, .units = UNITS, .range = Range::Drive, .min = MIN,      \
        .max = MAX, .valueKind = Value::Internal, .value = VALUE}
// A writable unsigned row whose minimum and starting value are fixed at 0, so only the maximum is
// passed. The widest maximum used is 2147483647, which keeps these rows within the signed 32-bit
// range although their kind is unsigned. A row with another minimum, start or precision has to be
// written out, as the full form's dead-zone current level is for its precision of 3.
#define TZ_ULONG(NUMBER, NAME, UNITS, MAX)                                                                     \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Ulong, .units = UNITS, .range = Range::Drive, .min = 0,      \
        .max = MAX, .valueKind = Value::Internal, .value = "0"}
// A parameter whose digits are separate settings. Its value is text rather than a number, so
// leading zeros survive and each field can address its own character: "0000" has the characters 0
// to 3, counted from the left. The rows of its fields follow it in the tables.
#define TZ_COMPOSITE(NUMBER, NAME, TEXT)                                                                       \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Composite, .valueKind = Value::Text, .value = TEXT}
// One choice digit of a composite. COMPOSITE must be the same text as the name of the composite's
// row, which is why the block macros below pass a single argument to both. LIST is the bare name
// of a list, because the macro takes its address. In the three lists used here position and number
// agree, so an INDEX of "0" is the first entry and also the option numbered 0.
#define TZ_FIELD(NAME, COMPOSITE, START, LIST, INDEX)                                                          \
    Def{.id = -1, .name = NAME, .kind = Kind::Choice, .valueKind = Value::Index, .value = INDEX,              \
        .composite = COMPOSITE, .start = START, .length = 1, .options = &LIST}
// One pallet counter in one character of 2.47. The limit of 15 is the most a single hexadecimal
// digit can hold. The field is a plain number and has no option list. With the clockwise counter
// at 12 in character 3 and the counterclockwise one at 3 in character 2, the parameter reads
// "003C".
#define TZ_COUNTER(NAME, START)                                                                                \
    Def{.id = -1, .name = NAME, .kind = Kind::Ulong, .range = Range::Drive, .min = 0, .max = 15,              \
        .valueKind = Value::Internal, .value = "0", .composite = "SyncMotion Pallet Counter for Moving",       \
        .start = START, .length = 1}
// One read-only monitor, starting at "0". The class is an argument because the full form's
// monitors lie in two classes, 4 and 5. Number and class go through Id, since a number such as
// 5.150 has three digits and doesn't fit the two-digit pattern of bare numbers like 240 for 2.40.
#define TZ_STATUS(CLASS, NUMBER, NAME)                                                                         \
    Def{.id = Id(CLASS, NUMBER), .name = NAME, .kind = Kind::Long, .valueKind = Value::Internal, .value = "0", \
        .flags = Flag::ReadOnly}
// The same as TZ_STATUS with class 4, except for the display format 3, which the small form gives
// to these same three monitors.
#define TZ_HEX(NUMBER, NAME)                                                                                   \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Long, .valueKind = Value::Internal, .value = "0",     \
        .flags = Flag::ReadOnly, .format = 3}

// The profile, detection and alarm parameters from the first one's number on: the Ostrel
// axis's 1.33 to 1.60 (with the composites 1.51 and 1.55), the Travex drive's 1.23 to 1.50.
#define TZ_PROFILE(N, ALARM, BAND)                                                                             \
    TZ_LONG(N + 0, "Plx Positive Distance/Position", "pulse", -kWide, kWide, "35000"),                          \
    TZ_LONG(N + 1, "Plx Negative Distance/Position", "pulse", -kWide, kWide, "-35000"),                         \
    TZ_LONG(N + 2, "Plx 1st Velocity", "mm/s", 1, 10000, "600"),                                                 \
    TZ_LONG(N + 3, "Plx 1st Acceleration time", "ms", 1, 6000, "600"),                                           \
    TZ_LONG(N + 4, "Plx 1st Deceleration time", "ms", 1, 6000, "600"),                                           \
    TZ_LONG(N + 5, "Plx 2nd Velocity", "mm/s", 1, 10000, "100"),                                                 \
    TZ_LONG(N + 6, "Plx 2nd Acceleration time", "ms", 1, 6000, "1000"),                                          \
    TZ_LONG(N + 7, "Plx 2nd Deceleration time", "ms", 1, 6000, "1000"),                                          \
    TZ_LONG(N + 8, "Plx Home Positive Distance/Position", "pulse", -kWide, kWide, "5500"),                      \
    TZ_LONG(N + 9, "Plx Home Negative Distance/Position", "pulse", -kWide, kWide, "-12500"),                    \
    TZ_LONG(N + 10, "Plx Home 1st Velocity", "mm/s", 1, 6000, "100"),                                            \
    TZ_LONG(N + 11, "Plx Home 1st Acceleration time", "ms", 1, 6000, "1000"),                                    \
    TZ_LONG(N + 12, "Plx Home 1st Deceleration time", "ms", 1, 6000, "1000"),                                    \
    TZ_LONG(N + 13, "Plx Home 2nd Velocity", "mm/s", 1, 6000, "100"),                                            \
    TZ_LONG(N + 14, "Plx Home 2nd Acceleration time", "ms", 1, 6000, "1000"),                                    \
    TZ_LONG(N + 15, "Plx Home 2nd Deceleration time", "ms", 1, 6000, "1000"),                                    \
    TZ_LONG(N + 16, "Plx Two Pallet Detection Threshold", "pulse", 0, 700, "50"),                                \
    TZ_LONG(N + 17, "Plx Step Distance/Position", "pulse", 0, kPositive, "50"),                                  \
    /* "1100" with the three enables written into characters 3, 2 and 1: "1001" */                             \
    TZ_COMPOSITE(N + 18, ALARM, "1100"),                                                                        \
    TZ_FIELD("Pallet Alarm Enable", ALARM, 3, kDisableEnableList, "1"),                                         \
    TZ_FIELD("Over Speed Alarm Enable", ALARM, 2, kDisableEnableList, "0"),                                     \
    TZ_FIELD("Motor Jerk Function Enable", ALARM, 1, kDisableEnableList, "0"),                                  \
    TZ_LONG(N + 19, "Plx Over Speed Alarm Threshold", "mm/s", 0, 10000, "2000"),                                 \
    /* 0.0 to 100.0 G shown, ten times that in the drive */                                                     \
    Def{.id = N + 20, .name = "Plx Motor Jerk Detection Threshold", .kind = Kind::Long, .units = "G",            \
        .scale = 10, .precision = 1, .range = Range::Drive, .min = 0, .max = 1000, .valueKind = Value::Internal, \
        .value = "30"},                                                                                         \
    TZ_LONG(N + 21, "Plx Position Switching Distance", "pulse", 0, kPositive, "0"),                              \
    TZ_COMPOSITE(N + 22, BAND, "0000"),                                                                         \
    TZ_FIELD("Positive Limit Enable", BAND, 3, kDisableEnableList, "0"),                                        \
    TZ_FIELD("Negative Limit Enable", BAND, 2, kDisableEnableList, "0"),                                        \
    TZ_FIELD("Positive VC IntegralSum Enable", BAND, 1, kDisableEnableList, "0"),                               \
    TZ_FIELD("Negative VC IntegralSum Enable", BAND, 0, kDisableEnableList, "0"),                               \
    Def{.id = N + 23, .name = "Plx Deadzone Current Level", .kind = Kind::Ulong, .units = "%", .precision = 3,   \
        .range = Range::Drive, .min = 0, .max = 500, .valueKind = Value::Internal, .value = "0"},               \
    TZ_ULONG(N + 24, "Plx Pallet Magnet Length", nullptr, kPositive),                                           \
    TZ_ULONG(N + 25, "Plx Actuator Coil Length", nullptr, kPositive),                                           \
    TZ_ULONG(N + 26, "Plx Deadzone Distance Offset", nullptr, kPositive),                                       \
    TZ_LONG(N + 27, "Plx Pallet ID", nullptr, -kWide, kWide, "0")

// The position and assist parameters from the first one's number on: the Ostrel axis's
// 3.40 to 3.51 (with the composite 3.41), the Travex drive's 1.51 to 1.62.
#define TZ_POSITION(N, OPTION)                                                                                 \
    TZ_LONG(N + 0, "Plx Home User Position", nullptr, -kWide, kWide, "0"),                                      \
    TZ_COMPOSITE(N + 1, OPTION, "0000"),                                                                        \
    TZ_FIELD("Incremental Pos Latch Enable", OPTION, 3, kDisableEnableList, "0"),                               \
    TZ_FIELD("Servo Pallet Offset Apply Enable", OPTION, 2, kDisableEnableList, "0"),                           \
    TZ_FIELD("User Home Position Enable", OPTION, 1, kDisableEnableList, "0"),                                  \
    TZ_FIELD("User Position Start Enable", OPTION, 0, kDisableEnableList, "0"),                                 \
    TZ_LONG(N + 2, "Plx Positive Start Offset", "pulse", -kWide, kWide, "0"),                                   \
    TZ_LONG(N + 3, "Plx Negative Start Offset", "pulse", -kWide, kWide, "0"),                                   \
    TZ_ULONG(N + 4, "Plx Current Load Moving Avg Time Setting", "sec", 99999),                                  \
    TZ_ULONG(N + 5, "Plx Hall Encoder ID Setting", nullptr, kPositive),                                         \
    TZ_ULONG(N + 6, "Plx Emergency Stop Deceleration", "mm/s^2", kPositive),                                    \
    TZ_ULONG(N + 7, "Plx Emergency Stop Torque Limit", "%", 500),                                               \
    TZ_LONG(N + 8, "Plx 2nd Positive Distance/Position", nullptr, -kWide, kWide, "0"),                          \
    TZ_LONG(N + 9, "Plx 2nd Negative Distance/Position", nullptr, -kWide, kWide, "0"),                          \
    TZ_LONG(N + 10, "Plx Positive Torque Assist Value", nullptr, -60000, 60000, "0"),                           \
    TZ_LONG(N + 11, "Plx Negative Torque Assist Value", nullptr, -60000, 60000, "0")

// The velocity feedback parameters 2.40 to 2.44, the same numbers on both.
#define TZ_FEEDBACK(METHOD)                                                                                    \
    TZ_ULONG(240, "Plx Velocity Feedback Filter Cutoff Frequency", "Hz", 10000),                                \
    TZ_ULONG(241, "Plx Jerk Acc/Dec Time", "ms", 10000),                                                        \
    TZ_COMPOSITE(242, METHOD, "0000"),                                                                          \
    TZ_FIELD("Velocity Feedback Select for Moving", METHOD, 3, kMovingFeedbackList, "0"),                       \
    TZ_FIELD("Velocity Feedback Select for Velocity Loop", METHOD, 2, kLoopFeedbackList, "0"),                  \
    TZ_FIELD("Jerk Limited Dec Profile Enable", METHOD, 1, kDisableEnableList, "0"),                            \
    TZ_ULONG(243, "Plx Velocity Cmd Following Threshold", "%", 100),                                            \
    TZ_ULONG(244, "Plx Encoder Delta Threshold for Motor Stop Detection", "Counts", 100)

// The 42 monitors of the full form: 18 in class 4 (4.49 to 4.66) and 24 in class 5 (5.150 to
// 5.173). Both full tables expand this one list, so a monitor added here appears in both and also
// needs its name in kFullStatus. Number 4.56 is the initial position here but the dead zone flag
// in the small form, so a number alone doesn't tell a monitor's meaning across the forms. The list
// ends without a comma; the table that uses it supplies one.
#define TZ_FULL_STATUS                                                                                         \
    TZ_STATUS(4, 49, "Plx Encoder RX ID"), TZ_HEX(50, "Plx Digital Input Data"),                                 \
    TZ_HEX(51, "Plx Digital Output Data"), TZ_HEX(52, "Plx Sensor Data"), TZ_STATUS(4, 53, "Plx Status"),        \
    TZ_STATUS(4, 54, "Plx Encoder Data Difference"), TZ_STATUS(4, 55, "Plx Encoder Valid"),                     \
    TZ_STATUS(4, 56, "Plx Initial Position"), TZ_STATUS(4, 57, "Plx Trigger Flag"),                             \
    Def{.id = Id(4, 58), .name = "Plx Motor Jerk", .kind = Kind::Long, .units = "mm/sec^2",                      \
        .valueKind = Value::Internal, .value = "0", .flags = Flag::ReadOnly},                                   \
    TZ_STATUS(4, 59, "Plx RFID DF6"), TZ_STATUS(4, 60, "Plx Pallet Offset"),                                    \
    TZ_STATUS(4, 61, "Plx Motor Inactive Flag"), TZ_STATUS(4, 62, "Plx ABS DF4DF5"),                            \
    TZ_STATUS(4, 63, "Plx Homing Status"), TZ_STATUS(4, 64, "Plx Homing Error"), TZ_STATUS(4, 65, "Drive Enabled"), \
    TZ_STATUS(4, 66, "Plx Encoder Version"), TZ_STATUS(5, 150, "Plx Motor Utilization RMS"),                    \
    TZ_STATUS(5, 151, "Plx Motor Moving Utilization RMS"), TZ_STATUS(5, 152, "Plx Torque Limit Ready Flag"),    \
    TZ_STATUS(5, 153, "Plx Enc Data Start Value"), TZ_STATUS(5, 154, "Plx Ext Proximity Sensor"),               \
    TZ_STATUS(5, 155, "Plx Pallet ID"), TZ_STATUS(5, 156, "Plx Pallet Option"),                                 \
    TZ_STATUS(5, 157, "Plx Pallet EncA Offset"), TZ_STATUS(5, 158, "Plx Pallet EncB Offset"),                   \
    TZ_STATUS(5, 159, "Plx Pallet EncA Default"), TZ_STATUS(5, 160, "Plx Pallet EncB Default"),                 \
    TZ_STATUS(5, 161, "SyncEA Status"), TZ_STATUS(5, 162, "SyncEB Status"), TZ_STATUS(5, 163, "SyncEA Start Value"), \
    TZ_STATUS(5, 164, "SyncEB Start Value"), TZ_STATUS(5, 165, "Sync Trigger EA"),                              \
    TZ_STATUS(5, 166, "Sync Trigger EB"), TZ_STATUS(5, 167, "Sync Move Pallet Count1"),                         \
    TZ_STATUS(5, 168, "Sync Move Pallet Count2"), TZ_STATUS(5, 169, "Plx ID3 Enc"), TZ_STATUS(5, 170, "Plx ID5 Enc"), \
    TZ_STATUS(5, 171, "Plx Master Enc"), TZ_STATUS(5, 172, "Plx Slave Enc"), TZ_STATUS(5, 173, "Plx MOSI GO")

// Each block macro adds its row offsets to the first number it is given. The profile from 133 puts
// the alarm composite at 133 + 18 = 151 (1.51), the limit band at 133 + 22 = 155 (1.55) and the
// last row at 133 + 27 = 160 (1.60). The position block then starts in another class, at 3.40, and
// ends at 340 + 11 = 351 (3.51).
constexpr Def kOstrelModule[] = {
    TZ_PROFILE(133, "Plx Function Alarm Enable", "Plx Zero Current Limit Band"),
    TZ_POSITION(340, "Plx Position Option Band"),
    TZ_FEEDBACK("Plx Velocity Feedback Select Method"),
    TZ_FULL_STATUS,
};

// Here the two blocks touch: the profile from 123 ends at 123 + 27 = 150, and the position block
// starts at 151. A row added to the end of the profile would take number 151 and collide with the
// home user position, although the Ostrel table still has room after 1.60. The feedback composite
// 2.42 is named without "Plx" here, and the property list has to follow that spelling. The counter
// parameter 2.47 exists in this table only.
constexpr Def kTravexModule[] = {
    TZ_PROFILE(123, "Plx Function Alarm Enable", "Plx Zero Current Limit Band"),
    TZ_POSITION(151, "Plx Position Option Band"),
    TZ_FEEDBACK("Velocity Feedback Select Method"),
    // Four pallet counters, each a hexadecimal digit of 2.47 (12 is "C").
    TZ_COMPOSITE(247, "SyncMotion Pallet Counter for Moving", "0000"),
    TZ_COUNTER("Pallet Counter for CW Moving", 3),
    TZ_COUNTER("Pallet Counter for CCW Moving", 2),
    TZ_COUNTER("Pallet Counter for CW Moving2", 1),
    TZ_COUNTER("Pallet Counter for CCW Moving2", 0),
    TZ_FULL_STATUS,
};

#undef TZ_LONG
#undef TZ_ULONG
#undef TZ_COMPOSITE
#undef TZ_FIELD
#undef TZ_COUNTER
#undef TZ_STATUS
#undef TZ_HEX
#undef TZ_PROFILE
#undef TZ_POSITION
#undef TZ_FEEDBACK
#undef TZ_FULL_STATUS

// The parameters in property order: the profile, the position block, then 2.40, 2.41,
// 2.43, 2.44 and the feedback method (composites as one property each, their fields not).
#define TZ_PROPERTY_PROFILE                                                                                    \
    "Plx Positive Distance/Position", "Plx Negative Distance/Position", "Plx 1st Velocity",                      \
        "Plx 1st Acceleration time", "Plx 1st Deceleration time", "Plx 2nd Velocity", "Plx 2nd Acceleration time", \
        "Plx 2nd Deceleration time", "Plx Home Positive Distance/Position", "Plx Home Negative Distance/Position", \
        "Plx Home 1st Velocity", "Plx Home 1st Acceleration time", "Plx Home 1st Deceleration time",            \
        "Plx Home 2nd Velocity", "Plx Home 2nd Acceleration time", "Plx Home 2nd Deceleration time",            \
        "Plx Two Pallet Detection Threshold", "Plx Step Distance/Position", "Plx Function Alarm Enable",         \
        "Plx Over Speed Alarm Threshold", "Plx Motor Jerk Detection Threshold", "Plx Position Switching Distance", \
        "Plx Zero Current Limit Band", "Plx Deadzone Current Level", "Plx Pallet Magnet Length",                 \
        "Plx Actuator Coil Length", "Plx Deadzone Distance Offset", "Plx Pallet ID", "Plx Home User Position",   \
        "Plx Position Option Band", "Plx Positive Start Offset", "Plx Negative Start Offset",                   \
        "Plx Current Load Moving Avg Time Setting", "Plx Hall Encoder ID Setting",                              \
        "Plx Emergency Stop Deceleration", "Plx Emergency Stop Torque Limit", "Plx 2nd Positive Distance/Position", \
        "Plx 2nd Negative Distance/Position", "Plx Positive Torque Assist Value",                               \
        "Plx Negative Torque Assist Value", "Plx Velocity Feedback Filter Cutoff Frequency",                    \
        "Plx Jerk Acc/Dec Time", "Plx Velocity Cmd Following Threshold",                                        \
        "Plx Encoder Delta Threshold for Motor Stop Detection"

// 45 names, one for each numbered parameter of kOstrelModule: 28 from the profile, 12 from the
// position block and 5 from the feedback block. The composite 2.42 stands outside the shared macro
// because its name differs between the two tables, which is also why it comes last, after 2.44.
constexpr const char* kOstrelProperties[] = {TZ_PROPERTY_PROFILE, "Plx Velocity Feedback Select Method"};
// The same 44 shared names, then this table's own name for 2.42 and the counter composite 2.47, 46
// in all. The four counters aren't listed, since 2.47 carries them as its digits.
constexpr const char* kTravexProperties[] = {TZ_PROPERTY_PROFILE, "Velocity Feedback Select Method",
                                             "SyncMotion Pallet Counter for Moving"};
#undef TZ_PROPERTY_PROFILE

// The names of the 42 monitors in the order of TZ_FULL_STATUS, shared by both full records.
// Adding, renaming or moving a monitor means changing both lists, because the compiler doesn't
// check one against the other.
constexpr const char* kFullStatus[] = {
    "Plx Encoder RX ID", "Plx Digital Input Data", "Plx Digital Output Data", "Plx Sensor Data", "Plx Status",
    "Plx Encoder Data Difference", "Plx Encoder Valid", "Plx Initial Position", "Plx Trigger Flag",
    "Plx Motor Jerk", "Plx RFID DF6", "Plx Pallet Offset", "Plx Motor Inactive Flag", "Plx ABS DF4DF5",
    "Plx Homing Status", "Plx Homing Error", "Drive Enabled", "Plx Encoder Version", "Plx Motor Utilization RMS",
    "Plx Motor Moving Utilization RMS", "Plx Torque Limit Ready Flag", "Plx Enc Data Start Value",
    "Plx Ext Proximity Sensor", "Plx Pallet ID", "Plx Pallet Option", "Plx Pallet EncA Offset",
    "Plx Pallet EncB Offset", "Plx Pallet EncA Default", "Plx Pallet EncB Default", "SyncEA Status",
    "SyncEB Status", "SyncEA Start Value", "SyncEB Start Value", "Sync Trigger EA", "Sync Trigger EB",
    "Sync Move Pallet Count1", "Sync Move Pallet Count2", "Plx ID3 Enc", "Plx ID5 Enc", "Plx Master Enc",
    "Plx Slave Enc", "Plx MOSI GO"};

// The pallet table's commands: the four flash and RAM commands, one pallet's write and the
// reads of the monitor or of one pallet (the argument goes with each execution).
constexpr drive_param::Command kPalletCommands[] = {{"EWR300*", "", 0}, {"EWR300$", "", 0}, {"EWR300@", "", 0},
                                                    {"EWR300!", "", 0}, {"EWR", "", 0},     {"ERD", "", 2}};

} // namespace

// Gives the set-up record of the Ostrel axis's module page. Each call returns a reference to the
// same constant object, so a caller may keep it while the program runs and can't change it.
const Record& OstrelTravex()
{
    // Built on the first call and only once, even when several threads call at the same time. The
    // class id is the one OstrelTravex::kClassId carries, so the two have to change together. The
    // arrays it is filled from are constants with static storage and last as long as the record
    // can be used.
    static const Record record{.classId = -1170,
                               .version = 256,
                               .name = "Travex Setting",
                               .table = kOstrelModule,
                               .commands = kPalletCommands,
                               .properties = kOstrelProperties,
                               .resetTriggers = {},
                               .status = kFullStatus};
    return record;
}

// Gives the record of the Travex drive's module page. It differs from the Ostrel one in its table,
// property list, class id and version, and shares the monitor names and pallet commands, so an
// edit to either of those reaches both.
const Record& TravexTravex()
{
    // Table and property list have to come as a pair: kOstrelProperties would lack 2.47 and would
    // name 2.42 with the "Plx" that this table doesn't use.
    static const Record record{.classId = -767,
                               .version = 276,
                               .name = "Travex Setting",
                               .table = kTravexModule,
                               .commands = kPalletCommands,
                               .properties = kTravexProperties,
                               .resetTriggers = {},
                               .status = kFullStatus};
    return record;
}

// Gives the record of the Quen axis, built on the small form and so without the position block,
// the velocity feedback block and the class 5 monitors.
const Record& QuenTravex()
{
    // The command list is empty: the pallet commands go only with the two full-form records. The
    // name "Travex Setting" is the same in all four records, so the class id, not the name, tells
    // them apart.
    static const Record record{.classId = -970,
                               .version = 260,
                               .name = "Travex Setting",
                               .table = kModule,
                               .commands = {},
                               .properties = kModuleProperties,
                               .resetTriggers = {},
                               .status = kModuleStatus};
    return record;
}

// Gives the record of the VexaND drive. Its table, property names and monitor names are the very
// arrays of the Quen record, so a change meant for one of the two needs a table of its own.
const Record& VexaNDTravex()
{
    // The commands member is left out here, so it takes the default that Record gives it, where
    // the Quen record passes an empty list outright. Designated initialisers allow such a gap, but
    // the members that are named must keep the order in which Record declares them.
    static const Record record{.classId = -1228,
                               .version = 267,
                               .name = "Travex Setting",
                               .table = kModule,
                               .properties = kModuleProperties,
                               .resetTriggers = {},
                               .status = kModuleStatus};
    return record;
}

} // namespace setup_object
