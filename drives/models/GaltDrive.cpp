#include "drives/models/GaltDrive.h"

namespace {
using namespace drive_param;
constexpr Option kSeries[] = {{0, "Invalid"}, {1, "A"}, {2, "B"}};
constexpr OptionList kSeriesList{Options::Long, 4, kSeries};
constexpr Def kDrive[] = {{.id = 135, .name = "Series", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
                           .options = &kSeriesList, .flags = ReadOnly, .firstVersion = 4}};
constexpr const char* kStatus[] = {"Series"};
} // namespace

const OptionList& GaltDrive::SeriesOptions()
{
    return kSeriesList;
}

void GaltDrive::Init()
{
    TzDrivePage::Init();
    Define(kDrive, {}, kStatus);
}
