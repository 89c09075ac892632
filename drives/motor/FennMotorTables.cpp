// The Fenn motor page's parameters.

#include "drives/motor/TzMotorFenn.h"

namespace legacy_motor {
namespace {

using namespace drive_param;

constexpr std::uint32_t kFirmware = 0x10A00;
constexpr std::uint32_t kSerialFirmware = 0x11D00;
constexpr std::uint32_t kSksFirmware = 0x13301;
constexpr int kRotarySpeedId = 0x38FFFF;
constexpr int kLinearSpeedId = 0xE6FFFF;

constexpr Option kFlags[] = {{0, "Custom"}, {1, "Standard"}};
constexpr OptionList kFlagList{Options::Long, 1, kFlags};
constexpr Option kMotorTypes[] = {{0, "Rotary"}, {1, "Linear"}};
constexpr OptionList kMotorTypeList{Options::Long, 1, kMotorTypes};
constexpr Option kEncoders[] = {{1, "Incremental"},
                                {2, "Sine/Cosine"},
                                {3, "SRS/SRM", nullptr, kSerialFirmware, true, 2},
                                {6, "SKS/SKM", nullptr, kSksFirmware, true, 2}};
constexpr OptionList kEncoderList{Options::Long, 1, kEncoders};
constexpr Option kStartups[] = {{0, "Self-Sensing"}, {1, "Hall Inputs"}, {2, "Serial", nullptr, kSerialFirmware, true, 0}};
constexpr OptionList kStartupList{Options::Long, 1, kStartups};
constexpr Option kSources[] = {{0x81, "NVRAM"}, {0x82, "Intelligent Encoder"}, {0x84, "Motor Blob"}};
constexpr OptionList kSourceList{Options::Ulong, 1, kSources};

constexpr Def Flux(int k, const char* units)
{
    constexpr const char* kNames[] = {"Flux Saturation1", "Flux Saturation2", "Flux Saturation3", "Flux Saturation4",
                                      "Flux Saturation5", "Flux Saturation6", "Flux Saturation7", "Flux Saturation8"};
    return {.id = 0xE50000 + k - 1, .name = kNames[k - 1], .kind = Kind::Ulong, .size = 1, .units = units,
            .scale = 255, .precision = 3, .valueKind = Value::Internal, .value = "255"};
}

constexpr Def kMotor[] = {
    {.id = 0xEBFFFF, .name = "Motor Model", .kind = Kind::String, .size = 32, .flags = PadRight},
    {.id = 0x78FFFF, .name = "Self Sensing Current", .kind = Kind::Ulong, .size = 1, .units = "% Motor Peak",
     .range = Range::Shown, .min = 1, .max = 100, .valueKind = Value::Internal, .value = "16", .flags = Hidden,
     .firstVersion = kFirmware},
    // The model as the drive reports it.
    {.id = 0xEBFFFF, .name = "Motor Model", .kind = Kind::String, .size = 0, .flags = ReadOnly},
    {.id = 0x95FFFF, .name = "Motor Flag", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Custom",
     .options = &kFlagList},
    {.id = 0xDEFFFF, .name = "Motor Type", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Rotary",
     .options = &kMotorTypeList},
    {.id = 0x159FFFF, .name = "Auto Motor Iden", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Enabled", .trueText = "Disabled"},
    {.id = 0x3BFFFF, .name = "Torque Constant", .kind = Kind::Ulong, .size = 2, .units = "N-m/A", .scale = 4096,
     .precision = 4, .valueKind = Value::Internal, .value = "2458"},
    {.id = 0xE2FFFF, .name = "Force Constant", .kind = Kind::Ulong, .size = 2, .units = "N/A", .scale = 16,
     .precision = 2, .valueKind = Value::Internal, .value = "16", .flags = Hidden},
    {.id = 0x3CFFFF, .name = "Inertia", .kind = Kind::Ulong, .size = 4, .units = "Kg-cm^2", .scale = 65536,
     .precision = 3, .valueKind = Value::Internal, .value = "49807"},
    {.id = 0xE4FFFF, .name = "Mass", .kind = Kind::Ulong, .size = 4, .units = "Kg", .scale = 65536, .precision = 3,
     .valueKind = Value::Internal, .value = "65536", .flags = Hidden},
    {.id = 0x11FFFFF, .name = "Total Moving Mass", .kind = Kind::Ulong, .size = 4, .units = "Kg", .scale = 65536,
     .precision = 3, .valueKind = Value::Internal, .value = "0", .flags = Hidden},
    {.id = 0x41FFFF, .name = "Poles/Revolution", .kind = Kind::Ulong, .size = 1, .valueKind = Value::Internal,
     .value = "8"},
    {.id = 0xE3FFFF, .name = "Electrical Cycle", .kind = Kind::Ulong, .size = 2, .units = "Meters", .scale = 10000,
     .precision = 4, .valueKind = Value::Internal, .value = "300", .flags = Hidden},
    {.id = 0x10DFFFF, .name = "Integral Limits", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "No", .trueText = "Yes"},
    {.id = 0xECFFFF, .name = "Rated Voltage", .kind = Kind::Ulong, .size = 2, .units = "Volts",
     .valueKind = Value::Internal, .value = "230"},
    {.id = 0x3DFFFF, .name = "Resistance", .kind = Kind::Ulong, .size = 2, .units = "Ohms", .scale = 256,
     .precision = 3, .valueKind = Value::Internal, .value = "998"},
    {.id = 0x3EFFFF, .name = "Inductance", .kind = Kind::Ulong, .size = 2, .units = "mH", .scale = 256,
     .precision = 3, .valueKind = Value::Internal, .value = "6144"},
    Flux(1, "@ 1/8 peak"),
    Flux(2, "@ 1/4 peak"),
    Flux(3, "@ 3/8 peak"),
    Flux(4, "@ 1/2 peak"),
    Flux(5, "@ 5/8 peak"),
    Flux(6, "@ 3/4 peak"),
    Flux(7, "@ 7/8 peak"),
    Flux(8, "@ peak"),
    {.id = kLinearSpeedId, .name = "Maximum Speed", .kind = Kind::Ulong, .size = 2, .units = "Meters/Sec",
     .scale = 256, .precision = 2, .valueKind = Value::Internal, .value = "256", .flags = Hidden},
    {.id = 0x39FFFF, .name = "Intermittent Current", .kind = Kind::Ulong, .size = 2, .units = "Amps", .scale = 128,
     .precision = 2, .valueKind = Value::Internal, .value = "2560"},
    {.id = 0x3AFFFF, .name = "Continuous Current", .kind = Kind::Ulong, .size = 2, .units = "Amps", .scale = 128,
     .precision = 2, .valueKind = Value::Internal, .value = "640"},
    {.id = 0xDFFFFF, .name = "Encoder", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Incremental",
     .options = &kEncoderList},
    // Its options are the motor database's commutation types.
    {.id = 0x40FFFF, .name = "Commutation", .kind = Kind::Choice, .size = 1},
    {.id = 0xE0FFFF, .name = "Sinusoidal Startup", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Hall Inputs", .options = &kStartupList},
    {.id = 0x42FFFF, .name = "Hall Input Offset", .kind = Kind::Long, .size = 2, .units = "degrees",
     .valueKind = Value::Internal, .value = "0"},
    {.id = 0xE1FFFF, .name = "Lines/Meter", .kind = Kind::Ulong, .size = 4, .valueKind = Value::Internal,
     .value = "100000", .flags = Hidden},
    {.id = 0x3FFFFF, .name = "Integral Thermostat", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "No", .trueText = "Yes"},
    {.id = 0xAAFFFF, .name = "Software Protection", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "true", .falseText = "No", .trueText = "Yes"},
    {.id = 0xE8FFFF, .name = "Rth(w-e)", .kind = Kind::Ulong, .size = 4, .units = "C/W", .scale = 65536,
     .precision = 1, .valueKind = Value::Internal, .value = "2147483647"},
    {.id = 0xEAFFFF, .name = "Cth(w-e)", .kind = Kind::Ulong, .size = 4, .units = "W-s/C", .scale = 256,
     .precision = 2, .valueKind = Value::Internal, .value = "1"},
    {.id = 0xE7FFFF, .name = "Rth(w-a)", .kind = Kind::Ulong, .size = 4, .units = "C/W", .scale = 65536,
     .precision = 3, .valueKind = Value::Internal, .value = "57672"},
    {.id = 0xE9FFFF, .name = "Cth(w-a)", .kind = Kind::Ulong, .size = 4, .units = "W-s/C", .scale = 256,
     .precision = 1, .valueKind = Value::Internal, .value = "314112"},
    {.id = 0x92FFFF, .name = "Motor Temperature", .kind = Kind::Ulong, .size = 2, .units = "%", .scale = 128,
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
    {.id = 0x1BEFFFF, .name = "Gear Box", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text, .value = "false",
     .falseText = "No", .trueText = "Yes", .firstVersion = kSerialFirmware},
    {.id = 0x1BFFFFF, .name = "Gear Ratio Numerator", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "1", .flags = Hidden, .firstVersion = kSerialFirmware},
    {.id = 0x1C0FFFF, .name = "Gear Ratio Denominator", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "1", .flags = Hidden, .firstVersion = kSerialFirmware},
    // Both are shown through the drive's gear box scales.
    {.id = 0x37FFFF, .name = "Lines/Revolution", .kind = Kind::Ulong, .size = 2, .scaleObject = "TzInverseGearScale",
     .valueKind = Value::Internal, .value = "2000"},
    {.id = kRotarySpeedId, .name = "Maximum Speed", .kind = Kind::Ulong, .size = 2, .units = "RPM",
     .scaleObject = "TzGearScale", .valueKind = Value::Internal, .value = "3500"},
    {.id = 0x158FFFF, .name = "Motor Parameter Source", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "NVRAM", .options = &kSourceList, .flags = ReadOnly},
};

constexpr const char* kIntelligent[] = {"SRS/SRM", "SKS/SKM"};
constexpr Named kRotarySet[] = {{"Torque Constant"},  {"Inertia"},
                                {"Poles/Revolution"}, {"Lines/Revolution"},
                                {"Maximum Speed", kRotarySpeedId}, {"Gear Box"}};
constexpr Named kLinearSet[] = {{"Force Constant"},   {"Mass"},        {"Total Moving Mass"},
                                {"Electrical Cycle"}, {"Lines/Meter"}, {"Maximum Speed", kLinearSpeedId}};

constexpr Record kFenn{
    .table = kMotor,
    .filter = "TypeID<>2 AND EncoderID<>4 AND [Motor].[MotorID] = [FluxSaturation].[MotorID] AND ([Index] = 8)",
    .intelligentEncoders = kIntelligent,
    .rotarySet = kRotarySet,
    .linearSet = kLinearSet,
    .choiceSize = 1,
    .rotarySpeedId = kRotarySpeedId,
    .linearSpeedId = kLinearSpeedId,
    .flagIsStandardIndex = true,
    .gearBox = true,
};

} // namespace

const Record& Fenn()
{
    return kFenn;
}

} // namespace legacy_motor
