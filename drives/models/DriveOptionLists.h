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

} // namespace drive_lists
