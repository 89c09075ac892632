#include "drives/motion/TzMoveGalt.h"

#include "drives/motion/GaltMotionTables.h"

namespace {
using namespace drive_param;
using namespace galt_motion;
constexpr Option kStates[] = {{0, "Idle"}, {1, "Profiling"}, {2, "Calculating"}, {3, "Correcting"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};
constexpr Def kMove[] = {
    {.id = 128, .name = "Profile Distance", .kind = Kind::Long, .size = 4, .units = kCounts,
     .valueKind = Value::Internal, .value = "0"},
    Float(129, "Velocity", kCountsPerSec, "0"),
    Float(130, "Acceleration", kCountsPerSec2, "0"),
    Float(131, "Deceleration", kCountsPerSec2, "0"),
    Selection(144, "State", kStateList),
    Status(Long(145, "Floating Zero")),
    Status(Long(146, "Current Position")),
    Status(Float(147, "Current Velocity", kCountsPerSec)),
    Status(Float(148, "Current Acceleration", kCountsPerSec2)),
    Status(Float(149, "Current Jerk", "Counts/sec^3")),
};
constexpr const char* kProperties[] = {"Profile Distance", "Velocity", "Acceleration", "Deceleration"};
constexpr const char* kStatus[] = {"State",           "Floating Zero",        "Current Position",
                                   "Current Velocity", "Current Acceleration", "Current Jerk"};
constexpr int kServices[] = {TzMoveGalt::kPrepare, TzMoveGalt::kStart, TzMoveGalt::kStop, TzMoveGalt::kAbort,
                             TzMoveGalt::kFifth};
} // namespace

void TzMoveGalt::Init()
{
    TzDrivePage::Init();
    SetVersion(2);
    Identify(*this, "Move");
    DefineCommands(kServices);
    Define(kMove, kProperties, kStatus);
}
