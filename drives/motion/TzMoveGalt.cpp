#include "drives/motion/TzMoveGalt.h"

namespace {
using namespace drive_param;
constexpr Def kMove[] = {{.id = 144, .name = "State", .kind = Kind::Long, .valueKind = Value::Internal, .value = "0",
                          .flags = ReadOnly}};
constexpr const char* kStatus[] = {"State"};
} // namespace

void TzMoveGalt::Init()
{
    TzDrivePage::Init();
    Define(kMove, {}, kStatus);
}
