#include "drives/pdo/OstrelPdoTables.h"

#include <vector>

namespace ostrel_pdo {

namespace {

// The CiA 402 objects of axis A; axes B and C have the same rows 0x800 and 0x1000 higher.
// clang-format off
constexpr TzDictionaryEntry kProfileA[] = {
    {.index = 0x6000, .subindex = -1, .name = "Travex MOSI", .type = "UINT", .access = "rw"},
    {.index = 0x6001, .subindex = -1, .name = "Travex MISO", .type = "UINT", .access = "ro", .value = "0"},
    {.index = 0x6004, .subindex = -1, .name = "Travex RFID_DF6", .type = "DINT", .access = "ro", .value = "0"},
    {.index = 0x603F, .subindex = -1, .name = "Error Code", .type = "UINT", .access = "ro", .hex = true},
    {.index = 0x6040, .subindex = -1, .name = "Control Word", .type = "UINT", .access = "rw", .hex = true},
    {.index = 0x6041, .subindex = -1, .name = "Status Word", .type = "UINT", .access = "ro", .hex = true},
    {.index = 0x605A, .subindex = -1, .name = "Quick Stop Option Code", .type = "INT", .access = "rw", .hex = true, .value = "0x2"},
    {.index = 0x605B, .subindex = -1, .name = "Shutdown Option Code", .type = "INT", .access = "rw", .hex = true},
    {.index = 0x605C, .subindex = -1, .name = "Disable Operation Option Code", .type = "INT", .access = "rw", .hex = true, .value = "0x1"},
    {.index = 0x605D, .subindex = -1, .name = "Halt Option Code", .type = "INT", .access = "rw", .hex = true, .value = "0x1"},
    {.index = 0x605E, .subindex = -1, .name = "Fault Reaction Option Code", .type = "INT", .access = "rw", .hex = true, .value = "0x2"},
    {.index = 0x6060, .subindex = -1, .name = "Modes of Operation", .type = "SINT", .access = "rw"},
    {.index = 0x6061, .subindex = -1, .name = "Modes of Operation Display", .type = "SINT", .access = "ro"},
    {.index = 0x6062, .subindex = -1, .name = "Position Demand Value", .type = "DINT", .access = "ro"},
    {.index = 0x6063, .subindex = -1, .name = "Position Actual Internal Value", .type = "DINT", .access = "ro"},
    {.index = 0x6064, .subindex = -1, .name = "Position Actual Value", .type = "DINT", .access = "ro"},
    {.index = 0x6065, .subindex = -1, .name = "Following Error Window", .type = "UDINT", .access = "rw", .value = "999999999"},
    {.index = 0x6067, .subindex = -1, .name = "Position Window", .type = "UDINT", .access = "rw", .value = "10"},
    {.index = 0x6068, .subindex = -1, .name = "Position Window Time", .type = "UINT", .access = "rw"},
    {.index = 0x606B, .subindex = -1, .name = "Velocity Demand Value", .type = "DINT", .access = "ro"},
    {.index = 0x606C, .subindex = -1, .name = "Velocity Actual Value", .type = "DINT", .access = "ro"},
    {.index = 0x606D, .subindex = -1, .name = "Velocity Window", .type = "UINT", .access = "rw", .value = "10"},
    {.index = 0x6071, .subindex = -1, .name = "Target Torque", .type = "INT", .access = "rw"},
    {.index = 0x6072, .subindex = -1, .name = "Maximum Torque", .type = "UINT", .access = "ro", .value = "3500"},
    {.index = 0x6074, .subindex = -1, .name = "Torque Demand Value", .type = "INT", .access = "ro"},
    {.index = 0x6076, .subindex = -1, .name = "Motor Rated Torque", .type = "UDINT", .access = "ro", .value = "8"},
    {.index = 0x6077, .subindex = -1, .name = "Torque Actual Value", .type = "INT", .access = "ro"},
    {.index = 0x6079, .subindex = -1, .name = "DC Link Circuit Voltage", .type = "UDINT", .access = "ro"},
    {.index = 0x607A, .subindex = -1, .name = "Target Position", .type = "DINT", .access = "rw"},
    {.index = 0x607B, .subindex = 0x00, .name = "Position Range Limit", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0x607B, .subindex = 0x01, .name = "Min Position Limit", .type = "DINT", .access = "rw", .value = "-2147483648"},
    {.index = 0x607B, .subindex = 0x02, .name = "Max Position Limit", .type = "DINT", .access = "rw", .value = "2147483647"},
    {.index = 0x607C, .subindex = -1, .name = "Home Offset", .type = "DINT", .access = "ro"},
    {.index = 0x607D, .subindex = 0x00, .name = "Software Position Limit", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0x607D, .subindex = 0x01, .name = "Min Position Limit", .type = "DINT", .access = "rw"},
    {.index = 0x607D, .subindex = 0x02, .name = "Max Position Limit", .type = "DINT", .access = "rw"},
    {.index = 0x607E, .subindex = -1, .name = "Polarity", .type = "USINT", .access = "ro", .hex = true},
    {.index = 0x607F, .subindex = -1, .name = "Max Profile Velocity", .type = "UDINT", .access = "rw"},
    {.index = 0x6080, .subindex = -1, .name = "Max Motor Speed", .type = "UDINT", .access = "ro", .value = "5000"},
    {.index = 0x6081, .subindex = -1, .name = "Profile Velocity", .type = "UDINT", .access = "rw", .value = "100000"},
    {.index = 0x6082, .subindex = -1, .name = "End Velocity", .type = "UDINT", .access = "rw"},
    {.index = 0x6083, .subindex = -1, .name = "Profile Acceleration", .type = "UDINT", .access = "rw", .value = "1000000"},
    {.index = 0x6084, .subindex = -1, .name = "Profile Deceleration", .type = "UDINT", .access = "rw", .value = "1000000"},
    {.index = 0x6085, .subindex = -1, .name = "Quick Stop Deceleration", .type = "UDINT", .access = "rw", .value = "1000000"},
    {.index = 0x6086, .subindex = -1, .name = "Motion Profile Type", .type = "INT", .access = "rw"},
    {.index = 0x608F, .subindex = 0x00, .name = "Position Encoder Resolution", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0x608F, .subindex = 0x01, .name = "Encoder Increments", .type = "DINT", .access = "ro", .value = "131072"},
    {.index = 0x608F, .subindex = 0x02, .name = "Motor Revolutions", .type = "DINT", .access = "ro", .value = "1"},
    {.index = 0x6091, .subindex = 0x00, .name = "Gear Ratio", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0x6091, .subindex = 0x01, .name = "Motor Revolutions", .type = "DINT", .access = "rw", .value = "1"},
    {.index = 0x6091, .subindex = 0x02, .name = "Shaft Revolutions", .type = "DINT", .access = "rw", .value = "1"},
    {.index = 0x6098, .subindex = -1, .name = "Homing Method", .type = "SINT", .access = "rw", .value = "35"},
    {.index = 0x6099, .subindex = 0x00, .name = "Homing Speeds", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0x6099, .subindex = 0x01, .name = "Speed for Switch", .type = "DINT", .access = "ro", .value = "200000"},
    {.index = 0x6099, .subindex = 0x02, .name = "Speed for Zero", .type = "DINT", .access = "ro", .value = "200000"},
    {.index = 0x609A, .subindex = -1, .name = "Homing Acceleration", .type = "DINT", .access = "ro", .value = "2000000"},
    {.index = 0x60A3, .subindex = -1, .name = "Profile Jerk Use", .type = "SINT", .access = "rw", .value = "1"},
    {.index = 0x60A4, .subindex = 0x00, .name = "Profile Jerks", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0x60A4, .subindex = 0x01, .name = "Profile Jerk1", .type = "DINT", .access = "rw", .value = "10000000"},
    {.index = 0x60A4, .subindex = 0x02, .name = "Profile Jerk2", .type = "DINT", .access = "rw", .value = "100000000"},
    {.index = 0x60B2, .subindex = -1, .name = "Torque Offset", .type = "INT", .access = "rw"},
    {.index = 0x60B8, .subindex = -1, .name = "Touch Probe Function", .type = "INT", .access = "rw", .hex = true},
    {.index = 0x60B9, .subindex = -1, .name = "Touch Probe Status", .type = "UINT", .access = "ro", .hex = true},
    {.index = 0x60BA, .subindex = -1, .name = "Touch Probe Pos1 Pos Value", .type = "DINT", .access = "ro"},
    {.index = 0x60BB, .subindex = -1, .name = "Touch Probe Pos1 Neg Value", .type = "DINT", .access = "ro"},
    {.index = 0x60BC, .subindex = -1, .name = "Touch Probe Pos2 Pos Value", .type = "DINT", .access = "ro"},
    {.index = 0x60BD, .subindex = -1, .name = "Touch Probe Pos2 Neg Value", .type = "DINT", .access = "ro"},
    {.index = 0x60C2, .subindex = 0x00, .name = "Interpolation Time Period", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0x60C2, .subindex = 0x01, .name = "Interpolation Period", .type = "SINT", .access = "rw", .value = "1"},
    {.index = 0x60C2, .subindex = 0x02, .name = "Interpolation Index", .type = "SINT", .access = "rw", .value = "-3"},
    {.index = 0x60C5, .subindex = -1, .name = "Max Acceleration", .type = "UDINT", .access = "rw"},
    {.index = 0x60C6, .subindex = -1, .name = "Max Deceleration", .type = "UDINT", .access = "rw"},
    {.index = 0x60D5, .subindex = -1, .name = "Touch Probe 1 Positive Edge Counter", .type = "UINT", .access = "ro"},
    {.index = 0x60D6, .subindex = -1, .name = "Touch Probe 1 Negative Edge Counter", .type = "UINT", .access = "ro"},
    {.index = 0x60D7, .subindex = -1, .name = "Touch Probe 2 Positive Edge Counter", .type = "UINT", .access = "ro"},
    {.index = 0x60D8, .subindex = -1, .name = "Touch Probe 2 Negative Edge Counter", .type = "UINT", .access = "ro"},
    {.index = 0x60E0, .subindex = -1, .name = "Positive Torque Limit Value", .type = "INT", .access = "rw", .value = "3500"},
    {.index = 0x60E1, .subindex = -1, .name = "Negative Torque Limit Value", .type = "INT", .access = "rw", .value = "3500"},
    {.index = 0x60F2, .subindex = -1, .name = "Position Option Code", .type = "DINT", .access = "rw", .hex = true},
    {.index = 0x60F4, .subindex = -1, .name = "Following Error Actual Value", .type = "DINT", .access = "ro"},
    {.index = 0x60FC, .subindex = -1, .name = "Position Demand Internal Value", .type = "DINT", .access = "ro"},
    {.index = 0x60FD, .subindex = -1, .name = "Digital Inputs", .type = "UDINT", .access = "ro", .hex = true, .value = "0x3"},
    {.index = 0x60FE, .subindex = 0x00, .name = "Digital Outputs", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0x60FE, .subindex = 0x01, .name = "Digital Outputs", .type = "UDINT", .access = "rw", .hex = true},
    {.index = 0x60FE, .subindex = 0x02, .name = "Mask", .type = "UDINT", .access = "rw", .hex = true, .value = "0xffffffff"},
    {.index = 0x60FF, .subindex = -1, .name = "Target Velocity", .type = "DINT", .access = "rw"},
    {.index = 0x6502, .subindex = -1, .name = "Supported Drive Modes", .type = "DINT", .access = "ro", .hex = true, .value = "0x43a1"},};

// The module layout of the drive's three axes.
constexpr TzDictionaryEntry kModularDevice[] = {
    {.index = 0xF000, .subindex = 0x00, .name = "Modular Device Profile", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0xF000, .subindex = 0x01, .name = "Module Index Distance", .type = "UINT", .access = "ro", .hex = true, .value = "0x0800"},
    {.index = 0xF000, .subindex = 0x02, .name = "Maximum Number of Modules", .type = "UINT", .access = "ro", .value = "3"},
    {.index = 0xF010, .subindex = 0x00, .name = "Module Profile List", .type = "USINT", .access = "ro", .value = "3"},
    {.index = 0xF010, .subindex = 0x01, .name = "Axis-A", .type = "UDINT", .access = "ro", .hex = true, .value = "0x00020192"},
    {.index = 0xF010, .subindex = 0x02, .name = "Axis-B", .type = "UDINT", .access = "ro", .hex = true, .value = "0x00020192"},
    {.index = 0xF010, .subindex = 0x03, .name = "Axis-C", .type = "UDINT", .access = "ro", .hex = true, .value = "0x00020192"},
    {.index = 0xF030, .subindex = 0x00, .name = "Configured Module Ident List", .type = "USINT", .access = "ro", .value = "3"},
    {.index = 0xF030, .subindex = 0x01, .name = "Axis-A", .type = "UDINT", .access = "rw", .value = "0"},
    {.index = 0xF030, .subindex = 0x02, .name = "Axis-B", .type = "UDINT", .access = "rw", .value = "0"},
    {.index = 0xF030, .subindex = 0x03, .name = "Axis-C", .type = "UDINT", .access = "rw", .value = "0"},
    {.index = 0xF050, .subindex = 0x00, .name = "Detected Module Ident List", .type = "USINT", .access = "ro", .value = "3"},
    {.index = 0xF050, .subindex = 0x01, .name = "Axis-A", .type = "UDINT", .access = "ro", .value = "0"},
    {.index = 0xF050, .subindex = 0x02, .name = "Axis-B", .type = "UDINT", .access = "ro", .value = "0"},
    {.index = 0xF050, .subindex = 0x03, .name = "Axis-C", .type = "UDINT", .access = "ro", .value = "0"},};

// The objects of axis A that a copy into a connected drive writes: the profile motion's
// limits, speeds, ramps and jerks.
constexpr int kProfileCopiedA[] = {
    0x106068, 0x2A607B, 0x2B607B, 0x2A607D, 0x2B607D, 0x29607F, 0x296081, 0x296083,
    0x296084, 0x296085, 0x106086, 0x1E60A3, 0x2A60A4, 0x2B60A4, 0x2960C5, 0x2960C6,
};
// clang-format on

std::vector<TzDictionaryEntry> ProfileMoved(int offset)
{
    std::vector<TzDictionaryEntry> rows(std::begin(kProfileA), std::end(kProfileA));
    for (TzDictionaryEntry& row : rows)
        row.index += offset;
    return rows;
}

std::vector<int> CopiedMoved(int offset)
{
    std::vector<int> ids(std::begin(kProfileCopiedA), std::end(kProfileCopiedA));
    for (int& id : ids)
        id += offset;
    return ids;
}

} // namespace

std::span<const TzDictionaryEntry> Profile(int axis)
{
    static const std::vector<TzDictionaryEntry> rows[] = {ProfileMoved(0), ProfileMoved(kProfileAxisStep),
                                                           ProfileMoved(2 * kProfileAxisStep)};
    return rows[axis];
}

std::span<const int> ProfileCopied(int axis)
{
    static const std::vector<int> ids[] = {CopiedMoved(0), CopiedMoved(kProfileAxisStep),
                                           CopiedMoved(2 * kProfileAxisStep)};
    return ids[axis];
}

std::span<const TzDictionaryEntry> ModularDevice()
{
    return kModularDevice;
}

} // namespace ostrel_pdo
