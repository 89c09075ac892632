/*
 * Sets up the cam page with one read-only number, which starts at 0 and is listed as status.
 */
#include "drives/motion/TzCamGalt.h"

namespace {
using namespace drive_param;
constexpr Def kCam[] = {{.id = 128, .name = "State", .kind = Kind::Long, .valueKind = Value::Internal, .value = "0",
                         .flags = ReadOnly}};
constexpr const char* kStatus[] = {"State"};
} // namespace

void TzCamGalt::Init()
{
    TzDrivePage::Init();
    Define(kCam, {}, kStatus);
}
