#include "drives/service/TzServiceInfo.h"

#include "framework/model/TzIndexSelection.h"

#include <algorithm>

namespace {

using namespace drive_param;

constexpr Option kSizes[] = {{0, "0.5"},   {1, "1"},      {2, "2"},      {3, "3"},       {4, "7.5"},     {5, "15"},
                             {6, "3(HV)"}, {7, "5(HV)"}, {8, "10(HV)"}, {9, "15(HV)"}, {10, "22(HV)"}};
constexpr OptionList kSizeList{Options::Ulong, 1, kSizes};

constexpr Def kService[] = {
    {.id = 0x97FFFF, .name = "Drive Size", .kind = Kind::Choice, .units = "kW", .valueKind = Value::Index,
     .value = "0", .options = &kSizeList},
    {.id = 0x11AFFFF, .name = "Drive Model", .kind = Kind::String, .size = 32, .flags = PadRight},
    {.id = 0x96FFFF, .name = "PICS Number", .kind = Kind::String, .size = 16, .flags = PadRight | ReadOnly},
    {.id = 0x2FFFF, .name = "Firmware Version", .kind = Kind::Ulong, .size = 2, .precision = 3,
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
};
constexpr const char* kProperties[] = {"Drive Size", "Drive Model"};
constexpr const char* kStatus[] = {"Firmware Version", "PICS Number"};

} // namespace

void TzServiceInfo::Init()
{
    TzDrivePage::Init();
    Define(kService, kProperties, kStatus);
}

TzIndexSelection& TzServiceInfo::GetDriveSize() const
{
    return static_cast<TzIndexSelection&>(Attr("Drive Size"));
}

int TzServiceInfo::GetDriveSizeCode() const
{
    return std::max(legacy::OptionValue(&GetDriveSize()), 0);
}

bool TzServiceInfo::SetDriveSizeCode(int code)
{
    return legacy::SelectValue(&GetDriveSize(), code);
}
