#include "drives/motion/TzJogGalt.h"

namespace {
using namespace drive_param;
constexpr Option kModes[] = {{0, "Stopped"}, {1, "Forward"}, {2, "Reverse"}};
constexpr OptionList kModeList{Options::Long, 4, kModes};
constexpr Def kJog[] = {{.id = 129, .name = "Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
                         .options = &kModeList, .flags = ReadOnly}};
constexpr const char* kStatus[] = {"Mode"};
} // namespace

void TzJogGalt::Init()
{
    TzDrivePage::Init();
    Define(kJog, {}, kStatus);
}
