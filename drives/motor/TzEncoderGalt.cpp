#include "drives/motor/TzEncoderGalt.h"

#include "framework/model/TzStringAttribute.h"

namespace {

using namespace drive_param;

constexpr Option kStates[] = {{0, "Disabled"}, {1, "Enabled"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};

constexpr Def kEncoder[] = {
    {.id = 0x81, .name = "Polarity", .kind = Kind::Bool, .size = 4, .valueKind = Value::Text, .value = "false",
     .falseText = "Positive", .trueText = "Negative"},
    {.id = 0x82, .name = "Filter", .kind = Kind::Bool, .size = 4, .valueKind = Value::Text, .value = "false",
     .falseText = "Disabled", .trueText = "Enabled"},
    {.id = 0x88, .name = "Fault Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Enabled",
     .options = &kStateList, .firstVersion = 4},
    {.id = 0x80, .name = "Output", .kind = Kind::Long, .size = 4, .units = "Counts", .flags = ReadOnly},
    {.id = 0x89, .name = "Fault State", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Enabled",
     .options = &kStateList, .flags = ReadOnly, .firstVersion = 4},
};
constexpr const char* kProperties[] = {"Polarity", "Filter", "Fault Mode"};
constexpr const char* kStatus[] = {"Output", "Fault State"};

} // namespace

void TzEncoderGalt::Init()
{
    TzDrivePage::Init();
    GetName()->Define(2);
    GetName()->SetValue("Encoder", TzValueOrigin::Own);
    Define(kEncoder, kProperties, kStatus);
}
