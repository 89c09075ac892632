// The Galt motor object's attributes.

#include "drives/motor/TzMotorGalt.h"

namespace legacy_motor {
namespace {

using namespace drive_param;

constexpr std::uint32_t kNever = 0xFFFFFFFF;
constexpr int kRotarySpeedId = 0x93;
constexpr int kLinearSpeedId = 0x9B;

constexpr Option kFlags[] = {{0, "Invalid"}, {1, "Standard"}, {2, "Custom"}};
constexpr OptionList kFlagList{Options::Long, 4, kFlags};
constexpr Option kMotorTypes[] = {{0, "Rotary"}, {1, "Linear"}};
constexpr OptionList kMotorTypeList{Options::Long, 4, kMotorTypes};
constexpr Option kEncoders[] = {{1, "Incremental"}, {2, "Sine/Cosine"}, {3, "SRS/SRM", nullptr, kNever, true, 2}};
constexpr OptionList kEncoderList{Options::Long, 4, kEncoders};
constexpr Option kStartups[] = {{0, "Self-Sensing"}, {1, "Hall Inputs"}, {2, "Serial", nullptr, kNever, true, 0}};
constexpr OptionList kStartupList{Options::Long, 4, kStartups};
constexpr Option kInterpolations[] = {{4, "x4"},     {8, "x8"},     {16, "x16"},  {32, "x32"},  {64, "x64"},
                                      {128, "x128"}, {256, "x256"}, {512, "x512"}, {1024, "x1024"}};
constexpr OptionList kInterpolationList{Options::Long, 4, kInterpolations};

constexpr Def Real(int id, const char* name, const char* units, const char* value, unsigned flags = 0,
                   std::uint32_t firstVersion = 0)
{
    return {.id = id, .name = name, .kind = Kind::Float, .units = units, .valueKind = Value::Shown, .value = value,
            .flags = flags, .firstVersion = firstVersion};
}
constexpr Def Whole(int id, const char* name, const char* value, unsigned flags = 0)
{
    return {.id = id, .name = name, .kind = Kind::Long, .size = 4, .valueKind = Value::Internal, .value = value,
            .flags = flags};
}
constexpr Def Flag(int id, const char* name, const char* value, std::uint32_t firstVersion = 0)
{
    return {.id = id, .name = name, .kind = Kind::Bool, .size = 4, .valueKind = Value::Text, .value = value,
            .falseText = "No", .trueText = "Yes", .firstVersion = firstVersion};
}

constexpr Def kMotor[] = {
    {.id = 0xC1, .name = "Auto Motor Iden", .kind = Kind::Bool, .size = 4, .valueKind = Value::Text,
     .value = "true", .falseText = "Disabled", .trueText = "Enabled", .firstVersion = 3},
    {.id = 0x81, .name = "Motor Model", .kind = Kind::String, .size = 0},
    {.id = 0x82, .name = "Motor Flag", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Invalid",
     .options = &kFlagList},
    {.id = 0x83, .name = "Motor Type", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Rotary",
     .options = &kMotorTypeList},
    Real(0x95, "Total Inertia", "Kg-cm^2", "0.0", 0, 2),
    Real(0x90, "Torque Constant", "N-m/A", "0.6"),
    Real(0x98, "Force Constant", "N/A", "1.0", Hidden),
    Real(0x91, "Inertia", "Kg-cm^2", "0.76"),
    Real(0x99, "Mass", "Kg", "1.0", Hidden),
    Real(0x9D, "Total Moving Mass", "Kg", "0.0", Hidden, 2),
    Whole(0x92, "Poles/Revolution", "8"),
    Real(0x9A, "Electrical Cycle", "meters", "0.3", Hidden),
    Flag(0xB4, "Integral Limits", "false", 2),
    Real(0xA4, "Rated Voltage", "Volts", "230", 0, 2),
    Real(0xA0, "Resistance", "Ohms", "4"),
    Real(0xA1, "Inductance", "mH", "24"),
    Real(0xA8, "Flux Saturation1", "@ 1/8 peak", "1.0"),
    Real(0xA9, "Flux Saturation2", "@ 1/4 peak", "1.0"),
    Real(0xAA, "Flux Saturation3", "@ 3/8 peak", "1.0"),
    Real(0xAB, "Flux Saturation4", "@ 1/2 peak", "1.0"),
    Real(0xAC, "Flux Saturation5", "@ 5/8 peak", "1.0"),
    Real(0xAD, "Flux Saturation6", "@ 3/4 peak", "1.0"),
    Real(0xAE, "Flux Saturation7", "@ 7/8 peak", "1.0"),
    Real(0xAF, "Flux Saturation8", "@ peak", "1.0"),
    Real(kLinearSpeedId, "Maximum Speed", "m/s", "3.0", Hidden),
    Real(kRotarySpeedId, "Maximum Speed", "RPM", "3500"),
    Real(0xA2, "Intermittent Current", "Amps", "20"),
    Real(0xA3, "Continuous Current", "Amps", "5"),
    {.id = 0xB0, .name = "Encoder", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Incremental",
     .options = &kEncoderList},
    // Its options are the motor database's commutation types.
    {.id = 0xB1, .name = "Commutation", .kind = Kind::Choice, .size = 4},
    {.id = 0xB2, .name = "Sinusoidal Startup", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Self-Sensing", .options = &kStartupList},
    Real(0xB3, "Hall Input Offset", "degrees", "0.0"),
    Whole(0x9C, "Lines/Meter", "50000", Hidden),
    Whole(0x94, "Lines/Revolution", "2000"),
    Flag(0xB8, "Integral Thermostat", "true"),
    Flag(0xB9, "Software Protection", "true"),
    Real(0xBA, "Rth(w-e)", "C/W", "32767"),
    Real(0xBB, "Cth(w-e)", "W-s/C", "1.0"),
    Real(0xBE, "Rth(w-a)", "C/W", "32767"),
    Real(0xBF, "Cth(w-a)", "W-s/C", "1.0"),
    // Editable only while the encoder allows it.
    {.id = 0xC0, .name = "Motor Encoder Interpolation", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "x4", .options = &kInterpolationList, .flags = Disabled, .firstVersion = 3},
};

constexpr const char* kIntelligent[] = {"SRS/SRM"};
constexpr Named kRotarySet[] = {{"Torque Constant"},  {"Inertia"},
                                {"Poles/Revolution"}, {"Lines/Revolution"},
                                {"Maximum Speed", kRotarySpeedId}, {"Total Inertia"}};
constexpr Named kLinearSet[] = {{"Force Constant"},   {"Mass"},        {"Total Moving Mass"},
                                {"Electrical Cycle"}, {"Lines/Meter"}, {"Maximum Speed", kLinearSpeedId}};

constexpr Record kGalt{
    .table = kMotor,
    .filter = "((EncoderID=1) OR (EncoderID=2) OR (EncoderID=3)) AND ((CommutationID=0) OR (CommutationID=1) OR "
              "(CommutationID=2)) AND ((StartupID=0) OR (StartupID=1) OR (StartupID=2)) AND ((TypeID=0) OR "
              "(TypeID=1)) AND [Motor].[MotorID] = [FluxSaturation].[MotorID] AND ([Index] = 8)",
    .intelligentEncoders = kIntelligent,
    .rotarySet = kRotarySet,
    .linearSet = kLinearSet,
    .choiceSize = 4,
    .rotarySpeedId = kRotarySpeedId,
    .linearSpeedId = kLinearSpeedId,
    .flagIsStandardIndex = false,
    .gearBox = false,
};

} // namespace

const Record& Galt()
{
    return kGalt;
}

} // namespace legacy_motor
