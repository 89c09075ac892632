#include "drives/io/GaltAnaIn.h"

#include "framework/model/TzStringAttribute.h"

namespace {

using namespace drive_param;
using galt_analog::Volts;

constexpr Def kAnaIn[] = {
    Volts(128, "Scale", "", "1.0"),
    Volts(129, "Offset", "Volts", "0"),
    Volts(144, "Trim Gain", "", "1.0", ReadOnly, 4),
    Volts(145, "Trim Offset", "Volts", "0", ReadOnly, 4),
    Volts(130, "Output", "Volts", nullptr, ReadOnly),
    Volts(131, "Input", "Volts", nullptr, ReadOnly, 2),
};
constexpr const char* kProperties[] = {"Scale", "Offset"};
constexpr const char* kStatus[] = {"Trim Gain", "Trim Offset", "Output", "Input"};

} // namespace

GaltAnaIn::GaltAnaIn()
{
    SetClass(kClassId);
    SetVersion(kObjectVersion);
}

void GaltAnaIn::Init()
{
    TablePage::Init();
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    GetName()->Define(2);
    Define(kAnaIn, kProperties, kStatus);
}

void GaltAnaIn::NameAs(int)
{
    GetName()->SetValue("", TzValueOrigin::Own);
}
