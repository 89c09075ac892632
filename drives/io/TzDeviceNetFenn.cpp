/*
 * Defines the DeviceNet option page of a Fenn drive as one table of parameters plus two lists of
 * names that split it into settings and status. Init hands the table and both lists to the page
 * base, which builds the attributes. AttachDevice runs after that, because it looks up two of
 * those attributes by name and adjusts them to the firmware of the connected drive.
 */
#include "drives/io/TzDeviceNetFenn.h"

#include "framework/model/TzDevice.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzStringAttribute.h"

namespace {

using namespace drive_param;

// The firstVersion of all rows in the table. It lies below kResetDriveVersion, so drives from
// 0x10A00 to 0x10D05 have the page but do not execute "Reset Drive".
constexpr std::uint32_t kFirst = 0x10A00;
// Bit 24 of the logic command. The option list and AttachDevice share this constant so that the
// relabelling finds the option it is meant for.
constexpr int kResetDriveBit = 0x1000000;

constexpr Option kRates[] = {{0, "125 kps"}, {1, "250 kps"}, {2, "500 kps"}, {3, "AutoBaud"}};
constexpr OptionList kRateList{Options::Long, 1, kRates};
constexpr Option kReceive[] = {{0, "No Data Consumed"},     {1, "Assembly Instance 1"}, {2, "Assembly Instance 2"},
                               {3, "Assembly Instance 3"},  {4, "Assembly Instance 4"}, {5, "Assembly Instance 5"},
                               {6, "Assembly Instance 6"},  {7, "Assembly Instance 7"}, {8, "Assembly Instance 8"},
                               {9, "Assembly Instance 9"}};
constexpr OptionList kReceiveList{Options::Long, 1, kReceive};
// The stored value is the instance number minus 10: value 3 selects instance 13.
constexpr Option kPoll[] = {{0, "Assembly Instance 10"}, {1, "Assembly Instance 11"}, {2, "Assembly Instance 12"},
                            {3, "Assembly Instance 13"}, {4, "Assembly Instance 14"}, {5, "Assembly Instance 15"},
                            {6, "Assembly Instance 16"}, {7, "Assembly Instance 17"}, {8, "Assembly Instance 18"}};
constexpr OptionList kPollList{Options::Long, 1, kPoll};
// Not the numbering of the poll list: value 1 is instance 13 here but instance 11 there, so the
// two lists cannot replace each other.
constexpr Option kCyclic[] = {{0, "Assembly Instance 10"}, {1, "Assembly Instance 13"}, {2, "Assembly Instance 15"}};
constexpr OptionList kCyclicList{Options::Long, 1, kCyclic};
constexpr Option kActions[] = {{0, "Fault / Zero Data"},
                               {1, "Fault / Hold Last Data"},
                               {2, "Zero Data"},
                               {3, "Hold Last Data"},
                               {4, "Fault Configuration"}};
constexpr OptionList kActionList{Options::Long, 1, kActions};
// Sorted by text, not by bit. Apart from 0, the codes are single bits of the logic command and
// have to agree with the bit numbers of the Input rows below: "Fault Reset" is 0x40000000 here and
// bit 30 there. Some texts differ for the same bit, as "Stop Indexing" (0x4) and "Abort Index"
// (bit 2). "Reset Drive" has no Input row.
constexpr Option kLogicBits[] = {{0, "Unassigned"},
                                 {0x4000000, "Define Home"},
                                 {0x10000, "Define Position"},
                                 {0x1, "Disable Serial Communications"},
                                 {static_cast<std::int32_t>(0x80000000u), "Drive Enable"},
                                 {0x40000000, "Fault Reset"},
                                 {0x40000, "Follower Enable"},
                                 {0x20000, "Integrator Inhibit"},
                                 {0x200000, "Operation Mode Override"},
                                 {0x8, "Pause Homing"},
                                 {0x2, "Pause Index"},
                                 {0x400000, "Position Strobe"},
                                 {0x100, "Preset Select 0"},
                                 {0x200, "Preset Select 1"},
                                 {0x400, "Preset Select 2"},
                                 {0x800, "Preset Select 3"},
                                 {0x1000, "Preset Select 4"},
                                 {0x2000, "Preset Select 5"},
                                 {0x10000000, "Remove Command Offset"},
                                 {kResetDriveBit, "Reset Drive"},
                                 {0x20000000, "Start Homing"},
                                 {0x2000000, "Start Indexing"},
                                 {0x10, "Stop Homing"},
                                 {0x4, "Stop Indexing"}};
constexpr OptionList kLogicList{Options::Long, 4, kLogicBits};
// Bits of the drive's status, used for the change-of-state mask. The same code means something
// else in the logic command: 0x1 is "At Home" here and "Disable Serial Communications" there, so a
// mask must be given the right list.
constexpr Option kStatusBits[] = {{0, "Unassigned"},
                                  {0x1, "At Home"},
                                  {0x1000, "At Index 0 Position"},
                                  {0x2000, "At Index 1 Position"},
                                  {0x20, "Axis Homed"},
                                  {0x40000000, "Brake"},
                                  {0x1000000, "DC Bus Charged"},
                                  {0x800000, "Drive Enabled"},
                                  {0x2, "End of Sequence"},
                                  {0x8, "In Dwell"},
                                  {0x4, "In Motion"},
                                  {0x10000, "In Position"},
                                  {0x200000, "Negative Current Limit"},
                                  {0x200, "Negative Hardware Overtravel"},
                                  {0x800, "Negative Software Overtravel"},
                                  {0x4000, "Position Compare 1/Write Data Error"},
                                  {0x8000, "Position Compare 2/Write Data Busy"},
                                  {0x100000, "Positive Current Limit"},
                                  {0x100, "Positive Hardware Overtravel"},
                                  {0x400, "Positive Software Overtravel"},
                                  {static_cast<std::int32_t>(0x80000000u), "Ready"},
                                  {0x10, "Registered"},
                                  {0x80, "Startup Commutation Done"},
                                  {0x40, "Tracking"},
                                  {0x400000, "Up to Speed"},
                                  {0x20000, "Within Position Window"},
                                  {0x80000, "Within Speed Window"},
                                  {0x40000, "Zero Speed"}};
constexpr OptionList kStatusBitList{Options::Long, 4, kStatusBits};

// Builds a row whose value picks one option of a list. The value "0" is the first entry in all the
// lists used here, for example "125 kps". The row keeps the address of the list, so the argument
// must be a constant that outlives the table, not a temporary.
constexpr Def Choice(int id, const char* name, const OptionList& options)
{
    return {.id = id, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
            .options = &options, .firstVersion = kFirst};
}
// Builds a 4-byte mask row whose options are bits that can be combined. The value "0" sets no bit,
// which the lists name "Unassigned". As in Choice, the list is held by address.
constexpr Def Mask(int id, const char* name, const OptionList& options)
{
    return {.id = id, .name = name, .kind = Kind::BitField, .size = 4, .valueKind = Value::Internal, .value = "0",
            .options = &options, .firstVersion = kFirst};
}
// Builds a read-only flag for one bit of the received logic command. All these rows share one
// parameter id and differ in name and bit alone, so a new flag needs just its bit number: "Enable
// Drive" is bit 31, the code 0x80000000.
constexpr Def Input(const char* name, int bit)
{
    return {.id = 0x56FFFF, .name = name, .kind = Kind::Bool, .size = 4, .bit = bit, .flags = ReadOnly,
            .firstVersion = kFirst};
}

// The names serve as keys: the two lists below and AttachDevice refer to rows by name, so a name
// must stay unique in the table and a renamed row must be renamed there too.
constexpr Def kDeviceNet[] = {
    {.id = 0x160FFFF, .name = "Node Address", .kind = Kind::Ulong, .size = 1, .range = Range::Shown, .min = 0,
     .max = 63, .valueKind = Value::Internal, .value = "63", .firstVersion = kFirst},
    Choice(0x161FFFF, "Data Rate", kRateList),
    Choice(0x162FFFF, "I/O Receive Select", kReceiveList),
    Choice(0x168FFFF, "Poll Transmit Select", kPollList),
    Choice(0x169FFFF, "COS/Cyclic Transmit Select", kCyclicList),
    Mask(0x57FFFF, "Logic Command Mask", kLogicList),
    {.id = 0x2AFFFF, .name = "Enable Behavior", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Hardware OR DeviceNet", .trueText = "Both", .firstVersion = kFirst},
    Mask(0x163FFFF, "Change of State Mask", kStatusBitList),
    Choice(0x164FFFF, "Idle Fault Action", kActionList),
    Choice(0x165FFFF, "Comm Fault Action", kActionList),
    Mask(0x166FFFF, "Faulted Logic Command", kLogicList),
    Input("Disable Serial", 0),
    Input("Pause Index", 1),
    Input("Abort Index", 2),
    Input("Pause Homing", 3),
    Input("Abort Homing", 4),
    Input("Preset Select 0", 8),
    Input("Preset Select 1", 9),
    Input("Preset Select 2", 10),
    Input("Preset Select 3", 11),
    Input("Preset Select 4", 12),
    Input("Preset Select 5", 13),
    Input("Define Position", 16),
    Input("Integrator Inhibit", 17),
    Input("Follower Enable", 18),
    Input("Operation Mode Override", 21),
    Input("Position Strobe", 22),
    Input("Start Index", 25),
    Input("Define Home", 26),
    Input("Remove CMD Offset", 28),
    Input("Start Homing", 29),
    Input("Fault Reset", 30),
    Input("Enable Drive", 31),
};

// The settings of the option card. Together with kStatus this covers the table with no row in both
// lists; a new row needs an entry in one of them.
constexpr const char* kProperties[] = {"Node Address",          "Data Rate",          "I/O Receive Select",
                                       "Poll Transmit Select",  "COS/Cyclic Transmit Select",
                                       "Logic Command Mask",    "Enable Behavior",    "Change of State Mask",
                                       "Idle Fault Action",     "Comm Fault Action",  "Faulted Logic Command"};
// The received logic command bits, in rising bit order from 0 to 31 with the unused ones left out.
constexpr const char* kStatus[] = {"Disable Serial",    "Pause Index",      "Abort Index",        "Pause Homing",
                                   "Abort Homing",      "Preset Select 0",  "Preset Select 1",    "Preset Select 2",
                                   "Preset Select 3",   "Preset Select 4",  "Preset Select 5",    "Define Position",
                                   "Integrator Inhibit", "Follower Enable", "Operation Mode Override",
                                   "Position Strobe",   "Start Index",      "Define Home",        "Remove CMD Offset",
                                   "Start Homing",      "Fault Reset",      "Enable Drive"};

} // namespace

// The base Init comes first, then the page gets its fixed name and its attributes. It has to run
// before AttachDevice, which expects both logic command masks to exist.
void TzDeviceNetFenn::Init()
{
    TzDrivePage::Init();
    GetName()->SetValue("DeviceNet", TzValueOrigin::Own);
    Define(kDeviceNet, kProperties, kStatus);
}

// Attaches first and then decides from the version whether "Reset Drive" needs another label.
void TzDeviceNetFenn::AttachDevice(TzDevice* device, long instance)
{
    Attach(device, static_cast<int>(instance), 0);
    // The label stays as it is without a device, off line, or from version 0x10D06 on. A drive on
    // line with 0x10D05 gets the new text.
    if (!device || device->IsOffLine() || GetVersion() >= kResetDriveVersion)
        return;
    // Both masks use kLogicList and so contain this bit. "Change of State Mask" must stay out of
    // the loop, since 0x1000000 is "DC Bus Charged" in its list. The cast is unchecked and relies
    // on both rows being bit fields made by Mask.
    for (const char* mask : {"Logic Command Mask", "Faulted Logic Command"})
        static_cast<TzLongBitField&>(Attr(mask)).Modify(kResetDriveBit, "Not Supported (Reset Drive)");
}
