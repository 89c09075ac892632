/*
 * Describes a drive axis's velocity regulator as constant tables and hands them to the shared
 * builder in one record. kRegulator defines the attributes by number, kProperties and kStatus pair
 * labels with those numbers for the settable and the read-only rows, and kServices lists the
 * service numbers. Changing the page means changing these tables, which must agree with one
 * another.
 */
#include "drives/tuning/TzVRegGalt.h"

#include "drives/tuning/GaltRegulatorTables.h"

namespace {
using namespace galt_reg;

constexpr Option kAutotuningStates[] = {{0, "Idle"}, {1, "Running"}, {2, "Complete"}, {3, "Failed"}};
// The 4 repeats the length of the array above, so both change together when a state is added.
constexpr OptionList kAutotuningStateList{Options::Long, 4, kAutotuningStates};

// AtLeastZero on the upper limit and AtMostZero on the lower one keep 0 between them, as with the
// defaults 30 and -30. The trailing 4 marks the autotuning rows, which start with object version
// 4.
constexpr Def kRegulator[] = {
    AtLeastZero(Float(128, "P", "1/sec", "200")),
    AtLeastZero(Float(129, "I", "1/sec", "0")),
    AtLeastZero(Float(130, "FF", nullptr, "1")),
    Ranged(Float(131, "Bandwidth", "hertz", "0"), 0, 2000),
    AtLeastZero(Float(132, "Upper Limit", "amps", "30")),
    AtMostZero(Float(133, "Lower Limit", "amps", "-30")),
    OptionRow(161, "Tuning Direction", kDirectionList),
    Ranged(Float(162, "Period", "seconds", "0"), 0, DBL_MAX),
    Float(163, "Step Size", "counts/sec", "0"),
    Float(136, "Velocity Error Limit", "counts/sec", "80000", 2),
    Float(137, "Velocity Error Time", "msec", "1000", 2),
    Float(138, "User Velocity Fault", "counts/sec", "0", 2),
    Switch(139, "User Velocity Fault Enable", "Disabled", "Enabled", 2),
    OptionRow(192, "Autotuning Direction", kDirectionList, 4),
    AtLeastZero(Whole(193, "Maximum Distance", "counts", "1000000", 4)),
    Ranged(Float(194, "Maximum Velocity", "%", "33", 4), 0, 100),
    Ranged(Float(195, "Step Current", "%", "10", 4), 0, 100),

    ReadOnlyRow(Float(144, "Command Velocity", "Counts/sec", "0")),
    ReadOnlyRow(Float(145, "Command Acceleration", "Counts/sec^2", "0")),
    ReadOnlyRow(Float(146, "Feedback Velocity", "Counts/sec", "0")),
    ReadOnlyRow(Float(147, "Error", "Counts/sec", "0")),
    ReadOnlyRow(Float(148, "Error Sum", "Counts/sec", "0")),
    ReadOnlyRow(Float(149, "Output", "amps", "0")),
    ReadOnlyRow(OptionRow(160, "Tuning State", kTuningStateList)),
    ReadOnlyRow(OptionRow(200, "Autotuning State", kAutotuningStateList, 4)),
    ReadOnlyRow(Float(202, "Total Inertia", "kg*cm*cm", "0", 4)),
    ReadOnlyRow(Float(203, "Total Motion Mass", "kg", "0", 4)),
};
// These are the definitions above without ReadOnlyRow; a number used here has to exist there.
constexpr Row kProperties[] = {{"P", 128},
                               {"I", 129},
                               {"FF", 130},
                               {"Bandwidth", 131},
                               {"Upper Limit", 132},
                               {"Lower Limit", 133},
                               {"Tuning Direction", 161},
                               {"Period", 162},
                               {"Step Size", 163},
                               {"Velocity Error Limit", 136},
                               {"Velocity Error Time", 137},
                               {"User Velocity Fault", 138},
                               {"User Velocity Fault Enable", 139},
                               {"Autotuning Direction", 192},
                               {"Maximum Distance", 193},
                               {"Maximum Velocity", 194},
                               {"Step Current", 195}};
// The ReadOnlyRow definitions, in the same order.
constexpr Row kStatus[] = {{"Command Velocity", 144}, {"Command Acceleration", 145}, {"Feedback Velocity", 146},
                           {"Error", 147},            {"Error Sum", 148},            {"Output", 149},
                           {"Tuning State", 160},     {"Autotuning State", 200},     {"Total Inertia", 202},
                           {"Total Motion Mass", 203}};
// Service numbers are separate from attribute numbers: service 128 starts the tuning while
// attribute 128 is P, and service 144 starts autotuning while attribute 144 is Command Velocity.
constexpr Service kServices[] = {{128}, {129}, {144}, {145}, {146}, {147}};
// Refers to the attribute by name, so the text has to equal the one in its definition. Period's
// range starts at 0, and this entry leaves 0 itself outside it.
constexpr const char* kExclusiveMin[] = {"Period"};
constexpr Record kRecord{"VReg", kRegulator, kProperties, kStatus, kServices, kExclusiveMin};
} // namespace

// The record has static storage, so a reference to it stays valid after Build returns.
void TzVRegGalt::Init()
{
    TzDrivePage::Init();
    Build(kRecord);
}
