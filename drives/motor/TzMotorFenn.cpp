#include "drives/motor/TzMotorFenn.h"

#include "framework/model/TzStringAttribute.h"

namespace {

using namespace drive_param;

constexpr Option kEncoders[] = {{1, "Incremental"}, {2, "Sine/Cosine"}, {3, "SRS/SRM"}, {6, "SKS/SKM"}};
constexpr OptionList kEncoderList{Options::Long, 1, kEncoders};

constexpr Def kMotor[] = {
    {.id = 0xEBFFFF, .name = "Motor Model", .kind = Kind::String, .size = 32, .flags = PadRight},
    {.id = 0x159FFFF, .name = "Auto Motor Iden", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Enabled", .trueText = "Disabled"},
    {.id = 0xDFFFFF, .name = "Encoder", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Incremental",
     .options = &kEncoderList},
    {.id = 0x39FFFF, .name = "Intermittent Current", .kind = Kind::Ulong, .size = 2, .units = "Amps", .scale = 128,
     .precision = 2, .valueKind = Value::Internal, .value = "2560"},
    {.id = 0x37FFFF, .name = "Lines/Revolution", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "2000"},
    {.id = 0x92FFFF, .name = "Motor Temperature", .kind = Kind::Ulong, .size = 2, .units = "%", .scale = 128,
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
};
constexpr const char* kProperties[] = {"Motor Model", "Auto Motor Iden", "Encoder", "Intermittent Current",
                                       "Lines/Revolution"};
constexpr const char* kStatus[] = {"Motor Temperature"};

} // namespace

void TzMotorFenn::Init()
{
    TzDrivePage::Init();
    GetName()->SetValue("Motor");
    Define(kMotor, kProperties, kStatus);
}
