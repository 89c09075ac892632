/*
 * Describes the position regulator page almost wholly by constant tables: one list of definitions,
 * then the lists that sort them into properties, status values and services. Init passes them to
 * Build as a single record, and the only other logic picks a limit service. The lists refer to the
 * definitions by name and number, so a change to either in kRegulator must be repeated in
 * kProperties or kStatus.
 */
#include "drives/tuning/TzPRegGalt.h"

#include "drives/tuning/GaltRegulatorTables.h"

namespace {
using namespace galt_reg;

// Fills the option list at compile time, with each value equal to its index: 0 is "Unassigned" and
// 16 is "Input 16". The texts and the count of 17 must agree; with too few texts the loop would
// read past the array, which a constant expression does not allow.
constexpr std::array<Option, 17> HardLimitInputs()
{
    constexpr const char* kTexts[] = {"Unassigned", "Input 1",  "Input 2",  "Input 3",  "Input 4",  "Input 5",
                                      "Input 6",    "Input 7",  "Input 8",  "Input 9",  "Input 10", "Input 11",
                                      "Input 12",   "Input 13", "Input 14", "Input 15", "Input 16"};
    std::array<Option, 17> options{};
    for (int value = 0; value < 17; ++value)
        options[static_cast<std::size_t>(value)] = {value, kTexts[value]};
    return options;
}
constexpr std::array<Option, 17> kHardLimitInputs = HardLimitInputs();
constexpr OptionList kHardLimitList = List(Options::Long, 4, kHardLimitInputs);
// Texts for the number held by attribute 176: a 2 from the drive reads "Running".
constexpr Option kStates[] = {{0, "Disabled"}, {1, "Enabling"}, {2, "Running"},
                              {3, "Stopping"}, {4, "Stopped"},  {5, "Resetting"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};

// All the limit flags are single bits of the one 4-byte attribute 177, and a negative limit's bit
// lies 16 above its positive partner's. A value of 0x00010001 has bits 0 and 16 set, so both soft
// limits are reported as reached.
constexpr Def LimitFlag(const char* name, int bit)
{
    return {.id = 177, .name = name, .kind = Kind::Bool, .size = 4, .bit = bit, .flags = ReadOnly, .firstVersion = 3};
}

// A name alone does not identify a definition here: "Positive Soft Limit" is both the position in
// counts (184) and a flag (177, bit 0). Neither does a number, as 177 appears six times. Name and
// number together are unique, and new rows must keep them so. The gains and zones are held at zero
// or above, while the step size and the soft limits carry no such bound, so negative counts remain
// possible.
constexpr Def kRegulator[] = {
    AtLeastZero(Float(128, "Kp", "1/sec", "20")),
    AtLeastZero(Float(129, "Kpz", "1/sec", "0")),
    AtLeastZero(Whole(130, "Kpz Zone", "Counts", "0")),
    AtLeastZero(Float(131, "Ki", "1/sec", "0")),
    AtLeastZero(Whole(132, "Ki Zone", "Counts", "0")),
    AtLeastZero(Float(133, "Kff", nullptr, "1")),
    OptionRow(161, "Tuning Direction", kDirectionList),
    Ranged(Float(162, "Period", "seconds", "0"), 0, DBL_MAX),
    Whole(163, "Step Size", "counts", "0"),
    Float(180, "Deceleration Rate", "Counts/sec^2", "0", 3),
    Whole(179, "Max Decel Distance", "counts", "0", 3),
    Switch(188, "Soft Limits Enable", "False", "True", 5),
    Switch(190, "Motor Limits Enable", "False", "True", 5),
    Switch(189, "Hard Limits Enable", "False", "True", 5),
    Whole(184, "Positive Soft Limit", "counts", "0", 3),
    Whole(185, "Negative Soft Limit", "counts", "0", 3),
    OptionRow(186, "Positive Hard Limit", kHardLimitList, 3),
    OptionRow(187, "Negative Hard Limit", kHardLimitList, 3),
    Whole(136, "Following Error Limit", "counts", "8000", 4),
    Float(137, "Following Error Time", "msec", "100", 4),

    ReadOnlyRow(Whole(144, "Command Position", "Counts", "0")),
    ReadOnlyRow(Float(145, "Command Velocity", "Counts/sec", "0")),
    ReadOnlyRow(Float(146, "Command Acceleration", "Counts/sec^2", "0")),
    ReadOnlyRow(Whole(147, "Feedback Position", "Counts", "0")),
    ReadOnlyRow(Whole(148, "Error", "Counts", "0")),
    ReadOnlyRow(Whole(149, "Error Sum", "Counts", "0")),
    ReadOnlyRow(Float(150, "Output", "Counts/sec", "0")),
    ReadOnlyRow(OptionRow(160, "Tuning State", kTuningStateList)),
    ReadOnlyRow(Whole(152, "Command Offset", "Counts", "0")),
    ReadOnlyRow(Whole(151, "Feedback Offset", "Counts", "0")),
    ReadOnlyRow(OptionRow(176, "State", kStateList, 3)),
    LimitFlag("Positive Soft Limit", 0),
    LimitFlag("Negative Soft Limit", 16),
    LimitFlag("Positive Motor Limit", 8),
    LimitFlag("Negative Motor Limit", 24),
    LimitFlag("Positive Hard Limit", 4),
    LimitFlag("Negative Hard Limit", 20),
};
// Lists every definition that is not read-only, in the order of kRegulator. For the four soft and
// hard limits the number selects the setting and not the flag of the same name.
constexpr Row kProperties[] = {{"Kp", 128},
                               {"Kpz", 129},
                               {"Kpz Zone", 130},
                               {"Ki", 131},
                               {"Ki Zone", 132},
                               {"Kff", 133},
                               {"Tuning Direction", 161},
                               {"Period", 162},
                               {"Step Size", 163},
                               {"Deceleration Rate", 180},
                               {"Max Decel Distance", 179},
                               {"Soft Limits Enable", 188},
                               {"Motor Limits Enable", 190},
                               {"Hard Limits Enable", 189},
                               {"Positive Soft Limit", 184},
                               {"Negative Soft Limit", 185},
                               {"Positive Hard Limit", 186},
                               {"Negative Hard Limit", 187},
                               {"Following Error Limit", 136},
                               {"Following Error Time", 137}};
// Every row here is read-only in kRegulator. The six flags share the number 177, so the name is
// what separates them.
constexpr Row kStatus[] = {{"Command Position", 144},    {"Command Velocity", 145},    {"Command Acceleration", 146},
                           {"Feedback Position", 147},   {"Error", 148},               {"Error Sum", 149},
                           {"Output", 150},              {"Tuning State", 160},        {"Command Offset", 152},
                           {"Feedback Offset", 151},     {"State", 176},               {"Positive Soft Limit", 177},
                           {"Negative Soft Limit", 177}, {"Positive Motor Limit", 177}, {"Negative Motor Limit", 177},
                           {"Positive Hard Limit", 177}, {"Negative Hard Limit", 177}};
// The second number is the object version from which a service exists; starting and stopping the
// tuning have no such bound.
constexpr Service kServices[] = {{128}, {129}, {144, 3}, {145, 3}, {146, 3}};
// Period is ranged from 0 to DBL_MAX, and its entry here excludes the lower end: 0.001 is
// accepted, 0 is not.
constexpr const char* kExclusiveMin[] = {"Period"};
constexpr Record kRecord{"PReg", kRegulator, kProperties, kStatus, kServices, kExclusiveMin};
} // namespace

void TzPRegGalt::Init()
{
    TzDrivePage::Init();
    Build(kRecord);
}

TzCommand* TzPRegGalt::GetLimitCommand(int service) const
{
    // Limits the lookup to the three limit services, so 128, though a service of this page, gives
    // null here.
    return service >= 144 && service <= 146 ? GetService(service) : nullptr;
}
