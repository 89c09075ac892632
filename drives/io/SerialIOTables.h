#pragma once
// What the digital pages of the serial drive families share: the input allocation strings
// of Brenn (nine) and Pramo (the first eight), parameters 10 to 18, with Drive Enable on
// input 1, Integrator Inhibit on input 4, Fault Reset on input 5 and the current limits on
// inputs 6 and 7 from the factory; the first sixteen input functions of the Solt and Pramo
// check lists; the output allocation strings of Brenn and Pramo (parameters 22 to 27, Brake
// on output 3, Up to Speed on output 2 and Within Position Window on output 1), their
// states' bits of the status word read as 4 bytes, and their brake delays in ms (parameters
// 508 and 506, 0 to 10000).

#include "drives/io/TzSerialIOPage.h"
#include "drives/models/DriveOptionLists.h"

#include <array>

namespace serial_io {

inline constexpr Allocation kInputAllocations[] = {
    {.id = 10, .name = "AllocInputSignal01", .value = "4BB1", .pattern = "0BBB"},
    {.id = 11, .name = "AllocInputSignal02", .value = "0765", .pattern = "0000"},
    {.id = 12, .name = "AllocInputSignal03", .value = "0000", .pattern = "0000"},
    {.id = 13, .name = "AllocInputSignal04", .value = "0000", .pattern = "0000"},
    {.id = 14, .name = "AllocInputSignal05", .value = "0000", .pattern = "0000"},
    {.id = 15, .name = "AllocInputSignal06", .value = "0000", .pattern = "0000"},
    {.id = 16, .name = "AllocInputSignal07", .value = "0000", .pattern = "0000"},
    {.id = 17, .name = "AllocInputSignal08", .value = "0000", .pattern = "0000"},
    {.id = 18, .name = "AllocInputSignal09", .value = "0000", .pattern = "0000"},
};
inline constexpr int kTenPinBits[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The input functions by code (2 to the power of their position in the joined strings).
inline constexpr std::array<Function, 16> kInputFunctionsHead{{
    {0, "Unassigned"},
    {8192, "Alternate Gain Select"},
    {64, "Current Limit - Negative"},
    {32, "Current Limit - Positive"},
    {8, "Drive Enable"},
    {128, "Fault Reset"},
    {1, "Integrator Inhibit"},
    {16, "Operation Mode Override"},
    {2, "Overtravel - Negative"},
    {4, "Overtravel - Positive"},
    {16384, "Pause Follower"},
    {524288, "Position Strobe"},
    {2048, "Preset Direction"},
    {1024, "Preset Select 1"},
    {512, "Preset Select 2"},
    {256, "Preset Select 3"},
}};

inline constexpr Allocation kBrakeOutputAllocations[] = {
    {.id = 22, .name = "m_AllocOutputSignal01", .value = "0321", .pattern = "0000"},
    {.id = 23, .name = "m_AllocOutputSignal02", .value = "0000", .pattern = "0000"},
    {.id = 24, .name = "m_AllocOutputSignal03", .value = "0000", .pattern = "0000"},
    {.id = 25, .name = "m_AllocOutputSignal04", .value = "0000", .pattern = "0000"},
    {.id = 26, .name = "m_AllocOutputSignal05", .value = "0000", .pattern = "0000"},
    {.id = 27, .name = "m_AllocOutputSignal06", .value = "0000", .pattern = "0000"},
};
inline constexpr int kBrakeOutputStateBits[] = {11, 12, 13, 15, 16, 17};
inline constexpr Delays kBrakeOutputDelays = {
    .activeId = 508, .inactiveId = 506, .scale = 1, .max = 10000, .activeValue = 500};

} // namespace serial_io
