#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/TzOperationModeFamily.h"

namespace {

constexpr bool Y = true;
constexpr bool N = false;

// The CiA 402 objects of axis A on the mode pages, in index and subindex order; the columns
// are CSP, CSV, CST, HM and PP.
// clang-format off
constexpr TzOperationEntry kEntries[] = {
    {.id = 0x10603F, .name = "Error Code", .shown = {Y, Y, Y, Y, Y}},
    {.id = 0x106040, .name = "Control Word", .shown = {Y, Y, Y, Y, Y}},
    {.id = 0x106041, .name = "Status Word", .shown = {Y, Y, Y, Y, Y}},
    {.id = 0x10605A, .name = "Quick Stop Option Code", .shown = {N, N, N, N, Y}},
    {.id = 0x10605B, .name = "Shutdown Option Code", .shown = {N, N, N, N, Y}},
    {.id = 0x10605C, .name = "Disable Operation Option Code", .shown = {N, N, N, N, Y}},
    {.id = 0x10605D, .name = "Halt Option Code", .shown = {N, N, N, N, Y}},
    {.id = 0x10605E, .name = "Fault Reaction Option Code", .shown = {N, N, N, N, Y}},
    {.id = 0x1E6060, .name = "Modes of Operation", .shown = {Y, Y, Y, Y, Y}},
    {.id = 0x1E6061, .name = "Modes of Operation Display", .shown = {Y, Y, Y, Y, Y}},
    {.id = 0x296062, .name = "Position Demand Value", .shown = {Y, Y, Y, Y, Y}},
    {.id = 0x296063, .name = "Position Actual Internal Value", .shown = {Y, Y, Y, Y, Y}},
    {.id = 0x296064, .name = "Position Actual Value", .shown = {Y, Y, Y, Y, Y}},
    {.id = 0x296065, .name = "Following Error Window", .shown = {Y, N, N, N, Y}},
    {.id = 0x296067, .name = "Position Window", .shown = {Y, N, N, N, Y}},
    {.id = 0x106068, .name = "Position Window Time", .shown = {Y, N, N, N, Y}},
    {.id = 0x29606B, .name = "Velocity Demand Value", .shown = {N, Y, N, N, N}},
    {.id = 0x29606C, .name = "Velocity Actual Value", .shown = {N, Y, Y, Y, Y}},
    {.id = 0x10606D, .name = "Velocity Window", .shown = {N, Y, N, N, N}},
    {.id = 0x106071, .name = "Target Torque", .shown = {N, N, Y, N, N}},
    {.id = 0x106072, .name = "Maximum Torque", .shown = {N, N, Y, Y, N}},
    {.id = 0x106074, .name = "Torque Demand Value", .shown = {N, N, Y, Y, Y}},
    {.id = 0x296076, .name = "Motor Rated Torque", .shown = {N, N, Y, Y, N}},
    {.id = 0x106077, .name = "Torque Actual Value", .shown = {N, N, Y, Y, Y}},
    {.id = 0x29607A, .name = "Target Position", .shown = {Y, N, N, N, Y}},
    {.id = 0x1E607B, .name = "Position Range Limit", .shown = {Y, N, N, N, Y}},
    {.id = 0x2A607B, .name = "Min Position Limit", .shown = {Y, N, N, N, Y}},
    {.id = 0x2B607B, .name = "Max Position Limit", .shown = {Y, N, N, N, Y}},
    {.id = 0x29607C, .name = "Home Offset", .shown = {Y, N, N, Y, Y}},
    {.id = 0x1E607D, .name = "Software Position Limit", .shown = {Y, N, N, N, Y}},
    {.id = 0x2A607D, .name = "Min Position Limit", .shown = {Y, N, N, N, Y}},
    {.id = 0x2B607D, .name = "Max Position Limit", .shown = {Y, N, N, N, Y}},
    {.id = 0x1E607E, .name = "Polarity", .shown = {Y, N, N, N, Y}},
    {.id = 0x29607F, .name = "Max Profile Velocity", .shown = {N, N, N, N, Y}},
    {.id = 0x296081, .name = "Profile Velocity", .shown = {N, N, N, N, Y}},
    {.id = 0x296083, .name = "Profile Acceleration", .shown = {N, N, N, N, Y}},
    {.id = 0x296084, .name = "Profile Deceleration", .shown = {N, N, N, N, Y}},
    {.id = 0x296085, .name = "Quick Stop Deceleration", .shown = {Y, N, N, N, Y}},
    {.id = 0x106086, .name = "Motion Profile Type", .shown = {N, N, N, N, Y}},
    {.id = 0x1E608F, .name = "Position Encoder Resolution", .shown = {Y, N, N, N, N}},
    {.id = 0x2A608F, .name = "Encoder Increments", .shown = {Y, N, N, N, N}},
    {.id = 0x2B608F, .name = "Motor Revolutions", .shown = {Y, N, N, N, N}},
    {.id = 0x1E6091, .name = "Gear Ratio", .shown = {Y, N, N, N, N}},
    {.id = 0x2A6091, .name = "Motor Revolutions", .shown = {Y, N, N, N, N}},
    {.id = 0x2B6091, .name = "Shaft Revolutions", .shown = {Y, N, N, N, N}},
    {.id = 0x1E6098, .name = "Homing Method", .shown = {N, N, N, Y, N}},
    {.id = 0x1E6099, .name = "Homing Speeds", .shown = {N, N, N, Y, N}},
    {.id = 0x2A6099, .name = "Speed for Switch", .shown = {N, N, N, Y, N}},
    {.id = 0x2B6099, .name = "Speed for Zero", .shown = {N, N, N, Y, N}},
    {.id = 0x29609A, .name = "Homing Acceleration", .shown = {N, N, N, Y, N}},
    {.id = 0x1E60A3, .name = "Profile Jerk Use", .shown = {N, N, N, N, Y}},
    {.id = 0x1E60A4, .name = "Profile Jerks", .shown = {N, N, N, N, Y}},
    {.id = 0x2A60A4, .name = "Profile Jerk1", .shown = {N, N, N, N, Y}},
    {.id = 0x2B60A4, .name = "Profile Jerk2", .shown = {N, N, N, N, Y}},
    {.id = 0x1060B2, .name = "Torque Offset", .shown = {Y, Y, Y, N, N}},
    {.id = 0x2960F2, .name = "Position Option Code", .shown = {N, N, N, N, Y}},
    {.id = 0x2960F4, .name = "Following Error Actual Value", .shown = {Y, N, N, N, Y}},
    {.id = 0x2960FC, .name = "Position Demand Internal Value", .shown = {Y, N, N, N, Y}},
    {.id = 0x2960FF, .name = "Target Velocity", .shown = {N, Y, N, N, N}},};
// clang-format on

} // namespace

const TzOperationModeFamily& OstrelOperationModes()
{
    static const TzOperationModeFamily family{
        .configClass = -1149,
        .modeClasses = {-1148, -1147, -1146, -1145, -1144},
        .version = 0x100,
        .helpTopic = 2121,
        .pageHelpTopic = 2122,
        .pagePropsHelp = 2167,
        .ppFrom = 0,
        .ecatObjects = OstrelPdo,
        .entries = kEntries,
        .axisStep = ostrel_pdo::kProfileAxisStep,
    };
    return family;
}
