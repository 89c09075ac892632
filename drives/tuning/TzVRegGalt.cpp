#include "drives/tuning/TzVRegGalt.h"

namespace {
using namespace drive_param;
constexpr Option kStates[] = {{0, "Idle"}, {1, "Running"}, {2, "Stopping"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};
constexpr Def kRegulator[] = {{.id = 160, .name = "Tuning State", .kind = Kind::Choice, .valueKind = Value::Index,
                               .value = "0", .options = &kStateList, .flags = ReadOnly}};
constexpr const char* kStatus[] = {"Tuning State"};
} // namespace

void TzVRegGalt::Init()
{
    TzDrivePage::Init();
    Define(kRegulator, {}, kStatus);
}
