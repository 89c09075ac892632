// The set-up object table of the linear motor module of a pallet transport system, as the
// VexaND drive holds it: the move and home profiles (parameters 1.23 to 1.38), the pallet
// detection and dead-zone levels, the function alarm enables (three digits of 1.41) with
// their thresholds, and the module's monitors.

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

constexpr double kWide = 2147483647;

constexpr std::array<Option, 2> kDisableEnable{{{0, "Disable"}, {1, "Enable"}}};
constexpr auto kDisableEnableList = drive_param::List(Options::Long, 2, kDisableEnable);

#define TZ_LEVEL(NUMBER, NAME, UNITS, MIN, MAX, VALUE)                                                         \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Long, .units = UNITS, .range = Range::Drive, .min = MIN,      \
        .max = MAX, .valueKind = Value::Internal, .value = VALUE}
#define TZ_ENABLE(NAME, START, INDEX)                                                                          \
    Def{.id = -1, .name = NAME, .kind = Kind::Choice, .valueKind = Value::Index, .value = INDEX,               \
        .composite = "Plx Function Alarm Enable", .start = START, .length = 1, .options = &kDisableEnableList}
#define TZ_MONITOR(NUMBER, NAME, FORMAT)                                                                       \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Long, .valueKind = Value::Internal, .value = "0",     \
        .flags = Flag::ReadOnly, .format = FORMAT}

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

constexpr const char* kModuleProperties[] = {
    "Plx Positive Distance/Position", "Plx Negative Distance/Position", "Plx 1st Velocity",
    "Plx 1st Acceleration time", "Plx 1st Deceleration time", "Plx 2nd Velocity", "Plx 2nd Acceleration time",
    "Plx 2nd Deceleration time", "Plx Home Positive Distance/Position", "Plx Home Negative Distance/Position",
    "Plx Home 1st Velocity", "Plx Home 1st Acceleration time", "Plx Home 1st Deceleration time",
    "Plx Home 2nd Velocity", "Plx Home 2nd Acceleration time", "Plx Home 2nd Deceleration time",
    "Plx Two Pallet Detection Threshold", "Plx Deadzone Current Level", "Plx Function Alarm Enable",
    "Plx Over Speed Alarm Threshold", "Plx Motor Jerk Detection Threshold"};
constexpr const char* kModuleStatus[] = {
    "Plx Encoder RX ID", "Plx Digital Input Data", "Plx Digital Output Data", "Plx Sensor Data",
    "Plx Status", "Plx Encoder Data Difference", "Plx Encoder Valid", "Plx Dead Zone Flag",
    "Plx Trigger Flag", "Plx Motor Jerk"};

} // namespace

const Record& VexaNDTravex()
{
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
