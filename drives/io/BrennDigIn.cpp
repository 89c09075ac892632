/*
 * Describes a Brenn drive's digital inputs as constant tables and passes them to the shared pin
 * choice page, which does the general work. The code here adds only what is particular to this
 * drive: the function list is cut to suit the firmware before the page attaches or copies, and a
 * copy accepts two kinds of source.
 */
#include "drives/io/BrennDigIn.h"

#include "drives/io/PramoDigIn.h"
#include "drives/io/SerialIOTables.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"

namespace {

using namespace serial_io;

// The input functions by index; the value is the function's position in the joined
// allocation strings plus 1.
constexpr Function kFunctions[] = {
    {0, "Unassigned"},
    {14, "Alternate Gain Select"},
    {7, "Current Limit - Negative"},
    {6, "Current Limit - Positive"},
    {4, "Drive Enable"},
    {8, "Fault Reset"},
    {1, "Integrator Inhibit"},
    {5, "Operation Mode Override"},
    {2, "Overtravel - Negative"},
    {3, "Overtravel - Positive"},
    {15, "Pause Follower"},
    {20, "Position Strobe"},
    {12, "Velocity Direction"},
    {11, "Preset Select 1"},
    {10, "Preset Select 2"},
    {9, "Preset Select 3"},
    {24, "Reset Multiturn Data"},
    {16, "Zero Speed Clamp Enable"},
    {13, "Position Clear"},
    {19, "Moving Enable"},
    {18, "Analog Speed Command Enable"},
    {17, "2nd Electronic Gear Bank Selection"},
    {28, "Home Sensor"},
    {27, "Start Homing"},
    {26, "Stop Indexing"},
    {25, "Pause Indexing"},
    {32, "Index Select 0 Input"},
    {31, "Index Select 1 Input"},
    {30, "Index Select 2 Input"},
    {29, "Index Select 3 Input"},
    {36, "Index Select 4 Input"},
    {35, "Index Select 5 Input"},
    {34, "Stop Homing"},
    {33, "Start Indexing"},
    {23, "Gain Bank Select"},
    {22, "Current Limit - Analog"},
    {21, "Absolute Position Transfer Mode"},
};

// Drive Enable, Integrator Inhibit, Fault Reset and the current limits, by option index.
constexpr Factory kFactory[] = {
    {.pin = 1, .value = 4}, {.pin = 4, .value = 6}, {.pin = 5, .value = 5}, {.pin = 6, .value = 2},
    {.pin = 7, .value = 3},
};

// The factory values are indices into kFunctions, not the numbers stored there: pin 4 has value 6,
// which is Integrator Inhibit, whose own number is 1. Reordering kFunctions would change the
// factory assignment.
constexpr Page kPage = {.classId = BrennDigIn::kClassId,
                        .version = 75525,
                        .name = "Digital Inputs",
                        .pinWord = "Input",
                        .allocations = kInputAllocations,
                        .functions = kFunctions,
                        .factory = kFactory,
                        .stateSize = 2,
                        .stateBits = kTenPinBits,
                        .clearFactoryDefaults = true};

} // namespace

// The base constructor runs before m_manager is constructed, so it may keep a reference to the
// manager but must not use it yet.
BrennDigIn::BrennDigIn() : TzPinChoicePage(kPage, m_manager)
{
}

void BrennDigIn::ApplyFirmwareGate()
{
    auto* drive = dynamic_cast<BrennDrive*>(GetParent());
    if (!drive)
        return;
    // "Absolute Position Transfer Mode" is the last function of the list.
    const std::size_t all = std::size(kFunctions);
    // Firmware 70655 keeps 36 of the 37 entries and 70656 keeps them all. Cutting by count works
    // only while the gated function stays last.
    KeepFunctions(drive->FirmwareVersion() < kTransferModeFrom ? all - 1 : all);
}

void BrennDigIn::AttachToDevice(TzDevice* device, int instance)
{
    ApplyFirmwareGate();
    TzPinChoicePage::AttachToDevice(device, instance);
}

void BrennDigIn::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    // The gate looks at this page's own parent, not at the source, so the function list suits the
    // receiving drive.
    ApplyFirmwareGate();
    // Here the source is the Pramo drive itself and its page is fetched from it; in the Brenn case
    // below the source is already the input page.
    if (source->GetClass() == PramoDrive::kClassId) {
        auto* pramo = dynamic_cast<PramoDrive*>(source);
        PramoDigIn* from = pramo ? pramo->GetDigIn() : nullptr;
        if (!from)
            return;
        TakeAllocations(*from);
        // The ninth string holds functions 33 to 36, four to a string, which a Pramo page's eight
        // strings can't supply. Clearing it keeps old assignments from surviving the copy.
        GetAllocation(GetAllocationCount() - 1).SetAsString("0000", TzValueOrigin::Own);
    } else if (source->GetClass() == kClassId) {
        TzObject::Copy(source, false);
    }
}
