/*
 * Supplies the constant tables that turn the generic bit-field input page into a Pramo one; the
 * constructor hands them to the base class together with the update manager.
 */
#include "drives/io/PramoDigIn.h"

#include "drives/io/SerialIOTables.h"

namespace {

using namespace serial_io;

// Code of position 31, the last character of eight joined strings of four. 2147483648 does not fit
// a signed 32-bit code, so the cast keeps the bit pattern as a negative number.
constexpr std::int32_t kTopBit = static_cast<std::int32_t>(0x80000000u);

// The check list of an input, by function code.
constexpr auto kFunctions = drive_lists::Join(kInputFunctionsHead, std::array<Function, 13>{{
    {8388608, "Reset Multiturn Data"},
    {32768, "Zero Speed Clamp Enable"},
    {4096, "Position Clear"},
    {262144, "Motor Moving Enable"},
    {131072, "Analog Speed Command Enable"},
    {65536, "2nd Electronic Gear Bank Selection"},
    {134217728, "Home Sensor"},
    {67108864, "Start Homing"},
    {33554432, "Stop Indexing"},
    {16777216, "Pause Indexing"},
    {kTopBit, "Indexing Select 0 Input"},
    {1073741824, "Indexing Select 1 Input"},
    {536870912, "Indexing Select 2 Input"},
}});

// Drive Enable, Integrator Inhibit, Fault Reset and the current limits, as the allocation
// strings already say.
constexpr Factory kFactory[] = {
    {.pin = 1, .value = 8}, {.pin = 4, .value = 1}, {.pin = 5, .value = 128}, {.pin = 6, .value = 64},
    {.pin = 7, .value = 32},
};

// The factory rows must agree with the allocation strings: "4BB1" has 1 as its fourth character,
// position 3, and 2 to the power of 3 is the value 8 on pin 1.
constexpr Page kPage = {.classId = PramoDigIn::kClassId,
                        .version = 256,
                        .name = "Digital Inputs",
                        .pinWord = "Input",
                        .allocations = std::span(kInputAllocations).first(8),
                        .functions = kFunctions,
                        .factory = kFactory,
                        .stateSize = 2,
                        .stateBits = kTenPinBits};

} // namespace

PramoDigIn::PramoDigIn() : TzBitFieldInputPage(kPage, m_manager)
{
}
