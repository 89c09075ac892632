#pragma once
// Option lists that the serial and analog drive families share (displayed units, velocity
// limit modes, the operation mode pairs and their status keys, the operating modes, frame
// formats, disable/enable), as data for their parameter tables. A family whose list adds
// one entry at the end joins it to the shared part.

#include "drives/models/DriveParameterBuilder.h"

#include <array>
#include <cstddef>

namespace drive_lists {

using drive_param::Option;

// The entries of `a` followed by those of `b` (options, or any other table rows).
template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> Join(const std::array<T, N>& a, const std::array<T, M>& b)
{
    std::array<T, N + M> joined{};
    for (std::size_t i = 0; i < N; ++i)
        joined[i] = a[i];
    for (std::size_t i = 0; i < M; ++i)
        joined[N + i] = b[i];
    return joined;
}

inline constexpr std::array<Option, 3> kUnits{{{0, "Metric"}, {1, "English"}, {2, "User"}}};
inline constexpr std::array<Option, 4> kVelocityLimitModes{
    {{0, "Disabled"}, {1, "Manual Limit"}, {2, "Analog Input"}, {3, "Manual and Analog"}}};
inline constexpr std::array<Option, 2> kDisableEnable{{{0, "Disable"}, {1, "Enable"}}};
// One hexadecimal digit of a composite parameter.
inline constexpr std::array<Option, 16> kHexDigits{{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"},
                                                    {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}, {10, "A"}, {11, "B"},
                                                    {12, "C"}, {13, "D"}, {14, "E"}, {15, "F"}}};
inline constexpr std::array<Option, 6> kFrameFormats{{{0, "8 Data, No Parity, 1 Stop bit"},
                                                      {1, "8 Data, Even Parity, 1 Stop bit"},
                                                      {2, "8 Data, Odd Parity, 1 Stop bit"},
                                                      {3, "8 Data, No Parity, 2 Stop bit"},
                                                      {4, "8 Data, Even Parity, 2 Stop bit"},
                                                      {5, "8 Data, Odd Parity, 2 Stop bit"}}};

// The mode pairs "Main/Override" every family offers, with their stored values, in list order.
inline constexpr std::array<Option, 10> kModePairs{{{3, "Analog Current Input/None"},
                                                    {2, "Analog Velocity Input/None"},
                                                    {1, "Follower/None"},
                                                    {7, "Preset Velocity/None"},
                                                    {8, "Preset Velocity/Follower"},
                                                    {9, "Preset Velocity/Analog Velocity Input"},
                                                    {10, "Preset Velocity/Analog Current Input"},
                                                    {4, "Analog Velocity Input/Follower"},
                                                    {5, "Analog Current Input/Follower"},
                                                    {6, "Analog Current Input/Analog Velocity Input"}}};
// The same pairs as the drive's status text names them (two characters).
inline constexpr std::array<Option, 10> kModePairKeys{{{0, "Analog Current Input/None", " C"},
                                                       {0, "Analog Velocity Input/None", " S"},
                                                       {0, "Follower/None", " F"},
                                                       {0, "Preset Velocity/None", " P"},
                                                       {0, "Preset Velocity/Follower", "PF"},
                                                       {0, "Preset Velocity/Analog Velocity Input", "PS"},
                                                       {0, "Preset Velocity/Analog Current Input", "PC"},
                                                       {0, "Analog Velocity Input/Follower", "SF"},
                                                       {0, "Analog Current Input/Follower", "CF"},
                                                       {0, "Analog Current Input/Analog Velocity Input", "CS"}}};
// The single modes a pair is made of.
inline constexpr std::array<Option, 4> kOperatingModes{
    {{0, "Analog Current Input"}, {1, "Analog Velocity Input"}, {2, "Follower"}, {3, "Preset Velocity"}}};

// The indexing families (the Vexa analog line, Brenn) end each list with indexing.
inline constexpr auto kIndexingModePairs = Join(kModePairs, std::array<Option, 1>{{{12, "Indexing/None"}}});
inline constexpr auto kIndexingModePairKeys =
    Join(kModePairKeys, std::array<Option, 1>{{{0, "Indexing/None", " I"}}});
inline constexpr auto kIndexingOperatingModes = Join(kOperatingModes, std::array<Option, 1>{{{4, "Indexing"}}});

// The fault and warning codes of the Brenn and Pramo status texts ("RDY" first), in the
// pieces both lists share; each family joins its own codes between them.
inline constexpr std::array<Option, 10> kSerialFaultsFirst{{
    {0, "No Error", "RDY"},
    {0, "Motor Overtemperature Fault", "E22"},
    {0, "IPM Fault", "E11"},
    {0, "Bus Undervoltage Fault", "E41"},
    {0, "Bus Overvoltage Fault", "E40"},
    {0, "Home Search Failed", "E73"},
    {0, "Motor Overspeed Fault", "E50"},
    {0, "Excess Position Error Fault", "E51"},
    {0, "Motor Continuous Current Overload Fault", "E25"},
    {0, "Drive Overload Fault", "E27"},
}};
inline constexpr std::array<Option, 17> kSerialFaultsEncoder{{
    {0, "Encoder Data Range Fault", "E36"},
    {0, "Encoder Cable Open Fault", "E31"},
    {0, "Encoder Data Parameter Fault", "E38"},
    {0, "Drive Overtemperature Fault", "E24"},
    {0, "AC Line Loss Fault", "E42"},
    {0, "User Parameter Initialization Fault", "E63"},
    {0, "Current Feedback Offset Fault", "E13"},
    {0, "User Parameter Checksum Fault", "E61"},
    {0, "Watchdog Timeout Fault", "E53"},
    {0, "PWM Hardware Fault", "E10"},
    {0, "User Parameter Range Fault", "E62"},
    {0, "Drive Initialization Fault", "E70"},
    {0, "Shunt Overload Protection Fault", "E23"},
    {0, "Shunt Overcurrent Protection Fault", "E12"},
    {0, "Absolute Encoder Battery Fault", "E33"},
    {0, "Absolute Encoder Overspeed", "E34"},
    {0, "Absolute Encoder Multi-turn Count Fault", "E35"},
}};
inline constexpr std::array<Option, 4> kSerialFaultsMotor{{
    {0, "Drive Set Up Fault", "E71"},
    {0, "Motor Power Cable Open Fault", "E20"},
    {0, "Motor Instantaneous Current Overload Fault", "E21"},
    {0, "Motor Mismatch Fault", "E28"},
}};
inline constexpr std::array<Option, 14> kSerialFaultsLast{{
    {0, "Encoder Type Mismatch Fault", "E30"},
    {0, "Encoder Communication Fault", "E32"},
    {0, "Serial Communication Fault", "E60"},
    {0, "Position Command Frequency Fault", "E52"},
    {0, "Emergency Stop", "E54"},
    {0, "Indexing Position Range Overflow", "E64"},
    {0, "Motor Phase Over Current", "E14"},
    {0, "Warning: Absolute Encoder Battery", "W01"},
    {0, "Warning: Absolute Encoder Count Overflow", "W02"},
    {0, "Warning: Over Current Command", "W08"},
    {0, "Warning: Over Speed Command", "W10"},
    {0, "Warning: Digital IO Assignment", "W20"},
    {0, "Warning: Power Up Overspeed", "W04"},
    {0, "Warning: Over Motor Rated Power", "W40"},
}};

} // namespace drive_lists
