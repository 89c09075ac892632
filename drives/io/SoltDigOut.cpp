/*
 * Describes the Solt outputs as constant tables and passes them, with the update manager, to the
 * pin-choice page that does the work.
 */
#include "drives/io/SoltDigOut.h"

namespace {

using namespace serial_io;

// Twelve characters in all, matching function values 1 to 12: value 12 is the last character of
// "Pr-0.12", value 1 the first of "Pr-0.10".
constexpr Allocation kAllocations[] = {
    {.id = 10, .name = "Pr-0.10", .value = "0000", .pattern = "0000"},
    {.id = 11, .name = "Pr-0.11", .value = "0000", .pattern = "0000"},
    {.id = 12, .name = "Pr-0.12", .value = "0000", .pattern = "0000"},
};

// The output functions by index; the value is the function's position in the joined
// allocation strings plus 1.
constexpr Function kFunctions[] = {
    {0, "Unassigned"},  {12, "Absolute Position Valid"}, {2, "Brake"},        {8, "Current Limited"},
    {11, "Ready"},      {3, "Up to Speed"},              {7, "Velocity Limited"}, {5, "Warning"},
    {6, "Within Near Window"}, {4, "Within Position Window"}, {1, "Within Speed Window"},
};

// By output: output 1 is bit 8 of the 2-byte state, output 3 is bit 10.
constexpr int kStateBits[] = {8, 9, 10};
// Drive units of 10 ms, 0 to 1000.
constexpr Delays kDelays = {.activeId = 507, .inactiveId = 505, .scale = 0.1, .max = 1000, .activeValue = 50};

// No factory rows, because the allocation strings are all zeros and assign no output. The delay of
// 50 drive units is 500 ms.
constexpr Page kPage = {.classId = SoltDigOut::kClassId,
                        .version = 77,
                        .name = "Digital Outputs",
                        .pinWord = "Output",
                        .allocations = kAllocations,
                        .functions = kFunctions,
                        .factory = {},
                        .stateSize = 2,
                        .stateBits = kStateBits,
                        .delays = &kDelays};

} // namespace

SoltDigOut::SoltDigOut() : TzPinChoicePage(kPage, m_manager)
{
}
