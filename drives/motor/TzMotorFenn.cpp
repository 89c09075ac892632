#include "drives/motor/TzMotorFenn.h"

#include "framework/model/TzStringAttribute.h"

namespace {

using namespace drive_param;

constexpr Option kEncoders[] = {{1, "Incremental"}, {2, "Sine/Cosine"}, {3, "SRS/SRM"}, {6, "SKS/SKM"}};
constexpr OptionList kEncoderList{Options::Long, 1, kEncoders};
constexpr Option kMotorTypes[] = {{0, "Rotary"}, {1, "Linear"}};
constexpr OptionList kMotorTypeList{Options::Long, 1, kMotorTypes};
constexpr std::uint32_t kGearBoxVersion = 0x11D00;
constexpr int kRotarySpeedId = 0x38FFFF;

constexpr Def kMotor[] = {
    {.id = 0xEBFFFF, .name = "Motor Model", .kind = Kind::String, .size = 32, .flags = PadRight},
    {.id = 0x159FFFF, .name = "Auto Motor Iden", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Enabled", .trueText = "Disabled"},
    {.id = 0xDEFFFF, .name = "Motor Type", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Rotary",
     .options = &kMotorTypeList},
    {.id = 0xDFFFFF, .name = "Encoder", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Incremental",
     .options = &kEncoderList},
    {.id = 0x39FFFF, .name = "Intermittent Current", .kind = Kind::Ulong, .size = 2, .units = "Amps", .scale = 128,
     .precision = 2, .valueKind = Value::Internal, .value = "2560"},
    {.id = 0xE6FFFF, .name = "Maximum Speed", .kind = Kind::Ulong, .size = 2, .units = "Meters/Sec", .scale = 256,
     .precision = 2, .valueKind = Value::Internal, .value = "256", .flags = Hidden},
    {.id = 0xE1FFFF, .name = "Lines/Meter", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "100000",
     .flags = Hidden},
    {.id = 0x1BEFFFF, .name = "Gear Box", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text, .value = "false",
     .falseText = "No", .trueText = "Yes", .firstVersion = kGearBoxVersion},
    {.id = 0x1BFFFFF, .name = "Gear Ratio Numerator", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "1", .flags = Hidden, .firstVersion = kGearBoxVersion},
    {.id = 0x1C0FFFF, .name = "Gear Ratio Denominator", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "1", .flags = Hidden, .firstVersion = kGearBoxVersion},
    // Both are shown through the drive's gear box scales.
    {.id = 0x37FFFF, .name = "Lines/Revolution", .kind = Kind::Ulong, .size = 2, .scaleObject = "TzInverseGearScale",
     .valueKind = Value::Internal, .value = "2000"},
    {.id = kRotarySpeedId, .name = "Maximum Speed", .kind = Kind::Ulong, .size = 2, .units = "RPM",
     .scaleObject = "TzGearScale", .valueKind = Value::Internal, .value = "3500"},
    {.id = 0x92FFFF, .name = "Motor Temperature", .kind = Kind::Ulong, .size = 2, .units = "%", .scale = 128,
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
};
// "Maximum Speed" here is the linear one; the rotary one follows "Lines/Revolution".
constexpr const char* kProperties[] = {"Motor Model", "Motor Type",  "Auto Motor Iden",      "Maximum Speed",
                                       "Intermittent Current", "Encoder", "Lines/Meter", "Gear Box",
                                       "Gear Ratio Numerator", "Gear Ratio Denominator", "Lines/Revolution"};
constexpr const char* kStatus[] = {"Motor Temperature"};

} // namespace

void TzMotorFenn::Init()
{
    TzDrivePage::Init();
    GetName()->SetValue("Motor");
    Define(kMotor, kProperties, kStatus);
    AddProperty(Find("Maximum Speed", kRotarySpeedId));
}
