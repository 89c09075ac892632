/*
 * Describes a Brenn drive's digital outputs as constant tables for the shared pin choice page, and
 * adds a copy that takes either a Pramo drive or another Brenn output page. Unlike the inputs, the
 * function list doesn't depend on firmware.
 */
#include "drives/io/BrennDigOut.h"

#include "drives/io/PramoDigOut.h"
#include "drives/io/SerialIOTables.h"
#include "drives/models/PramoDrive.h"

namespace {

using namespace serial_io;

// The output functions by index; the value is the function's position in the joined
// allocation strings plus 1.
constexpr Function kFunctions[] = {
    {0, "Unassigned"},
    {4, "Within Position Window"},
    {3, "Up to Speed"},
    {2, "Brake"},
    {1, "Within Speed Window"},
    {8, "Current Limited"},
    {7, "Velocity Limited"},
    {6, "Within Near Window"},
    {5, "Warning"},
    {12, "Absolute Position Valid"},
    {11, "Ready"},
    {10, "In Homing", true},
    {16, "In Motion"},
    {15, "In Dwell"},
    {14, "Axis Homed"},
    {13, "Index Select 0 Output"},
    {20, "Index Select 1 Output"},
    {19, "Index Select 2 Output"},
    {18, "Index Select 3 Output"},
    {17, "Index Select 4 Output"},
    {24, "Index Select 5 Output"},
    {23, "End of Sequence"},
};

// Within Position Window, Up to Speed and Brake, by option index.
constexpr Factory kFactory[] = {{.pin = 1, .value = 1}, {.pin = 2, .value = 2}, {.pin = 3, .value = 3}};

// A function's number gives its place in the joined strings: Within Position Window is 4, so it is
// the fourth character of the first string. Factory values are list indices instead, so value 3 on
// pin 3 means Brake, whose number is 2.
constexpr Page kPage = {.classId = BrennDigOut::kClassId,
                        .version = 75525,
                        .name = "Digital Outputs",
                        .pinWord = "Output",
                        .allocations = kBrakeOutputAllocations,
                        .functions = kFunctions,
                        .factory = kFactory,
                        .stateSize = 4,
                        .stateBits = kBrakeOutputStateBits,
                        .clearFactoryDefaults = true,
                        .delays = &kBrakeOutputDelays};

} // namespace

// m_manager is not yet constructed when the base receives it, so the base constructor may only
// keep the reference.
BrennDigOut::BrennDigOut() : TzPinChoicePage(kPage, m_manager)
{
}

void BrennDigOut::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == PramoDrive::kClassId) {
        auto* pramo = dynamic_cast<PramoDrive*>(source);
        PramoDigOut* from = pramo ? pramo->GetDigOut() : nullptr;
        if (!from)
            return;
        // Both pages have six strings, so none is left over to clear afterwards.
        TakeAllocations(*from);
    } else if (source->GetClass() == kClassId) {
        TzObject::Copy(source, false);
    }
}
