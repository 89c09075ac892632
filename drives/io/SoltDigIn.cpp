/*
 * Describes the Solt inputs as constant tables and passes them, with the update manager, to the
 * bit-field input page that does the work.
 */
#include "drives/io/SoltDigIn.h"

#include "drives/io/SerialIOTables.h"

namespace {

using namespace serial_io;

// Five strings of four characters give positions 0 to 19, and the highest function code in the
// list, 524288, is 2 to the power of 19.
constexpr Allocation kAllocations[] = {
    {.id = 5, .name = "Pr-0.05", .value = "0881", .pattern = "0888"},
    {.id = 6, .name = "Pr-0.06", .value = "0000", .pattern = "0000"},
    {.id = 7, .name = "Pr-0.07", .value = "0000", .pattern = "0000"},
    {.id = 8, .name = "Pr-0.08", .value = "0000", .pattern = "0000"},
    {.id = 9, .name = "Pr-0.09", .value = "0000", .pattern = "0000"},
};

// The check list of an input, by function code.
constexpr auto kFunctions = drive_lists::Join(kInputFunctionsHead, std::array<Function, 2>{{
    {4096, "Reset Multiturn Data"},
    {32768, "Zero Speed Clamp Enable"},
}});

// Drive Enable on input 1, as the allocation text already says.
constexpr Factory kFactory[] = {{.pin = 1, .value = 8}};
constexpr int kStateBits[] = {0, 1, 2, 3, 4, 5, 6};

constexpr Page kPage = {.classId = SoltDigIn::kClassId,
                        .version = 77,
                        .name = "Digital Inputs",
                        .pinWord = "Input",
                        .allocations = kAllocations,
                        .functions = kFunctions,
                        .factory = kFactory,
                        .stateSize = 2,
                        .stateBits = kStateBits};

} // namespace

// The base class is constructed before m_manager, so its constructor may take the manager's
// address but must not use the object yet.
SoltDigIn::SoltDigIn() : TzBitFieldInputPage(kPage, m_manager)
{
}
