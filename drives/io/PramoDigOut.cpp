#include "drives/io/PramoDigOut.h"

#include "drives/io/SerialIOTables.h"

namespace {

using namespace serial_io;

// The output functions by index; the value is the function's position in the joined
// allocation strings plus 1.
constexpr Function kFunctions[] = {
    {0, "Unassigned"},          {12, "Absolute Position Valid"}, {2, "Brake"},
    {8, "Current Limited"},     {11, "Ready"},                   {3, "Up to Speed"},
    {7, "Velocity Limited"},    {5, "Warning"},                  {6, "Within Near Window"},
    {4, "Within Position Window"}, {1, "Within Speed Window"},   {16, "In Motion"},
    {15, "In Dwell"},           {14, "Axis Homed"},              {13, "Index Select 0 Out"},
    {20, "Index Select 1 Out"}, {19, "Index Select 2 Out"},
};

// Within Position Window, Up to Speed and Brake, by option index.
constexpr Factory kFactory[] = {{.pin = 1, .value = 9}, {.pin = 2, .value = 5}, {.pin = 3, .value = 2}};

constexpr Page kPage = {.classId = PramoDigOut::kClassId,
                        .version = 256,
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

PramoDigOut::PramoDigOut() : TzPinChoicePage(kPage, m_manager)
{
}
