#include "drives/motion/TzGearGalt.h"

namespace {
using namespace drive_param;
constexpr Def kGear[] = {{.id = 128, .name = "Gear Enabled", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
                          .value = "false"}};
constexpr const char* kProperties[] = {"Gear Enabled"};
} // namespace

void TzGearGalt::Init()
{
    TzDrivePage::Init();
    Define(kGear, kProperties, {});
}
