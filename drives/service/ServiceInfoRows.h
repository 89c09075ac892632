#pragma once
// What the service page tables of every line share: the ids of the identity values read
// with the version and monitor commands, the status option lists and the rows written
// alike on several lines.

#include "drives/models/DriveParameterBuilder.h"

#include <array>

namespace service_info::rows {

using drive_param::Id;
using drive_param::Option;

inline constexpr int kFirmwareVersion = Id(3, 0);
inline constexpr int kMotionBuildDate = Id(4, 31);
inline constexpr int kPowerTime = Id(4, 42);
inline constexpr int kEtherCatBuildDate = Id(4, 43);
inline constexpr int kOsVersionId = Id(4, 73);
inline constexpr int kRevisionId = Id(4, 74);
inline constexpr int kTypeId = Id(4, 75);
inline constexpr int kFirmwareBuildDate = Id(4, 99);
// A local copy kept only in the off-line database.
constexpr int Local(int k)
{
    return Id(12, k);
}

inline constexpr std::array<Option, 21> kOsVersionEntries{{
    {0, "Not Support"},  {10, "Rev.A OS 10"}, {11, "Rev.A OS 11"}, {12, "Rev.A OS 12"}, {13, "Rev.A OS 13"},
    {14, "Rev.A OS 14"}, {15, "Rev.A OS 15"}, {16, "Rev.A OS 16"}, {17, "Rev.A OS 17"}, {18, "Rev.A OS 18"},
    {19, "Rev.A OS 19"}, {20, "Rev.B OS 20"}, {21, "Rev.B OS 21"}, {22, "Rev.B OS 22"}, {23, "Rev.B OS 23"},
    {24, "Rev.B OS 24"}, {25, "Rev.B OS 25"}, {26, "Rev.B OS 26"}, {27, "Rev.B OS 27"}, {28, "Rev.B OS 28"},
    {29, "Rev.B OS 29"},
}};
inline constexpr std::array<Option, 3> kRevisionEntries{{{0, "Not Support"}, {1, "Rev.A"}, {2, "Rev.B"}}};
inline constexpr std::array<Option, 4> kRevisionNetworkEntries{
    {{0, "Not Support"}, {1, "Rev.A"}, {2, "Rev.B"}, {4, "Rev.D"}}};
inline constexpr std::array<Option, 3> kTypeEntries{{{0, "Not Support"}, {1, "Analog Type"}, {2, "Network Type"}}};
inline constexpr std::array<Option, 2> kBissEntries{{{0, "Not Finish"}, {1, "Finish"}}};

inline constexpr drive_param::OptionList kOsVersion = drive_param::List(drive_param::Options::Ulong, 2, kOsVersionEntries);
inline constexpr drive_param::OptionList kRevision = drive_param::List(drive_param::Options::Ulong, 2, kRevisionEntries);
inline constexpr drive_param::OptionList kRevisionNetwork =
    drive_param::List(drive_param::Options::Ulong, 2, kRevisionNetworkEntries);
inline constexpr drive_param::OptionList kType = drive_param::List(drive_param::Options::Ulong, 2, kTypeEntries);
inline constexpr drive_param::OptionList kBiss = drive_param::List(drive_param::Options::Ulong, 2, kBissEntries);

// A switch shown as "Disable" / "Enable".
constexpr drive_param::Def Flagged(int id, const char* name)
{
    return {.id = id, .name = name, .kind = drive_param::Kind::Bool, .valueKind = drive_param::Value::Text,
            .value = "false", .falseText = "Disable", .trueText = "Enable"};
}
// A phase current offset in hundredths, within the drive's range.
constexpr drive_param::Def PhaseOffset(int id, const char* name, const char* units)
{
    return {.id = id, .name = name, .kind = drive_param::Kind::Long, .units = units, .scale = 100, .precision = 2,
            .range = drive_param::Range::Drive, .min = -60000, .max = 60000,
            .valueKind = drive_param::Value::Internal, .value = "0"};
}
// The BiSS status without a firmware gate.
inline constexpr drive_param::Def kBissRow = {.id = 611, .name = "Writing BiSS Commutation Angle to Flash Status",
                                              .kind = drive_param::Kind::Choice, .size = 2, .units = "",
                                              .valueKind = drive_param::Value::Index, .value = "0",
                                              .options = &kBiss, .defaultText = "Not Finish"};

} // namespace service_info::rows
