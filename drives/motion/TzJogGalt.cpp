#include "drives/motion/TzJogGalt.h"

#include "drives/motion/GaltMotionTables.h"
#include "framework/model/TzStringAttribute.h"

namespace {
using namespace drive_param;
using namespace galt_motion;
constexpr Option kStates[] = {{0, "Locked"}, {1, "Seeking"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};
constexpr Option kModes[] = {{0, "Stopped"}, {1, "Forward"}, {2, "Reverse"}};
constexpr OptionList kModeList{Options::Long, 4, kModes};
constexpr Def kJog[] = {
    Selection(128, "State", kStateList),
    Selection(129, "Mode", kModeList),
    Float(130, "Program Velocity", kCountsPerSec, "0"),
    AtLeastZero(Float(131, "Program Acceleration", kCountsPerSec2, "0")),
    AtLeastZero(Float(132, "Program Deceleration", kCountsPerSec2, "0")),
    Status(Long(144, "Current Position")),
    Status(Float(145, "Current Velocity", kCountsPerSec)),
    Status(Float(146, "Current Acceleration", kCountsPerSec2)),
};
constexpr const char* kProperties[] = {"Program Velocity", "Program Acceleration", "Program Deceleration"};
constexpr const char* kStatus[] = {"State", "Mode", "Current Position", "Current Velocity", "Current Acceleration"};
constexpr int kServices[] = {TzJogGalt::kForward, TzJogGalt::kReverse, TzJogGalt::kStop, TzJogGalt::kAbort};
} // namespace

void TzJogGalt::Init()
{
    TzDrivePage::Init();
    SetVersion(1);
    Identify(*this, "Jog");
    DefineCommands(kServices);
    Define(kJog, kProperties, kStatus);
}
