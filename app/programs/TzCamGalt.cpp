#include "app/programs/TzCamGalt.h"

#include "drives/models/LegacyPage.h"

namespace {
using namespace drive_param;
constexpr Option kStates[] = {{0, "Disabled"}, {1, "Enabled"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};
constexpr Def kCam[] = {{.id = TzCamGalt::kStateId, .name = "State", .kind = Kind::Choice, .valueKind = Value::Index,
                         .value = "0", .options = &kStateList, .flags = ReadOnly}};
} // namespace

TzCamGalt::TzCamGalt() : m_params(this, GetDevice())
{
    SetClass(kClassId);
    SetVersion(legacy::kGaltVersion);
}

void TzCamGalt::Init()
{
    InitPlain("Cam");
    SetClass(kClassId);
    m_params.Build(kCam);
    AddStatus(&m_params.Get("State"));
}
