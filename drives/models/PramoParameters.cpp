#include "drives/models/PramoParameters.h"

#include "app/online/TzOnLineStorage.h"
#include "drives/models/BrennParameters.h"
#include "drives/models/DriveOptionLists.h"
#include "drives/models/PramoMotorModels.h"

#include <array>

namespace pramo {

namespace {

using namespace drive_param;

constexpr std::array<Option, 2> kProtocols{{{0, "ASCII"}, {1, "MODBUS-RTU"}}};
constexpr std::array<Option, 6> kBaud{{{0, "9600 bps"}, {1, "14400 bps"}, {2, "19200 bps"}, {3, "38400 bps"},
                                       {4, "56000 bps"}, {5, "57600 bps"}}};
constexpr std::array<Option, 3> kLineLoss{{{0, "Enable"}, {1, "Disable"}, {2, "Single phase input"}}};
constexpr std::array<Option, 4> kBraking{
    {{2, "Free Stop"}, {3, "Free Stop and Hold"}, {4, "Brake and Hold"}, {5, "Brake and Release"}}};
constexpr auto kModePairs =
    drive_lists::Join(drive_lists::kModePairs, std::array<Option, 1>{{{12, "Indexing Input/None"}}});
constexpr auto kModePairKeys =
    drive_lists::Join(drive_lists::kModePairKeys, std::array<Option, 1>{{{0, "Indexing Input/None", " I"}}});
constexpr auto kOperatingModes =
    drive_lists::Join(drive_lists::kOperatingModes, std::array<Option, 1>{{{4, "Indexing Input"}}});

// "RDY" and the fault and warning codes of the status text.
constexpr auto kFaults = drive_lists::Join(
    drive_lists::Join(drive_lists::Join(drive_lists::kSerialFaultsFirst,
                                        std::array<Option, 2>{{{0, "Sensor Unassigned", "E72"},
                                                               {0, "Start Abs Index before Homing", "E74"}}}),
                      drive_lists::Join(drive_lists::kSerialFaultsEncoder,
                                        std::array<Option, 1>{{{0, "Encoder Single-turn Count Fault", "E37"}}})),
    drive_lists::Join(drive_lists::Join(drive_lists::kSerialFaultsMotor,
                                        std::array<Option, 1>{{{0, "Continuous Power Overload Fault", "E26"}}}),
                      drive_lists::kSerialFaultsLast));
static_assert(kFaults.size() == 49);

constexpr OptionList kProtocolList = List(Options::Long, 2, kProtocols);
constexpr OptionList kFrameList = List(Options::Long, 2, drive_lists::kFrameFormats);
constexpr OptionList kBaudList = List(Options::Long, 2, kBaud);
constexpr OptionList kLineLossList = List(Options::Long, 2, kLineLoss);
constexpr OptionList kBrakingList = List(Options::Long, 2, kBraking);
constexpr OptionList kModePairList = List(Options::Ulong, 2, kModePairs);
constexpr OptionList kModePairKeyList = List(Options::Strings, 0, kModePairKeys);
constexpr OptionList kOperatingModeList = List(Options::Long, 2, kOperatingModes);
constexpr OptionList kFaultList = List(Options::Strings, 0, kFaults);

constexpr double kMaxUlong = 4294967295.0;
constexpr const char* kPercentRated = "% rated motor current";

#define TZ_VELOCITY .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale"
#define TZ_ACCELERATION .unitsObject = "AccelUnits", .scale = 100, .scaleObject = "AccelScale"

// The Brenn parameters the Pramo drive has as they are.
constexpr const char* kFromBrenn[] = {
    "Drive Address", "Serial Port Cfg", "Save Powerup", "Velocity Limit Mode", "Selection of 4 Basic Modes",
    "Command Polarity", "Over Travel Stop Method", "S-Curve Time", "Positive External", "Negative External",
    "Speed Window", "Up to Speed", "Zero Clamp", "In Position Size", "Near Position Size", "Disable Delay",
    "Braking Application Speed", "Initial Current Bias", "Displayed Units", "Pr-3.00",
    "Auxiliary Function Selection 1", "Emergency Stop Input", "Velocity Observer", "Auxiliary Function Selection 2",
    "Velocity Scale", "Velocity Label", "Position Scale", "Position Label", "Acceleration Scale",
    "Acceleration Label",
};

// Its own, after its composites.
constexpr Def kOwnSettings[] = {
    {.id = -1, .name = "RS-232C Port Baudrate", .kind = Kind::Choice, .valueKind = Value::Text, .value = "57600 bps",
     .composite = "Serial Port Cfg", .start = 3, .length = 1, .options = &kBaudList},
    {.id = -1, .name = "RS-485 Port Baudrate", .kind = Kind::Choice, .valueKind = Value::Text, .value = "19200 bps",
     .composite = "Serial Port Cfg", .start = 2, .length = 1, .options = &kBaudList},
    {.id = -1, .name = "Frame Format", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Serial Port Cfg", .start = 1, .length = 1, .options = &kFrameList},
    {.id = -1, .name = "Protocol", .kind = Kind::Choice, .valueKind = Value::Text, .value = "ASCII",
     .composite = "Serial Port Cfg", .start = 0, .length = 1, .options = &kProtocolList},
    {.id = 212, .name = "Manual Velocity Limit", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 1,
     .max = 5000, .valueKind = Value::Internal, .value = "5000"},
    {.id = 0, .name = "Operation Modes (Main/Override)", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Follower/None", .options = &kModePairList, .flags = Observed},
    {.id = -1, .name = "Fault and Disable Braking", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Brake and Hold", .composite = "Selection of 4 Basic Modes", .start = 3, .length = 1,
     .options = &kBrakingList, .defaultText = ""},
    {.id = -1, .name = "AC Line Loss Check", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Enable",
     .composite = "Selection of 4 Basic Modes", .start = 0, .length = 1, .options = &kLineLossList},
    {.id = -1, .name = "Acceleration Limits", .kind = Kind::Bool, .valueKind = Value::Text, .value = "true",
     .falseText = "Inactive", .trueText = "Active", .flags = Observed,
     .refresh = {"Acceleration Time", "Acceleration", "Deceleration Time", "Deceleration"}},
    {.id = 202, .name = "Acceleration Time", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive, .min = 0,
     .max = 60000, .valueKind = Value::Internal, .value = "0", .flags = Observed},
    {.id = -1, .name = "Acceleration", .kind = Kind::Ulong, TZ_ACCELERATION, .range = Range::Drive, .min = 0,
     .max = kMaxUlong, .flags = Disabled | Observed},
    {.id = 203, .name = "Deceleration Time", .kind = Kind::Ulong, .units = "ms", .range = Range::Drive, .min = 0,
     .max = 60000, .valueKind = Value::Internal, .value = "0", .flags = Observed},
    {.id = -1, .name = "Deceleration", .kind = Kind::Ulong, TZ_ACCELERATION, .range = Range::Drive, .min = 0,
     .max = kMaxUlong, .flags = Disabled | Observed},
    {.id = 401, .name = "Positive Internal", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 300, .valueKind = Value::Shown, .value = "300"},
    {.id = 402, .name = "Negative Internal", .kind = Kind::Ulong, .units = kPercentRated, .range = Range::Shown,
     .min = 0, .max = 300, .valueKind = Value::Shown, .value = "300"},
    {.id = 405, .name = "Maximum Stopping Current", .kind = Kind::Ulong, .units = kPercentRated,
     .range = Range::Shown, .min = 0, .max = 300, .valueKind = Value::Shown, .value = "300"},
    {.id = 201, .name = "Velocity Command", .kind = Kind::Ulong, TZ_VELOCITY, .range = Range::Drive, .min = 0,
     .max = 5000, .valueKind = Value::Internal, .value = "50"},
};

// The Brenn status text, monitor values and bits the Pramo drive has as they are.
constexpr const char* kStatusFromBrenn[] = {
    "Statuses", "IO Status", "Up to Speed", "Enabled", "Positive Overtravel", "Negative Overtravel",
    "Soft Enabled", "Position Command Count Frequency", "Commutation Angle", "Mechanical Angle",
    "Instantaneous shunt power", "Drive Utilization", "Bus Voltage", "Absolute Rotations", "Brake State",
    "Absolute Position Valid", "Current Limited", "Velocity Limited", "Within Near Window",
    "Current Limit: Negative", "Current Limit: Positive", "Preset Direction", "Integrator Inhibit",
    "Preset Select 0", "Preset Select 1", "Preset Select 2",
};

#define TZ_BIT(NUMBER, BIT, NAME) \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Bool, .size = 2, .bit = BIT, .flags = ReadOnly}

constexpr Def kOwnStatus[] = {
    {.id = -1, .name = "Control Mode", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Analog Velocity Input/None", .composite = "Statuses", .start = 0, .length = 2,
     .options = &kModePairKeyList, .flags = ReadOnly | Observed},
    {.id = -1, .name = "Current Operating Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
     .options = &kOperatingModeList, .flags = ReadOnly, .refresh = {"IO Status"}},
    {.id = -1, .name = "In Speed Window", .kind = Kind::Bool, .composite = "Statuses", .start = 2, .length = 1,
     .flags = ReadOnly},
    {.id = -1, .name = "Fault/Warning", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Statuses", .start = 7, .length = 3, .options = &kFaultList, .flags = ReadOnly},
    Def{.id = Id(4, 0x0A), .name = "Shunt Power Limit Ratio", .kind = Kind::Long, .units = "%", .scale = 10,
        .precision = 1, .flags = ReadOnly},
    TZ_BIT(0x1D, 0, "Homing - Home Sensor"),
    TZ_BIT(0x1D, 1, "Homing - Start Homing"),
    TZ_BIT(0x1D, 2, "Indexing - Start"),
    TZ_BIT(0x1D, 3, "Indexing - Stop"),
    TZ_BIT(0x1D, 4, "Indexing - Pause"),
    TZ_BIT(0x1D, 5, "Indexing - Index Select 0"),
    TZ_BIT(0x1D, 6, "Indexing - Index Select 1"),
    TZ_BIT(0x1D, 7, "Indexing - Index Select 2"),
    TZ_BIT(0x1E, 0, "Indexing - In Motion"),
    TZ_BIT(0x1E, 1, "Indexing - In Dwell"),
    TZ_BIT(0x1E, 2, "Homing - Axis Homed"),
};

#undef TZ_BIT
#undef TZ_VELOCITY
#undef TZ_ACCELERATION

constexpr const char* kProperties[] = {
    "Serial Port Cfg", "Motor Model", "Operation Modes (Main/Override)", "Selection of 4 Basic Modes",
    "Manual Velocity Limit", "Velocity Limit Mode", "Displayed Units", "Drive Address",
    "Auxiliary Function Selection 1", "Auxiliary Function Selection 2", "Acceleration Time", "Acceleration",
    "Deceleration Time", "Deceleration", "S-Curve Time", "Positive Internal", "Negative Internal",
    "Positive External", "Negative External", "Maximum Stopping Current", "Speed Window", "Up to Speed",
    "Zero Clamp", "Braking Application Speed", "In Position Size", "Near Position Size", "Disable Delay",
    "Velocity Command", "Initial Current Bias", "Pr-3.00", "Position Label", "Position Scale", "Velocity Label",
    "Velocity Scale", "Acceleration Label", "Acceleration Scale",
};

constexpr const char* kStatusOrder[] = {
    "Statuses", "Position Command Count Frequency", "Commutation Angle", "Mechanical Angle",
    "Shunt Power Limit Ratio", "Bus Voltage", "Absolute Rotations", "IO Status", "Current Operating Mode",
    "Instantaneous shunt power", "Drive Utilization",
};

constexpr Command kCommands[] = {
    {"ETC", "12", UntilTok},   {"ETC16", "", Acknowledge}, {"JOG", "", Acknowledge}, {"ETC", "13", UntilTok},
    {"SVROF", "", Acknowledge}, {"SVRON", "", Acknowledge}, {"ICE", "", Acknowledge}, {"ICP", "", Acknowledge},
    {"ICP", "", Acknowledge},  {"ICE", "", Acknowledge},
};

} // namespace

std::vector<Def> SettingsTable()
{
    std::vector<Def> table = Picked(brenn::SettingsTable(), kFromBrenn);
    MotorCatalogue& catalogue = Catalogue();
    const char* model = catalogue.DefaultModel();
    table.push_back({.id = 1, .name = "Motor Model", .kind = Kind::Choice, .valueKind = model ? Value::Text : Value::None,
                     .value = model, .options = &catalogue.Options()});
    table.insert(table.end(), std::begin(kOwnSettings), std::end(kOwnSettings));
    return table;
}

std::vector<Def> StatusTable()
{
    std::vector<Def> table = Picked(brenn::StatusTable(), kStatusFromBrenn);
    table.insert(table.end(), std::begin(kOwnStatus), std::end(kOwnStatus));
    return table;
}

std::span<const char* const> PropertyOrder() { return kProperties; }
std::span<const char* const> StatusOrder() { return kStatusOrder; }
std::span<const Command> Commands() { return kCommands; }

} // namespace pramo
