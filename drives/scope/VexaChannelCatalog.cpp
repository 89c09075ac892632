/*
 * Chooses and orders the signals a drive offers as scope channels, scope triggers or analog
 * outputs. Constant tables hold a row per signal and the order of each list. The constructor turns
 * the family's rows into options with scale and units; a builder then walks an order and adds the
 * options whose category bit the masks hold. A builder must run before the extra groups are added,
 * since it sets the scale factors and the order that lookups read. The vexa_catalog functions pick
 * masks by family, firmware and edition and make these calls in turn.
 */
#include "drives/scope/VexaChannelCatalog.h"

#include "drives/models/TzBootDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/units/UnitObjectSet.h"
#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzUnits.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

namespace {

using Family = VexaChannelCatalog::Family;

// Where a row's scale and units come from. Velocity and position take both from the Bindings and
// override the row's unit text, current takes its scale from there, and the last four use scales
// the catalogue owns itself.
enum class Bind {
    None,
    DriveVelocity,
    DrivePosition,
    DriveCurrent, // the drive's current scale in "%", or "Amps" in engineering mode
    // Uses own scale 0, factor 10 with one decimal: a raw 905 of "Commutation Angle" reads 90.5
    // "Degrees".
    Tenths,
    // Uses own scale 1, factor 100 with two decimals: a raw 250 of "Analog Command - Velocity"
    // reads 2.50 "Volts".
    Hundredths,
    // Uses own scale 2, factor 1 without decimals. This is still a scale object, whereas a None
    // row gives its option a null scale.
    Whole,
    Thousandths, // raw / 1000 in "Amps", three decimals
};

// Families that define a signal.
constexpr unsigned kAB = 1, kAD = 2, kA = 4, kT = 64, kAll = kAB | kAD | kA | kT;
// Each family has one bit of its own, so a row can name several families in one number; kNet is 8
// + 16 + 32 + 128 = 184. A new family needs an unused bit, or Find would mix its rows with another
// family's.
constexpr unsigned kNB = 8, kNV = 16, kND = 32, kN = 128, kNet = kNB | kNV | kND | kN;
// The linear line (one table for the three families).
constexpr unsigned kO = 2048, kQ = 4096, kX = 8192, kLin = kO | kQ | kX, kOQ = kO | kQ, kOX = kO | kX;
// The analog signals VexaT lacks (drive enabled, the BiSS data, the feedback pulses).
constexpr unsigned kNotT = kAB | kAD | kA;
// Both serial families share one table, and where they differ a code has two rows, one under each
// bit.
constexpr unsigned kBR = 256, kPR = 512, kSerial = kBR | kPR;
// Solt has a table to itself, because its codes and category bits clash with those of the other
// lines.
constexpr unsigned kSO = 1024;

// The second code-271 option: "Fault" in the catalogue itself.
constexpr int kFaultVariant = 1;

// One row of a line's signal table. A row's place in its table is also the index of its option in
// m_options, so rows may be added or moved freely but the two must keep the same length and order.
struct Signal {
    // Not unique within a table: families may give one code different meanings, and one family may
    // hold it twice under different variants.
    unsigned code;
    // The name used in every order unless scopeName or outputName replaces it for that list.
    const char* name;
    Bind scale;
    const char* units; // a fixed unit text; null for the drive's units or none
    int mask;          // 1, 2, 3 or 4 (the "PP Mode" mask); 0 always offered
    // The bit tested in the mask chosen above. Rows may share a bit, as the digital inputs and
    // outputs do, and then they appear and vanish together.
    std::uint32_t bit;
    bool analog = true;
    // The default covers the analog line alone. A row in another table that leaves it out would
    // match none of that table's families and never be offered.
    unsigned families = kAll;
    // Tells apart two rows of one code that the same line needs, such as 271 "Alarm Output" (0)
    // and 271 "Fault" (1). Lookups that pass no variant are meant to find the 0 rows.
    int variant = 0;
    const char* scopeName = nullptr;  // the name in the scope channel lists, if another
    const char* outputName = nullptr; // the name in the analog output lists, if another
    // The signal is still offered to the other families, just without units: code 48 on the
    // network line shows "Hz" on VexaND and nothing on VexaNB, VexaNV and VexaN.
    unsigned unitsFamilies = ~0u;     // the families that show `units`; the others none
    // In the trigger and fault-trace order of `triggerFamilies` the signal is chosen by this
    // mask and bit instead; -1 none.
    int triggerMask = -1;
    // Tested in place of `bit`, and read only when triggerMask is not negative.
    std::uint32_t triggerBit = 0;
    // Zero means that no family uses the override. A family outside this set keeps the normal mask
    // and bit in the trigger order too, as Travex does for code 72.
    unsigned triggerFamilies = 0;
};

// Selects m_ppModeMask, which AddPPModeOptions sets, instead of one of the three masks given to
// the constructor.
constexpr int kPP = 4;

// One bit of the first mask switches the whole digital block, "Digital I/O" with its inputs,
// outputs and "Fault". Solt is the exception: there it covers code 15 alone.
constexpr std::uint32_t kDigital = 0x00008000;

// clang-format off
constexpr Signal kSignals[] = {
    {0, "Velocity Feedback", Bind::DriveVelocity, nullptr, 1, 0x00000001},
    {1, "Velocity Command", Bind::DriveVelocity, nullptr, 1, 0x00000002},
    {2, "Velocity Error", Bind::DriveVelocity, nullptr, 1, 0x00000004},
    {3, "Current Command", Bind::DriveCurrent, "%", 1, 0x00000008},
    {4, "Follower Position", Bind::DrivePosition, nullptr, 1, 0x00000010},
    {5, "Master Position", Bind::DrivePosition, nullptr, 1, 0x00000020},
    {6, "Position Error", Bind::DrivePosition, nullptr, 1, 0x00000040},
    {7, "Position Command Count Frequency", Bind::Tenths, "killocounts/sec", 1, 0x00000080},
    {8, "Commutation Angle", Bind::Tenths, "Degrees", 1, 0x00000100},
    {9, "Mechanical Angle", Bind::Tenths, "Degrees", 1, 0x00000200},
    {10, "Shunt Power Limit Ratio", Bind::None, "%", 1, 0x00000400},
    {11, "Bus Voltage", Bind::None, "Volts", 1, 0x00000800},
    {12, "Absolute Rotations", Bind::None, "Revs", 1, 0x00001000},
    {13, "Velocity Command Offset", Bind::Tenths, "mVolts", 1, 0x00002000},
    {14, "Current Command Offset", Bind::Tenths, "mVolts", 1, 0x00004000},
    {15, "Digital I/O", Bind::None, nullptr, 1, kDigital, false},
    {16, "U Phase Current", Bind::DriveCurrent, "%", 1, 0x00010000},
    {17, "V Phase Current", Bind::DriveCurrent, "%", 1, 0x00020000},
    {18, "W Phase Current", Bind::DriveCurrent, "%", 1, 0x00040000},
    {19, "Motor Utilization", Bind::None, "%", 1, 0x00080000},
    {20, "Analog Command - Velocity", Bind::Hundredths, "Volts", 1, 0x00100000},
    {21, "Analog Command - Current", Bind::Hundredths, "Volts", 1, 0x00200000},
    {22, "Current Feedback", Bind::DriveCurrent, "%", 1, 0x00400000},
    {24, "Motor Feedback Position", Bind::DrivePosition, nullptr, 1, 0x01000000},
    {25, "Digital Input Function State", Bind::None, nullptr, 1, 0x02000000},
    {27, "Instantaneous Shunt Power", Bind::None, "Watts", 1, 0x08000000},
    {28, "Drive Utilization", Bind::None, "%", 1, 0x10000000},
    {29, "Indexing Input Function State", Bind::None, nullptr, 1, 0x20000000},
    {30, "Indexing Output Function State", Bind::None, nullptr, 1, 0x40000000},
    {34, "Absolute Single Turn", Bind::DrivePosition, nullptr, 2, 0x00000004, true, kAll, 0, nullptr, "Absolute Single Turn Data"},
    {35, "Absolute Maximum Current Command", Bind::None, "%", 2, 0x00000008},
    {36, "TouchProbe Function", Bind::None, nullptr, 2, 0x00000010},
    {37, "TouchProbe Status", Bind::None, nullptr, 2, 0x00000020},
    {38, "TouchProbe Position 1 Positive Value", Bind::None, nullptr, 2, 0x00000040},
    {39, "TouchProbe Position 1 Negative Value", Bind::None, nullptr, 2, 0x00000080},
    {40, "TouchProbe Position 2 Positive Value", Bind::None, nullptr, 2, 0x00000100},
    {41, "TouchProbe Position 2 Negative Value", Bind::None, nullptr, 2, 0x00000200},
    {44, "Current Feedback(RMS)", Bind::Whole, "%", 2, 0x00001000},
    {45, "Maximum Current Feedback(RMS)", Bind::Whole, "%", 2, 0x00002000},
    {46, "High pass filtered Current Command Output(ANF)", Bind::None, nullptr, 2, 0x00004000},
    {47, "High Pass Filtered Current Command Variance(ANF)", Bind::None, nullptr, 2, 0x00008000},
    {48, "Resonance Estimation Frequency(ANF)", Bind::None, nullptr, 2, 0x00010000},
    {59, "ABSS Data", Bind::None, nullptr, 2, 0x00040000},
    {60, "ABSA Data", Bind::None, nullptr, 2, 0x00080000},
    {61, "Hall Value", Bind::None, nullptr, 2, 0x00100000},
    {65, "Drive Enabled", Bind::None, nullptr, 3, 0x00000400, true, kNotT},
    {72, "Angle Search Current Command(Hall Sensorless)", Bind::DriveCurrent, "%", 2, 0x00020000},
    {81, "Touch Probe 1 Positive Edge Counter", Bind::None, nullptr, 3, 0x00000001},
    {82, "Touch Probe 1 Negative Edge Counter", Bind::None, nullptr, 3, 0x00000002},
    {83, "Touch Probe 2 Positive Edge Counter", Bind::None, nullptr, 3, 0x00000004},
    {84, "Touch Probe 2 Negative Edge Counter", Bind::None, nullptr, 3, 0x00000008},
    {93, "ABSS Data(Linear-BiSS)", Bind::None, nullptr, 3, 0x00000040, true, kNotT},
    {94, "ABSA Data(Linear-BiSS)", Bind::None, nullptr, 3, 0x00000080, true, kNotT},
    {95, "ABSA Data(Linear-BiSS-CC)", Bind::None, nullptr, 3, 0x00000800, true, kNotT},
    {96, "Real Time Estimated Inertia(Mass) Ratio", Bind::Hundredths, nullptr, 3, 0x00000040, true, kT},
    {97, "Motor Power Limit Ratio", Bind::None, nullptr, 3, 0x00000010},
    {98, "Drive Power Limit Ratio", Bind::None, nullptr, 3, 0x00000020},
    {100, "Load Side Feedback Pulse", Bind::None, nullptr, 3, 0x00001000, true, kNotT},
    {101, "Motor Side Feedback Pulse(Before Conversion)", Bind::None, nullptr, 3, 0x00002000, true, kNotT},
    {102, "Motor Side Feedback Pulse(After Conversion)", Bind::None, nullptr, 3, 0x00004000, true, kNotT},
    {111, "Load and Motor Side Feedback Difference", Bind::None, nullptr, 3, 0x00100000, true, kAD | kA},
    {141, "SAS Velocity Feedback Monitor", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {142, "Position Distance for Judge Moving Way", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {143, "Position Distance", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {144, "Position Distance for Off Point", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {145, "SAS Theta Reference Angle", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {146, "SAS Angle Search Count", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {147, "SAS Stable Count", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {148, "SAS Monitor Trigger", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {257, "Digital Input #1", Bind::None, nullptr, 1, kDigital, false},
    {258, "Digital Input #2", Bind::None, nullptr, 1, kDigital, false},
    {259, "Digital Input #3", Bind::None, nullptr, 1, kDigital, false},
    {260, "Digital Input #4", Bind::None, nullptr, 1, kDigital, false},
    {261, "Digital Input #5", Bind::None, nullptr, 1, kDigital, false},
    {262, "Digital Input #6", Bind::None, nullptr, 1, kDigital, false},
    {263, "Digital Input #7", Bind::None, nullptr, 1, kDigital, false},
    {264, "Digital Input #8", Bind::None, nullptr, 1, kDigital, false},
    {265, "Digital Input #9", Bind::None, nullptr, 1, kDigital, false},
    {266, "Digital Input #10", Bind::None, nullptr, 1, kDigital, false},
    {267, "Emergency Stop Input", Bind::None, nullptr, 1, kDigital, false},
    {268, "Digital Output #1", Bind::None, nullptr, 1, kDigital, false},
    {269, "Digital Output #2", Bind::None, nullptr, 1, kDigital, false},
    {270, "Digital Output #3", Bind::None, nullptr, 1, kDigital, false},
    {271, "Alarm Output", Bind::None, nullptr, 1, kDigital, false},
    {271, "Fault", Bind::None, nullptr, 1, kDigital, false, kAll, kFaultVariant},
    {272, "Digital Output #4", Bind::None, nullptr, 1, kDigital, false},
    {273, "Digital Output #5", Bind::None, nullptr, 1, kDigital, false},
    {274, "Digital Output #6", Bind::None, nullptr, 1, kDigital, false},
};
// clang-format on

// The place where VexaA and VexaN put code 72 in the trigger and channel orders.
constexpr unsigned kEarly72 = 0xFFFF;

// The order BuildOptions uses, for triggers among others. A code that the family lacks or the
// masks exclude is skipped, so one order serves four families; 96, for example, exists on VexaT
// alone. Code 15 and the codes from 257 up are absent because AddDigitalBlock appends them.
constexpr unsigned kOptionsOrder[] = {
    24, 5, 4, 6, 7, 1, 0, 2, 3, 22, kEarly72, 16, 17, 18, 35, 8, 9, 10, 27, 97, 98, 28, 65, 25, 29, 30, 12, 34, 11,
    13, 14, 19, 20, 21, 44, 45, 38, 39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 59, 60, 61, 96, 93, 94, 95, 100, 101,
    102, 111};
// Differs from the options order in two places: it has the codes 36 and 37 and leaves out 100 to
// 102.
constexpr unsigned kScopeOrder[] = {
    24, 5, 4, 6, 7, 1, 0, 2, 3, 22, kEarly72, 16, 17, 18, 35, 8, 9, 10, 27, 97, 98, 28, 65, 25, 29, 30, 12, 34, 11,
    13, 14, 19, 20, 21, 44, 45, 36, 37, 38, 39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 59, 60, 61, 96, 93, 94, 95, 111};
// Has no kEarly72 marker, so here VexaA lists 72 at its ordinary place after 48. Codes such as 36,
// 37, 65, 95 and 111 are missing and so are not offered for an analog output, whatever the masks
// say.
constexpr unsigned kAnalogOutputOrder[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 24, 27, 28, 34, 44, 45, 35, 25,
    29, 30, 38, 39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 59, 60, 61, 93, 94, 97, 98, 96};

// The list's own unit texts; "Amps" serves the engineering mode only.
constexpr const char* kUnitTexts[] = {"%", "Degrees", "killocounts/sec", "Volts", "mVolts", "Revs", "Watts", "Amps"};

// Filled into the "Digital Inputs" child list. The rows' kDigital bit has already been tested once
// for the block and is tested again by Add for each code.
constexpr unsigned kDigitalInputs[] = {257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267};
// The 271 here is the variant 0 row, "Alarm Output". The "Fault" row of the same code goes beside
// the child lists, not into this one.
constexpr unsigned kDigitalOutputs[] = {268, 269, 270, 272, 273, 274, 271};

// The network line (VexaNB, VexaNV, VexaND).
// clang-format off
constexpr Signal kNetworkSignals[] = {
    {0, "Velocity Feedback", Bind::DriveVelocity, nullptr, 1, 0x00000001, true, kNet},
    {1, "Velocity Command", Bind::DriveVelocity, nullptr, 1, 0x00000002, true, kNet},
    {2, "Velocity Error", Bind::DriveVelocity, nullptr, 1, 0x00000004, true, kNet},
    {3, "Current Command", Bind::DriveCurrent, "%", 1, 0x00000008, true, kNet},
    {4, "Follower Position", Bind::DrivePosition, nullptr, 1, 0x00000010, true, kNet},
    {5, "Master Position", Bind::DrivePosition, nullptr, 1, 0x00000020, true, kNet},
    {6, "Position Error", Bind::DrivePosition, nullptr, 1, 0x00000040, true, kNet},
    {7, "Position Command Count Frequency", Bind::Tenths, "killocounts/sec", 1, 0x00000080, true, kNet},
    {8, "Commutation Angle", Bind::Tenths, "Degrees", 1, 0x00000100, true, kNet},
    {9, "Mechanical Angle", Bind::Tenths, "Degrees", 1, 0x00000200, true, kNet},
    {10, "Shunt Power Limit Ratio", Bind::None, "%", 1, 0x00000400, true, kNet},
    {11, "Bus Voltage", Bind::None, "Volts", 1, 0x00000800, true, kNet},
    {12, "Absolute Rotations", Bind::None, "Revs", 1, 0x00001000, true, kNet},
    {13, "Velocity Command Offset", Bind::Tenths, "mVolts", 1, 0x00002000, true, kNet},
    {14, "Current Command Offset", Bind::Tenths, "mVolts", 1, 0x00004000, true, kNet},
    {15, "Digital I/O", Bind::None, nullptr, 1, kDigital, false, kNet},
    {16, "U Phase Current", Bind::DriveCurrent, "%", 1, 0x00010000, true, kNet},
    {17, "V Phase Current", Bind::DriveCurrent, "%", 1, 0x00020000, true, kNet},
    {18, "W Phase Current", Bind::DriveCurrent, "%", 1, 0x00040000, true, kNet},
    {19, "Motor Utilization", Bind::None, "%", 1, 0x00080000, true, kNet},
    {20, "Analog Command - Velocity", Bind::Hundredths, "Volts", 1, 0x00100000, true, kNet},
    {21, "Analog Command - Current", Bind::Hundredths, "Volts", 1, 0x00200000, true, kNet},
    {22, "Current Feedback", Bind::DriveCurrent, "%", 1, 0x00400000, true, kNet},
    {24, "Motor Feedback Position", Bind::DrivePosition, nullptr, 1, 0x01000000, true, kNet},
    {25, "Digital Input Function State", Bind::None, nullptr, 1, 0x02000000, true, kNet},
    {27, "Instantaneous Shunt Power", Bind::None, "Watts", 1, 0x08000000, true, kNet},
    {28, "Drive Utilization", Bind::None, "%", 1, 0x10000000, true, kNet},
    {29, "Indexing Input Function State", Bind::None, nullptr, 1, 0x20000000, true, kND},
    {30, "Indexing Output Function State", Bind::None, nullptr, 1, 0x40000000, true, kND},
    {34, "Absolute Single Turn", Bind::DrivePosition, nullptr, 2, 0x00000004, true, kNet, 0, nullptr, "Absolute Single Turn Data"},
    {35, "Absolute Maximum Current Command", Bind::None, "%", 2, 0x00000008, true, kNet},
    {38, "Touch Probe Position 1 Positive Value", Bind::None, nullptr, 2, 0x00000040, true, kNet, 0, "TouchProbe Position 1 Positive Value", "TouchProbe Position 1 Positive Value"},
    {39, "Touch Probe Position 1 Negative Value", Bind::None, nullptr, 2, 0x00000080, true, kNet, 0, "TouchProbe Position 1 Negative Value", "TouchProbe Position 1 Negative Value"},
    {40, "Touch Probe Position 2 Positive Value", Bind::None, nullptr, 2, 0x00000100, true, kNet, 0, "TouchProbe Position 2 Positive Value", "TouchProbe Position 2 Positive Value"},
    {41, "Touch Probe Position 2 Negative Value", Bind::None, nullptr, 2, 0x00000200, true, kNet, 0, "TouchProbe Position 2 Negative Value", "TouchProbe Position 2 Negative Value"},
    {44, "Current Feedback(RMS)", Bind::Whole, "%", 2, 0x00001000, true, kNet},
    {45, "Maximum Current Feedback(RMS)", Bind::Whole, "%", 2, 0x00002000, true, kNet},
    {46, "High pass filtered Current Command Output(ANF)", Bind::None, nullptr, 2, 0x00004000, true, kNet},
    {47, "High Pass Filtered Current Command Variance(ANF)", Bind::None, nullptr, 2, 0x00008000, true, kNet},
    {48, "Resonance Estimation Frequency(ANF)", Bind::None, "Hz", 2, 0x00010000, true, kNet, 0, nullptr, nullptr, kND},
    {49, "Plx Encoder RX ID", Bind::None, nullptr, 2, 0x00020000, true, kNet},
    {50, "Plx Digital Input Data", Bind::None, nullptr, 2, 0x00040000, true, kNet},
    {51, "Plx Digital Output Data", Bind::None, nullptr, 2, 0x00080000, true, kNet},
    {52, "Plx Sensor Data", Bind::None, nullptr, 2, 0x00100000, true, kNet},
    {53, "Plx Status", Bind::None, nullptr, 2, 0x00200000, true, kNet},
    {54, "Plx Encoder Data Difference", Bind::None, nullptr, 2, 0x00400000, true, kNet},
    {55, "Plx Encoder Valid", Bind::None, nullptr, 2, 0x00800000, true, kNet},
    {56, "Plx Dead Zone Flag", Bind::None, nullptr, 2, 0x01000000, true, kNet},
    {57, "Plx Trigger Flag", Bind::None, nullptr, 2, 0x02000000, true, kNet},
    {58, "Plx Motor Jerk", Bind::None, "mm/sec^2", 2, 0x04000000, true, kNet, 0, nullptr, nullptr, kND},
    {59, "ABSS Data", Bind::None, nullptr, 2, 0x10000000, true, kNet},
    {60, "ABSA Data", Bind::None, nullptr, 2, 0x20000000, true, kNet},
    {61, "Hall Value", Bind::None, nullptr, 2, 0x40000000, true, kNet},
    {63, "ECAT Homing Status", Bind::None, nullptr, 3, 0x00000100, true, kNet},
    {64, "ECAT Homing Error", Bind::None, nullptr, 3, 0x00000200, true, kNet},
    {65, "Drive Enabled", Bind::None, nullptr, 3, 0x00000400, true, kNet},
    {72, "Angle Search Current Command(Hall Sensorless)", Bind::DriveCurrent, "%", 2, 0x08000000, true, kNet},
    {79, "Touch Probe Function", Bind::None, nullptr, 2, 0x00000010, true, kNet, 0, "TouchProbe Function"},
    {80, "Touch Probe Status", Bind::None, nullptr, 2, 0x00000020, true, kNet, 0, "TouchProbe Status"},
    {81, "Touch Probe 1 Positive Edge Counter", Bind::None, nullptr, 3, 0x00000001, true, kNet},
    {82, "Touch Probe 1 Negative Edge Counter", Bind::None, nullptr, 3, 0x00000002, true, kNet},
    {83, "Touch Probe 2 Positive Edge Counter", Bind::None, nullptr, 3, 0x00000004, true, kNet},
    {84, "Touch Probe 2 Negative Edge Counter", Bind::None, nullptr, 3, 0x00000008, true, kNet},
    {93, "ABSS Data(Linear-BiSS)", Bind::None, nullptr, 3, 0x00000040, true, kNet},
    {94, "ABSA Data(Linear-BiSS)", Bind::None, nullptr, 3, 0x00000080, true, kNet},
    {95, "ABSA Data(Linear-BiSS-CC)", Bind::None, nullptr, 3, 0x00000800, true, kNet},
    {97, "Motor Power Limit Ratio", Bind::None, "%", 3, 0x00000010, true, kNet, 0, nullptr, nullptr, kND},
    {98, "Drive Power Limit Ratio", Bind::None, "%", 3, 0x00000020, true, kNet, 0, nullptr, nullptr, kND},
    {100, "Load Side Feedback Pulse", Bind::None, nullptr, 3, 0x00001000, true, kNet},
    {101, "Motor Side Feedback Pulse(Before Conversion)", Bind::None, nullptr, 3, 0x00002000, true, kNet},
    {102, "Motor Side Feedback Pulse(After Conversion)", Bind::None, nullptr, 3, 0x00004000, true, kNet},
    {111, "Load and Motor Side Feedback Difference", Bind::None, nullptr, 3, 0x00100000, true, kNV | kND | kN},
    {141, "SAS Velocity Feedback Monitor", Bind::None, nullptr, 0, 0, true, kNB | kN},
    {142, "Position Distance for Judge Moving Way", Bind::None, nullptr, 0, 0, true, kNB | kN},
    {143, "Position Distance", Bind::None, nullptr, 0, 0, true, kNB | kN},
    {144, "Position Distance for Off Point", Bind::None, nullptr, 0, 0, true, kNB | kN},
    {145, "SAS Theta Reference Angle", Bind::None, nullptr, 0, 0, true, kNB | kN},
    {146, "SAS Angle Search Count", Bind::None, nullptr, 0, 0, true, kNB | kN},
    {147, "SAS Stable Count", Bind::None, nullptr, 0, 0, true, kNB | kN},
    {148, "SAS Monitor Trigger", Bind::None, nullptr, 0, 0, true, kNB | kN},
    {200, "Control Word", Bind::None, nullptr, kPP, 0x00000001, true, kNet},
    {201, "Status Word", Bind::None, nullptr, kPP, 0x00000002, true, kNet},
    {202, "MO Buffer Empty", Bind::None, nullptr, kPP, 0x00000040, true, kNet},
    {204, "MO New Set Point", Bind::None, nullptr, kPP, 0x00000004, true, kNet},
    {205, "MO Set Acknowledged", Bind::None, nullptr, kPP, 0x00000008, true, kNet},
    {206, "MO Target Reached", Bind::None, nullptr, kPP, 0x00000010, true, kNet},
    {207, "MO Halt Enabled", Bind::None, nullptr, kPP, 0x00000020, true, kNet},
    {210, "PP CMD Position", Bind::None, nullptr, kPP, 0x00000080, true, kNet},
    {211, "PP CMD Velocity", Bind::None, nullptr, kPP, 0x00000100, true, kNet},
    {212, "PP CMD Accel", Bind::None, nullptr, kPP, 0x00000200, true, kNet},
    {213, "PP CMD Decel", Bind::None, nullptr, kPP, 0x00000400, true, kNet},
    {214, "PP CMD Jerk", Bind::None, nullptr, kPP, 0x00000800, true, kNet},
    {215, "PP Actual Position", Bind::None, nullptr, kPP, 0x00001000, true, kNet},
    {216, "PP Actual Velocity", Bind::None, nullptr, kPP, 0x00002000, true, kNet},
    {217, "PP Actual Accdec", Bind::None, nullptr, kPP, 0x00004000, true, kNet},
    {218, "PP Actual Jerk", Bind::None, nullptr, kPP, 0x00008000, true, kNet},
    {219, "PP Feedback Position", Bind::None, nullptr, kPP, 0x00010000, true, kNet},
    {220, "PP Feedback Velocity", Bind::None, nullptr, kPP, 0x00020000, true, kNet},
    {223, "PP Position Offset", Bind::None, nullptr, kPP, 0x00040000, true, kNet},
    {230, "MO Target Position", Bind::None, nullptr, kPP, 0x00080000, true, kNet},
    {231, "MO Target Velocity", Bind::None, nullptr, kPP, 0x00100000, true, kNet},
    {232, "MO Feedback Position", Bind::None, nullptr, kPP, 0x00200000, true, kNet},
    {233, "MO Feedback Velocity", Bind::None, nullptr, kPP, 0x00400000, true, kNet},
    {234, "MO Feedback Torque", Bind::None, nullptr, kPP, 0x00800000, true, kNet},
    {235, "MO Ether CMD Offset", Bind::None, nullptr, kPP, 0x01000000, true, kNet},
    {236, "MO OriginOffset", Bind::None, nullptr, kPP, 0x02000000, true, kNet},
    {257, "Digital Input #1", Bind::None, nullptr, 1, kDigital, false, kNet},
    {258, "Digital Input #2", Bind::None, nullptr, 1, kDigital, false, kNet},
    {259, "Digital Input #3", Bind::None, nullptr, 1, kDigital, false, kNet},
    {260, "Digital Input #4", Bind::None, nullptr, 1, kDigital, false, kNet},
    {265, "Digital Input #9", Bind::None, nullptr, 1, kDigital, false, kNet},
    {266, "Digital Input #10", Bind::None, nullptr, 1, kDigital, false, kNet},
    {267, "Emergency Stop Input", Bind::None, nullptr, 1, kDigital, false, kNet},
    {268, "Digital Output #1", Bind::None, nullptr, 1, kDigital, false, kNet},
    {269, "Digital Output #2", Bind::None, nullptr, 1, kDigital, false, kNet},
    {270, "Digital Output #3", Bind::None, nullptr, 1, kDigital, false, kNet},
    {271, "Alarm Output", Bind::None, nullptr, 1, kDigital, false, kND},
    {271, "Fault", Bind::None, nullptr, 1, kDigital, false, kNet, kFaultVariant},
};
// clang-format on

constexpr unsigned kNetworkOptionsOrder[] = {
    24, 5, 4, 6, 7, 1, 0, 2, 3, 22, kEarly72, 16, 17, 18, 35, 8, 9, 10, 27, 97, 98, 28, 65, 25, 12, 34, 11, 13, 14, 19, 20,
    21, 44, 45, 79, 80, 38, 39, 40, 41, 81, 82, 83, 84, 63, 64, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95, 100, 101,
    102, 111};
// The options order without 100 to 102; unlike the analog line's two orders, both of the network
// line have the touch probe function and status codes 79 and 80.
constexpr unsigned kNetworkScopeOrder[] = {
    24, 5, 4, 6, 7, 1, 0, 2, 3, 22, kEarly72, 16, 17, 18, 35, 8, 9, 10, 27, 97, 98, 28, 65, 25, 12, 34, 11, 13, 14, 19, 20,
    21, 44, 45, 79, 80, 38, 39, 40, 41, 81, 82, 83, 84, 63, 64, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95, 111};
// Codes 29 and 30 stand in this order but not in the other two of this line, and their rows belong
// to VexaND, so the other network families skip them.
constexpr unsigned kNetworkAnalogOutputOrder[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 24, 27, 28, 34, 44, 45, 35, 25,
    29, 30, 38, 39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 59, 60, 61, 93, 94, 97, 98};
// The "Plx" signals, after the digital block of the trigger and channel lists.
constexpr unsigned kNetworkTail[] = {49, 50, 51, 52, 53, 54, 55, 56, 57, 58};
// Serves the linear line as well. A row's unit text must match one of these entries letter for
// letter, since the constructor finds the unit by comparing text and gives the option null units
// when there is no match.
constexpr const char* kNetworkUnitTexts[] = {"Degrees", "killocounts/sec", "Amps", "Volts", "mVolts",
                                             "%",       "Revs",            "Watts", "Hz",    "mm/sec^2"};
// The network table has no rows for 261 to 264, so the inputs jump from #4 to #9.
constexpr unsigned kNetworkDigitalInputs[] = {257, 258, 259, 260, 265, 266, 267};
// Without 271: in the trigger order of this line the alarm signal appears as "Fault" only.
constexpr unsigned kNetworkDigitalOutputs[] = {268, 269, 270};
// Adds 271 "Alarm Output" for the analog output lists. Its row names VexaND alone, so for VexaNB,
// VexaNV and VexaN the lookup finds nothing and the entry drops out.
constexpr unsigned kNetworkAnalogOutputDigitalOutputs[] = {268, 269, 270, 271};
// The "PP Mode" signals in the order of their mask bits.
constexpr unsigned kPPModeSignals[] = {200, 201, 204, 205, 206, 207, 202, 210, 211, 212, 213, 214, 215,
                                       216, 217, 218, 219, 220, 223, 230, 231, 232, 233, 234, 235, 236};

// The serial line (Brenn, Pramo): the second mask is Brenn's extra mask. Pramo shows its
// currents in amperes always and its master position in plain counts.
// clang-format off
constexpr Signal kSerialSignals[] = {
    {24, "Motor Feedback Position", Bind::DrivePosition, nullptr, 1, 0x01000000, true, kSerial},
    {5, "Master Position", Bind::DrivePosition, nullptr, 1, 0x00000020, true, kBR},
    {5, "Master Position", Bind::None, "Counts", 1, 0x00000020, true, kPR},
    {4, "Follower Position", Bind::DrivePosition, nullptr, 1, 0x00000010, true, kSerial},
    {6, "Position Error", Bind::DrivePosition, nullptr, 1, 0x00000040, true, kSerial},
    {7, "Position Command Count Frequency", Bind::Tenths, "killocounts/sec", 1, 0x00000080, true, kSerial},
    {1, "Velocity Command", Bind::DriveVelocity, nullptr, 1, 0x00000002, true, kSerial},
    {0, "Velocity Feedback", Bind::DriveVelocity, nullptr, 1, 0x00000001, true, kSerial},
    {2, "Velocity Error", Bind::DriveVelocity, nullptr, 1, 0x00000004, true, kSerial},
    {3, "Current Command", Bind::DriveCurrent, "%", 1, 0x00000008, true, kBR},
    {3, "Current Command", Bind::Thousandths, nullptr, 1, 0x00000008, true, kPR},
    {22, "Current Feedback", Bind::DriveCurrent, "%", 1, 0x00400000, true, kBR},
    {22, "Current Feedback", Bind::Thousandths, nullptr, 1, 0x00400000, true, kPR},
    {16, "U Phase Current", Bind::DriveCurrent, "%", 1, 0x00010000, true, kBR},
    {16, "U Phase Current", Bind::Thousandths, nullptr, 1, 0x00010000, true, kPR},
    {17, "V Phase Current", Bind::DriveCurrent, "%", 1, 0x00020000, true, kBR},
    {17, "V Phase Current", Bind::Thousandths, nullptr, 1, 0x00020000, true, kPR},
    {18, "W Phase Current", Bind::DriveCurrent, "%", 1, 0x00040000, true, kBR},
    {18, "W Phase Current", Bind::Thousandths, nullptr, 1, 0x00040000, true, kPR},
    {35, "Absolute Maximum Current Command", Bind::None, "%", 2, 0x00000008, true, kBR},
    {36, "Dwell Time", Bind::None, "ms", 2, 0x00000010, true, kBR},
    {8, "Commutation Angle", Bind::Tenths, "Degrees", 1, 0x00000100, true, kSerial},
    {9, "Mechanical Angle", Bind::Tenths, "Degrees", 1, 0x00000200, true, kSerial},
    {10, "Shunt Power Limit Ratio", Bind::None, "%", 1, 0x00000400, true, kSerial},
    {27, "Instantaneous Shunt Power", Bind::None, "Watts", 1, 0x08000000, true, kSerial},
    {28, "Drive Utilization", Bind::None, "%", 1, 0x10000000, true, kSerial},
    {25, "Digital Input Function State", Bind::None, nullptr, 1, 0x02000000, true, kSerial},
    {29, "Indexing Input Function State", Bind::None, nullptr, 1, 0x20000000, true, kSerial},
    {30, "Indexing Output Function State", Bind::None, nullptr, 1, 0x40000000, true, kSerial},
    {12, "Absolute Rotations", Bind::None, "Revs", 1, 0x00001000, true, kSerial},
    {34, "Absolute Single - Turn", Bind::DrivePosition, nullptr, 2, 0x00000004, true, kBR},
    {11, "Bus Voltage", Bind::None, "Volts", 1, 0x00000800, true, kBR},
    {11, "Bus voltage", Bind::None, "Volts", 1, 0x00000800, true, kPR},
    {13, "Velocity Command Offset", Bind::Tenths, "mVolts", 1, 0x00002000, true, kSerial},
    {14, "Current Command Offset", Bind::Tenths, "mVolts", 1, 0x00004000, true, kSerial},
    {19, "Motor Utilization", Bind::None, "%", 1, 0x00080000, true, kBR},
    {19, "Motor Temperature", Bind::None, "%", 1, 0x00080000, true, kPR},
    {20, "Analog Command - Velocity", Bind::Hundredths, "Volts", 1, 0x00100000, true, kSerial},
    {21, "Analog Command - Current", Bind::Hundredths, "Volts", 1, 0x00200000, true, kSerial},
    {15, "Digital I/O", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {257, "Digital Input #1", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {258, "Digital Input #2", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {259, "Digital Input #3", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {260, "Digital Input #4", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {261, "Digital Input #5", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {262, "Digital Input #6", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {263, "Digital Input #7", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {264, "Digital Input #8", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {265, "Digital Input #9", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {266, "Digital Input #10", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {267, "Emergency Stop Input", Bind::None, nullptr, 1, kDigital, false, kBR},
    {268, "Digital Output #1", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {269, "Digital Output #2", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {270, "Digital Output #3", Bind::None, nullptr, 1, kDigital, false, kSerial},
    {272, "Digital Output #4", Bind::None, nullptr, 1, kDigital, false, kBR},
    {273, "Digital Output #5", Bind::None, nullptr, 1, kDigital, false, kBR},
    {274, "Digital Output #6", Bind::None, nullptr, 1, kDigital, false, kBR},
    {271, "Alarm Output", Bind::None, nullptr, 1, kDigital, false, kBR},
    {271, "Fault", Bind::None, nullptr, 1, kDigital, false, kSerial, kFaultVariant},
};
// clang-format on

// The Solt drives: their own category bits; the digital sub-lists and "Fault" (code 268)
// each have a bit of their own.
// clang-format off
constexpr Signal kSoltSignals[] = {
    {24, "Motor Feedback Position", Bind::DrivePosition, nullptr, 1, 0x04000000, true, kSO},
    {5, "Master Position", Bind::None, "Counts", 1, 0x00000020, true, kSO},
    {4, "Follower Position", Bind::DrivePosition, nullptr, 1, 0x00000010, true, kSO},
    {6, "Position Error", Bind::DrivePosition, nullptr, 1, 0x00000040, true, kSO},
    {7, "Position Command Count Frequency", Bind::Tenths, "killocounts/sec", 1, 0x00000080, true, kSO},
    {1, "Velocity Command", Bind::DriveVelocity, nullptr, 1, 0x00000002, true, kSO},
    {0, "Velocity Feedback", Bind::DriveVelocity, nullptr, 1, 0x00000001, true, kSO},
    {2, "Velocity Error", Bind::DriveVelocity, nullptr, 1, 0x00000004, true, kSO},
    {3, "Current Command", Bind::DriveCurrent, "Amps", 1, 0x00000008, true, kSO},
    {22, "Current Feedback", Bind::Thousandths, nullptr, 1, 0x02000000, true, kSO},
    {16, "U Phase Current", Bind::Thousandths, nullptr, 1, 0x00010000, true, kSO},
    {17, "V Phase Current", Bind::Thousandths, nullptr, 1, 0x00020000, true, kSO},
    {18, "W Phase Current", Bind::Thousandths, nullptr, 1, 0x00040000, true, kSO},
    {8, "Commutation Angle", Bind::Tenths, "Degrees", 1, 0x00000100, true, kSO},
    {9, "Mechanical Angle", Bind::Tenths, "Degrees", 1, 0x00000200, true, kSO},
    {10, "Shunt Power Limit Ratio", Bind::None, "%", 1, 0x00000400, true, kSO},
    {27, "Instantaneous Shunt Power", Bind::None, "Watts", 1, 0x20000000, true, kSO},
    {26, "Output Power Limit Ratio", Bind::None, "%", 1, 0x10000000, true, kSO},
    {28, "Drive Utilization", Bind::None, "%", 1, 0x40000000, true, kSO},
    {25, "Instantaneous Output Power", Bind::None, "Watts", 1, 0x08000000, true, kSO},
    {12, "Absolute Rotations", Bind::None, "Revs", 1, 0x00001000, true, kSO},
    {11, "Bus voltage", Bind::None, "Volts", 1, 0x00000800, true, kSO},
    {13, "Velocity Command Offset", Bind::None, "mVolts", 1, 0x00002000, true, kSO},
    {14, "Current Command Offset", Bind::None, "mVolts", 1, 0x00004000, true, kSO},
    {19, "Motor Temperature", Bind::None, "%", 1, 0x00080000, true, kSO},
    {20, "Analog Command - Velocity", Bind::Hundredths, "Volts", 1, 0x00800000, true, kSO},
    {21, "Analog Command - Current", Bind::Hundredths, "Volts", 1, 0x01000000, true, kSO},
    {15, "Digital I/O", Bind::None, nullptr, 1, kDigital, false, kSO},
    {257, "Digital Input #1", Bind::None, nullptr, 1, 0x00100000, false, kSO},
    {258, "Digital Input #2", Bind::None, nullptr, 1, 0x00100000, false, kSO},
    {259, "Digital Input #3", Bind::None, nullptr, 1, 0x00100000, false, kSO},
    {260, "Digital Input #4", Bind::None, nullptr, 1, 0x00100000, false, kSO},
    {261, "Digital Input #5", Bind::None, nullptr, 1, 0x00100000, false, kSO},
    {262, "Digital Input #6", Bind::None, nullptr, 1, 0x00100000, false, kSO},
    {263, "Digital Input #7", Bind::None, nullptr, 1, 0x00100000, false, kSO},
    {265, "Digital Output #1", Bind::None, nullptr, 1, 0x00200000, false, kSO},
    {266, "Digital Output #2", Bind::None, nullptr, 1, 0x00200000, false, kSO},
    {267, "Digital Output #3", Bind::None, nullptr, 1, 0x00200000, false, kSO},
    {268, "Fault", Bind::None, nullptr, 1, 0x00400000, false, kSO},
};
// clang-format on
constexpr unsigned kSoltOrder[] = {24, 5, 4, 6, 7, 1, 0, 2, 3, 22, 16, 17, 18, 8, 9, 10,
                                   27, 26, 28, 25, 12, 11, 13, 14, 19, 20, 21};
// Solt has seven inputs, and its inputs end at 263.
constexpr unsigned kSoltDigitalInputs[] = {257, 258, 259, 260, 261, 262, 263};
// On Solt 265 to 267 are outputs, whereas on the analog line the same codes are the inputs #9, #10
// and the emergency stop. A code therefore has a meaning only together with its family.
constexpr unsigned kSoltDigitalOutputs[] = {265, 266, 267};
// These bits switch the two child lists. In the first mask of the other lines the same bits stand
// for the codes 20 and 21, so a Solt mask must not be used for another family or the other way
// round.
constexpr std::uint32_t kSoltInputsBit = 0x00100000, kSoltOutputsBit = 0x00200000;
// Solt's "Fault" is an ordinary variant 0 row, not the second 271 row the other lines use, so
// AddDigitalBlock adds it by this code.
constexpr unsigned kSoltFault = 268;

// One order serves every list of the serial line.
constexpr unsigned kSerialOrder[] = {24, 5, 4, 6, 7, 1, 0, 2, 3, 22, 16, 17, 18, 35, 36, 8,
                                     9, 10, 27, 28, 25, 29, 30, 12, 34, 11, 13, 14, 19, 20, 21};
// Serves Brenn, Pramo and Solt. "Counts" and "ms" are needed here and not on the analog line;
// "Amps" serves the rows scaled in thousandths as well as the engineering mode.
constexpr const char* kSerialUnitTexts[] = {"Degrees", "killocounts/sec", "Amps",   "Volts", "mVolts",
                                            "%",       "Revs",            "Watts", "Counts", "ms"};
// The emergency stop, 267, is a Brenn row, so the Pramo list ends with 266.
constexpr unsigned kSerialDigitalInputs[] = {257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267};
// 272 to 274 and the alarm output 271 are Brenn rows, which leaves Pramo with the three outputs
// 268 to 270.
constexpr unsigned kSerialDigitalOutputs[] = {268, 269, 270, 272, 273, 274, 271};

// The linear line (Ostrel, Quen, Travex). Codes 56, 59 to 61 and 63 to 65 mean other signals
// on Quen than on the other two, whose 59 to 66 and 150 to 173 are the linear-system signals
// of their own fill (variant 2).
constexpr int kLinearSystemVariant = 2;
// clang-format off
constexpr Signal kLinearSignals[] = {
    {0, "Velocity Feedback", Bind::DriveVelocity, nullptr, 1, 0x00000001, true, kLin},
    {1, "Velocity Command", Bind::DriveVelocity, nullptr, 1, 0x00000002, true, kLin},
    {2, "Velocity Error", Bind::DriveVelocity, nullptr, 1, 0x00000004, true, kLin},
    {3, "Current Command", Bind::DriveCurrent, "%", 1, 0x00000008, true, kLin},
    {4, "Follower Position", Bind::DrivePosition, nullptr, 1, 0x00000010, true, kLin},
    {5, "Master Position", Bind::DrivePosition, nullptr, 1, 0x00000020, true, kLin},
    {6, "Position Error", Bind::DrivePosition, nullptr, 1, 0x00000040, true, kLin},
    {7, "Position Command Count Frequency", Bind::Tenths, "killocounts/sec", 1, 0x00000080, true, kLin},
    {8, "Commutation Angle", Bind::Tenths, "Degrees", 1, 0x00000100, true, kLin},
    {9, "Mechanical Angle", Bind::Tenths, "Degrees", 1, 0x00000200, true, kLin},
    {10, "Shunt Power Limit Ratio", Bind::None, "%", 1, 0x00000400, true, kLin},
    {11, "Bus Voltage", Bind::None, "Volts", 1, 0x00000800, true, kLin},
    {12, "Absolute Rotations", Bind::None, "Revs", 1, 0x00001000, true, kLin},
    {13, "Velocity Command Offset", Bind::Tenths, "mVolts", 1, 0x00002000, true, kLin},
    {14, "Current Command Offset", Bind::Tenths, "mVolts", 1, 0x00004000, true, kLin},
    {15, "Digital I/O", Bind::None, nullptr, 1, kDigital, false, kLin},
    {16, "U Phase Current", Bind::DriveCurrent, "%", 1, 0x00010000, true, kLin},
    {17, "V Phase Current", Bind::DriveCurrent, "%", 1, 0x00020000, true, kLin},
    {18, "W Phase Current", Bind::DriveCurrent, "%", 1, 0x00040000, true, kLin},
    {19, "Motor Utilization", Bind::None, "%", 1, 0x00080000, true, kLin},
    {20, "Analog Command - Velocity", Bind::Hundredths, "Volts", 1, 0x00100000, true, kLin},
    {21, "Analog Command - Current", Bind::Hundredths, "Volts", 1, 0x00200000, true, kLin},
    {22, "Current Feedback", Bind::DriveCurrent, "%", 1, 0x00400000, true, kLin},
    {24, "Motor Feedback Position", Bind::DrivePosition, nullptr, 1, 0x01000000, true, kLin},
    {25, "Digital Input Function State", Bind::None, nullptr, 1, 0x02000000, true, kLin},
    {27, "Instantaneous Shunt Power", Bind::None, "Watts", 1, 0x08000000, true, kLin},
    {28, "Drive Utilization", Bind::None, "%", 1, 0x10000000, true, kLin},
    {29, "Indexing Input Function State", Bind::None, nullptr, 1, 0x20000000, true, kOQ},
    {30, "Indexing Output Function State", Bind::None, nullptr, 1, 0x40000000, true, kOQ},
    {34, "Absolute Single Turn", Bind::DrivePosition, nullptr, 2, 0x00000004, true, kLin, 0, nullptr, "Absolute Single Turn Data"},
    {35, "Absolute Maximum Current Command", Bind::None, "%", 2, 0x00000008, true, kLin},
    {38, "Touch Probe Position 1 Positive Value", Bind::None, nullptr, 2, 0x00000040, true, kLin, 0, "TouchProbe Position 1 Positive Value", "TouchProbe Position 1 Positive Value"},
    {39, "Touch Probe Position 1 Negative Value", Bind::None, nullptr, 2, 0x00000080, true, kLin, 0, "TouchProbe Position 1 Negative Value", "TouchProbe Position 1 Negative Value"},
    {40, "Touch Probe Position 2 Positive Value", Bind::None, nullptr, 2, 0x00000100, true, kLin, 0, "TouchProbe Position 2 Positive Value", "TouchProbe Position 2 Positive Value"},
    {41, "Touch Probe Position 2 Negative Value", Bind::None, nullptr, 2, 0x00000200, true, kLin, 0, "TouchProbe Position 2 Negative Value", "TouchProbe Position 2 Negative Value"},
    {44, "Current Feedback(RMS)", Bind::Whole, "%", 2, 0x00001000, true, kLin},
    {45, "Maximum Current Feedback(RMS)", Bind::Whole, "%", 2, 0x00002000, true, kLin},
    {46, "High pass filtered Current Command Output(ANF)", Bind::None, nullptr, 2, 0x00004000, true, kLin},
    {47, "High Pass Filtered Current Command Variance(ANF)", Bind::None, nullptr, 2, 0x00008000, true, kLin},
    {48, "Resonance Estimation Frequency(ANF)", Bind::None, "Hz", 2, 0x00010000, true, kLin, 0, nullptr, nullptr, kQ},
    {49, "Plx Encoder RX ID", Bind::None, nullptr, 2, 0x00020000, true, kLin},
    {50, "Plx Digital Input Data", Bind::None, nullptr, 2, 0x00040000, true, kLin},
    {51, "Plx Digital Output Data", Bind::None, nullptr, 2, 0x00080000, true, kLin},
    {52, "Plx Sensor Data", Bind::None, nullptr, 2, 0x00100000, true, kLin},
    {53, "Plx Status", Bind::None, nullptr, 2, 0x00200000, true, kLin},
    {54, "Plx Encoder Data Difference", Bind::None, nullptr, 2, 0x00400000, true, kLin},
    {55, "Plx Encoder Valid", Bind::None, nullptr, 2, 0x00800000, true, kLin},
    {56, "Plx Initial Position", Bind::None, nullptr, 2, 0x01000000, true, kOX},
    {56, "Plx Dead Zone Flag", Bind::None, nullptr, 2, 0x01000000, true, kQ},
    {57, "Plx Trigger Flag", Bind::None, nullptr, 2, 0x02000000, true, kLin},
    {58, "Plx Motor Jerk", Bind::None, "mm/sec^2", 2, 0x04000000, true, kLin, 0, nullptr, nullptr, kQ},
    {59, "ABSS Data", Bind::None, nullptr, 2, 0x10000000, true, kQ, 0, nullptr, nullptr, ~0u, 3, 0x10000000, kQ},
    {60, "ABSA Data", Bind::None, nullptr, 2, 0x20000000, true, kQ, 0, nullptr, nullptr, ~0u, 3, 0x20000000, kQ},
    {61, "Hall Value", Bind::None, nullptr, 2, 0x40000000, true, kQ, 0, nullptr, nullptr, ~0u, 3, 0x40000000, kQ},
    {63, "ECAT Homing Status", Bind::None, nullptr, 3, 0x00000100, true, kQ},
    {64, "ECAT Homing Error", Bind::None, nullptr, 3, 0x00000200, true, kQ},
    {65, "Drive Enabled", Bind::None, nullptr, 3, 0x00000400, true, kQ},
    {72, "Angle Search Current Command(Hall Sensorless)", Bind::DriveCurrent, "%", 2, 0x08000000, true, kLin, 0, nullptr, nullptr, ~0u, 1, 0x08000000, kOQ},
    {79, "Touch Probe Function", Bind::None, nullptr, 2, 0x00000010, true, kLin, 0, "TouchProbe Function"},
    {80, "Touch Probe Status", Bind::None, nullptr, 2, 0x00000020, true, kLin, 0, "TouchProbe Status"},
    {81, "Touch Probe 1 Positive Edge Counter", Bind::None, nullptr, 3, 0x00000001, true, kLin},
    {82, "Touch Probe 1 Negative Edge Counter", Bind::None, nullptr, 3, 0x00000002, true, kLin},
    {83, "Touch Probe 2 Positive Edge Counter", Bind::None, nullptr, 3, 0x00000004, true, kLin},
    {84, "Touch Probe 2 Negative Edge Counter", Bind::None, nullptr, 3, 0x00000008, true, kLin},
    {93, "ABSS Data(Linear-BiSS)", Bind::None, nullptr, 3, 0x00000040, true, kLin},
    {94, "ABSA Data(Linear-BiSS)", Bind::None, nullptr, 3, 0x00000080, true, kLin},
    {95, "ABSA Data(Linear-BiSS-CC)", Bind::None, nullptr, 3, 0x00000800, true, kLin},
    {96, "Collision Detection Operating", Bind::None, nullptr, 0, 0, true, kQ},
    {97, "Motor Power Limit Ratio", Bind::None, "%", 3, 0x00000010, true, kLin, 0, nullptr, nullptr, kQ},
    {98, "Drive Power Limit Ratio", Bind::None, "%", 3, 0x00000020, true, kLin, 0, nullptr, nullptr, kQ},
    {100, "Load Side Feedback Pulse", Bind::None, nullptr, 3, 0x00001000, true, kOQ},
    {101, "Motor Side Feedback Pulse(Before Conversion)", Bind::None, nullptr, 3, 0x00002000, true, kOQ},
    {102, "Motor Side Feedback Pulse(After Conversion)", Bind::None, nullptr, 3, 0x00004000, true, kOQ},
    {111, "Load and Motor Side Feedback Difference", Bind::None, nullptr, 3, 0x00100000, true, kOQ},
    {141, "SAS Velocity Feedback Monitor", Bind::None, nullptr, 0, 0, true, kOQ},
    {142, "Position Distance for Judge Moving Way", Bind::None, nullptr, 0, 0, true, kOQ},
    {143, "Position Distance", Bind::None, nullptr, 0, 0, true, kOQ},
    {144, "Position Distance for Off Point", Bind::None, nullptr, 0, 0, true, kOQ},
    {145, "SAS Theta Reference Angle", Bind::None, nullptr, 0, 0, true, kOQ},
    {146, "SAS Angle Search Count", Bind::None, nullptr, 0, 0, true, kOQ},
    {147, "SAS Stable Count", Bind::None, nullptr, 0, 0, true, kOQ},
    {148, "SAS Monitor Trigger", Bind::None, nullptr, 0, 0, true, kOQ},
    {149, "Collision Detection Current Monitor", Bind::Tenths, "%", 0, 0, true, kQ},
    {200, "Control Word", Bind::None, nullptr, kPP, 0x00000001, true, kOQ},
    {201, "Status Word", Bind::None, nullptr, kPP, 0x00000002, true, kOQ},
    {202, "MO Buffer Empty", Bind::None, nullptr, kPP, 0x00000040, true, kOQ},
    {204, "MO New Set Point", Bind::None, nullptr, kPP, 0x00000004, true, kOQ},
    {205, "MO Set Acknowledged", Bind::None, nullptr, kPP, 0x00000008, true, kOQ},
    {206, "MO Target Reached", Bind::None, nullptr, kPP, 0x00000010, true, kOQ},
    {207, "MO Halt Enabled", Bind::None, nullptr, kPP, 0x00000020, true, kOQ},
    {210, "PP CMD Position", Bind::None, nullptr, kPP, 0x00000080, true, kOQ},
    {211, "PP CMD Velocity", Bind::None, nullptr, kPP, 0x00000100, true, kOQ},
    {212, "PP CMD Accel", Bind::None, nullptr, kPP, 0x00000200, true, kOQ},
    {213, "PP CMD Decel", Bind::None, nullptr, kPP, 0x00000400, true, kOQ},
    {214, "PP CMD Jerk", Bind::None, nullptr, kPP, 0x00000800, true, kOQ},
    {215, "PP Actual Position", Bind::None, nullptr, kPP, 0x00001000, true, kOQ},
    {216, "PP Actual Velocity", Bind::None, nullptr, kPP, 0x00002000, true, kOQ},
    {217, "PP Actual Accdec", Bind::None, nullptr, kPP, 0x00004000, true, kOQ},
    {218, "PP Actual Jerk", Bind::None, nullptr, kPP, 0x00008000, true, kOQ},
    {219, "PP Feedback Position", Bind::None, nullptr, kPP, 0x00010000, true, kOQ},
    {220, "PP Feedback Velocity", Bind::None, nullptr, kPP, 0x00020000, true, kOQ},
    {223, "PP Position Offset", Bind::None, nullptr, kPP, 0x00040000, true, kOQ},
    {230, "MO Target Position", Bind::None, nullptr, kPP, 0x00080000, true, kOQ},
    {231, "MO Target Velocity", Bind::None, nullptr, kPP, 0x00100000, true, kOQ},
    {232, "MO Feedback Position", Bind::None, nullptr, kPP, 0x00200000, true, kOQ},
    {233, "MO Feedback Velocity", Bind::None, nullptr, kPP, 0x00400000, true, kOQ},
    {234, "MO Feedback Torque", Bind::None, nullptr, kPP, 0x00800000, true, kOQ},
    {235, "MO Ether CMD Offset", Bind::None, nullptr, kPP, 0x01000000, true, kOQ},
    {236, "MO OriginOffset", Bind::None, nullptr, kPP, 0x02000000, true, kOQ},
    {59, "Plx RFID DF6", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {60, "Plx Pallet Offset", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {61, "Plx Motor Inactive Flag", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {62, "Plx ABS DF4DF5", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {63, "Plx Homing Status", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {64, "Plx Homing Error", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {65, "Drive Enabled", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {66, "Plx Encoder Version", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {150, "Plx Motor Utilization RMS", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {151, "Plx Motor Moving Utilization RMS", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {152, "Plx Torque Limit Ready Flag", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {153, "Plx Enc Data Start Value", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {154, "Plx Ext Proximity Sensor", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {155, "Plx Pallet ID", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {156, "Plx Pallet Option", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {157, "Plx Pallet EncA Offset", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {158, "Plx Pallet EncB Offset", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {159, "Plx Pallet EncA Default", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {160, "Plx Pallet EncB Default", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {161, "SyncEA Status", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {162, "SyncEB Status", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {163, "SyncEA Start Value", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {164, "SyncEB Start Value", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {165, "Sync Trigger EA", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {166, "Sync Trigger EB", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {167, "Sync Move Pallet Count1", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {168, "Sync Move Pallet Count2", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {169, "Plx ID3 Enc", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {170, "Plx ID5 Enc", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {171, "Plx Master Enc", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {172, "Plx Slave Enc", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {173, "Plx MOSI GO", Bind::None, nullptr, 0, 0, true, kOX, kLinearSystemVariant},
    {257, "Digital Input #1", Bind::None, nullptr, 1, kDigital, false, kLin},
    {258, "Digital Input #2", Bind::None, nullptr, 1, kDigital, false, kLin},
    {259, "Digital Input #3", Bind::None, nullptr, 1, kDigital, false, kLin},
    {260, "Digital Input #4", Bind::None, nullptr, 1, kDigital, false, kLin},
    {261, "Digital Input #5", Bind::None, nullptr, 1, kDigital, false, kOQ},
    {265, "Digital Input #9", Bind::None, nullptr, 1, kDigital, false, kX},
    {266, "Digital Input #10", Bind::None, nullptr, 1, kDigital, false, kX},
    {267, "Emergency Stop Input", Bind::None, nullptr, 1, kDigital, false, kLin},
    {268, "Digital Output #1", Bind::None, nullptr, 1, kDigital, false, kLin},
    {269, "Digital Output #2", Bind::None, nullptr, 1, kDigital, false, kX},
    {270, "Digital Output #3", Bind::None, nullptr, 1, kDigital, false, kX},
    {271, "Alarm Output", Bind::None, nullptr, 1, kDigital, false, kOQ},
    {271, "Fault", Bind::None, nullptr, 1, kDigital, false, kLin, kFaultVariant},
};
// clang-format on

// One order serves the three families: a code a family lacks is left out.
constexpr unsigned kLinearOptionsOrder[] = {
    24, 5, 4, 6, 7, 1, 0, 2, 3, 22, 16, 17, 18, 35, 8, 9, 10, 27, 97, 98, 28, 65, 25, 12, 34, 11, 13, 14, 19, 20, 21,
    44, 45, 79, 80, 38, 39, 40, 41, 81, 82, 83, 84, 63, 64, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95, 100, 101, 102,
    111};
// The linear options order without 100 to 102. The code 72 stands at one place for all three
// families, so there is no kEarly72 marker in the linear orders.
constexpr unsigned kLinearScopeOrder[] = {
    24, 5, 4, 6, 7, 1, 0, 2, 3, 22, 16, 17, 18, 35, 8, 9, 10, 27, 97, 98, 28, 65, 25, 12, 34, 11, 13, 14, 19, 20, 21,
    44, 45, 79, 80, 38, 39, 40, 41, 81, 82, 83, 84, 63, 64, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95, 111};
// Of the three orders of this line only this one holds 29 and 30; they have rows for Ostrel and
// Quen, and Travex skips them.
constexpr unsigned kLinearAnalogOutputOrder[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 24, 27, 28, 34, 44, 45, 35, 25,
    29, 30, 38, 39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 59, 60, 61, 93, 94, 97, 98};
// The union of what the three families have: 261 is an Ostrel and Quen row, 265 and 266 are Travex
// rows, and Find drops whichever the family lacks.
constexpr unsigned kLinearDigitalInputs[] = {257, 258, 259, 260, 261, 265, 266, 267};
// Ostrel and Quen have a row for 268 alone, so their child list holds one output, while Travex
// gets all three.
constexpr unsigned kLinearDigitalOutputs[] = {268, 269, 270};
// The extra 271 yields "Alarm Output" on Ostrel and Quen; Travex has no variant 0 row for it.
constexpr unsigned kLinearAnalogOutputDigitalOutputs[] = {268, 269, 270, 271};
// To be looked up with kLinearSystemVariant. With variant 0 the codes 59 to 61 and 63 to 65 would
// find the Quen rows or, on Ostrel and Travex, nothing.
constexpr unsigned kLinearSystemSignals[] = {59,  60,  61,  62,  63,  64,  65,  66,  150, 151, 152,
                                             153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163,
                                             164, 165, 166, 167, 168, 169, 170, 171, 172, 173};

// What a line's lists are made of.
struct Line {
    // The signal table. Its length fixes the length of m_options, and Option turns a row's address
    // into an index by its distance from the start.
    std::span<const Signal> lineSignals;
    // Codes not in one of these orders, nor in the digital block, the tail or an extra group,
    // never reach a list even if the table has a row for them.
    std::span<const unsigned> options, scope, analogOutput; // the main orders
    // Added in the options and scope orders but not for the analog outputs; empty on the lines
    // without such signals.
    std::span<const unsigned> tail;                         // after the digital block
    // Entry i is the text of m_units[i], so constructor and SetUnitTexts must read the same table.
    std::span<const char* const> unitTexts;
    // The analog output lists have their own set of digital outputs, as some lines offer the alarm
    // output there and not elsewhere.
    std::span<const unsigned> inputs, outputs, analogOutputOutputs;
};

// The fields are given by position: table, three orders, tail, unit texts, inputs, outputs, analog
// output outputs. Several have the same span type, so swapping two of them would still compile.
constexpr Line kAnalogLine{kSignals,        kOptionsOrder,  kScopeOrder,     kAnalogOutputOrder, {},
                           kUnitTexts,      kDigitalInputs, kDigitalOutputs, kDigitalOutputs};
// The one line besides the linear one with a tail, the ten codes 49 to 58.
constexpr Line kNetworkLine{kNetworkSignals,       kNetworkOptionsOrder,   kNetworkScopeOrder,
                            kNetworkAnalogOutputOrder, kNetworkTail,       kNetworkUnitTexts,
                            kNetworkDigitalInputs, kNetworkDigitalOutputs, kNetworkAnalogOutputDigitalOutputs};
// The same order is passed three times, so the scope, options and analog output lists differ here
// only in their digital block.
constexpr Line kSerialLine{kSerialSignals,       kSerialOrder,          kSerialOrder,
                           kSerialOrder,         {},                    kSerialUnitTexts,
                           kSerialDigitalInputs, kSerialDigitalOutputs, kSerialDigitalOutputs};
// Borrows the serial unit texts, which contain each text its rows name, such as "Counts" for the
// master position.
constexpr Line kSoltLine{kSoltSignals,       kSoltOrder,          kSoltOrder,         kSoltOrder,         {},
                         kSerialUnitTexts,   kSoltDigitalInputs,  kSoltDigitalOutputs, kSoltDigitalOutputs};
// Shares the tail and unit texts of the network line; changing either of those changes both lines.
constexpr Line kLinearLine{kLinearSignals,       kLinearOptionsOrder,   kLinearScopeOrder,
                           kLinearAnalogOutputOrder, kNetworkTail,      kNetworkUnitTexts,
                           kLinearDigitalInputs, kLinearDigitalOutputs, kLinearAnalogOutputDigitalOutputs};

// Translates the enumerator into its bit in Signal::families. The bits do not follow from the
// enumerator's own value, so a new family needs a case here, a branch in LineOf and rows in a
// table.
unsigned FamilyBit(Family family)
{
    switch (family) {
    case Family::VexaAB:
        return kAB;
    case Family::VexaAD:
        return kAD;
    case Family::VexaA:
        return kA;
    case Family::VexaNB:
        return kNB;
    case Family::VexaNV:
        return kNV;
    case Family::VexaT:
        return kT;
    case Family::VexaN:
        return kN;
    case Family::Ostrel:
        return kO;
    case Family::Quen:
        return kQ;
    case Family::Travex:
        return kX;
    case Family::VexaND:
        return kND;
    case Family::Brenn:
        return kBR;
    case Family::Pramo:
        return kPR;
    case Family::Solt:
        break;
    }
    // Reached for Solt, whose case breaks out of the switch, and by a value that has no case.
    return kSO;
}

// VexaA and VexaN list the d-axis current command right after the current feedback.
bool Early72(Family family)
{
    // For these two Fill honours the kEarly72 marker, skips the later 72 and gives the option
    // another label. VexaAB and VexaNB, though on the same lines, keep 72 at its ordinary place.
    return family == Family::VexaA || family == Family::VexaN;
}

// Maps the family to its constant tables. Each method calls this again instead of storing the
// result, and as the returned Line is a constant, the same family gives the same table for the
// catalogue's whole life. Option depends on that, because its index is only valid for the table
// the constructor walked.
const Line& LineOf(Family family)
{
    if (family == Family::Brenn || family == Family::Pramo)
        return kSerialLine;
    if (family == Family::Solt)
        return kSoltLine;
    // Tested before IsNetwork, which is false for the linear families; without this branch Ostrel,
    // Quen and Travex would get the analog tables.
    if (VexaChannelCatalog::IsLinear(family))
        return kLinearLine;
    // The analog line is the fallback for whatever no test above has claimed: VexaAB, VexaAD,
    // VexaA and VexaT.
    return VexaChannelCatalog::IsNetwork(family) ? kNetworkLine : kAnalogLine;
}

// The family's row of a code: a line may hold one code twice for different families.
const Signal* Find(const Line& line, Family family, unsigned code, int variant)
{
    const unsigned bit = FamilyBit(family);
    // Takes the first row on which code, variant and family bit all agree. Code 56 on the linear
    // line has two rows: Ostrel passes the bit 2048 and gets "Plx Initial Position", Quen passes
    // 4096 and gets "Plx Dead Zone Flag". Two rows that agree in all three would hide the second.
    for (const Signal& signal : line.lineSignals)
        if (signal.code == code && signal.variant == variant && (signal.families & bit))
            return &signal;
    // Not an error: orders are shared by families, and callers treat null as "this family does not
    // have the signal".
    return nullptr;
}

} // namespace

// Collects the scales and units that belong to the drive and not to the catalogue. The constructor
// passes the pointers on to the options and never puts them into m_scales or m_units, so OwnsScale
// answers false for them.
VexaChannelCatalog::Bindings VexaChannelCatalog::BindingsOf(VexaADrive& drive)
{
    Bindings bindings;
    // VexaAB is the one class here that binds GetVelocityScale100; the network overload makes the
    // same distinction for VexaNB. The cast makes both arms of the conditional yield a plain
    // TzChannelScale pointer.
    bindings.velocityScale = drive.GetClass() == VexaABDrive::kClassId
                                 ? static_cast<TzChannelScale*>(drive.GetVelocityScale100())
                                 : drive.GetVelocityScale();
    bindings.velocityUnits = drive.GetVelocityUnits();
    bindings.positionScale = drive.GetPositionScale();
    bindings.positionUnits = drive.GetPositionUnits();
    bindings.currentScale = drive.GetCurrentScale();
    return bindings;
}

// Decides by the drive's class id. This overload can return the four analog families only.
VexaChannelCatalog::Family VexaChannelCatalog::FamilyOf(const VexaADrive& drive)
{
    if (drive.GetClass() == VexaABDrive::kClassId)
        return Family::VexaAB;
    if (drive.GetClass() == VexaADDrive::kClassId)
        return Family::VexaAD;
    if (drive.GetClass() == VexaTDrive::kClassId)
        return Family::VexaT;
    // The fallback: a class that is none of the three tested above is treated as VexaA, with
    // VexaA's tables and firmware limits.
    return Family::VexaA;
}

// The network drives keep their scales and units in a set that is asked by kind name, so the
// strings here must be the names under which the set holds them. It serves the linear drives too,
// since FamilyOf recognises them from the same drive type.
VexaChannelCatalog::Bindings VexaChannelCatalog::BindingsOf(VexaNetworkDrive& drive)
{
    const vexaa_units::UnitObjectSet& objects = drive.GetUnitObjects();
    // The cast checks the type at run time: an object that is not a TzChannelScale gives a null
    // scale, which then goes to the options as null.
    const auto scale = [&objects](const char* kind) { return dynamic_cast<TzChannelScale*>(objects.ScaleOf(kind)); };
    Bindings bindings;
    bindings.velocityScale = scale(drive.GetClass() == VexaNBDrive::kClassId ? "VelocityScale100" : "VelocityScale");
    bindings.velocityUnits = objects.UnitsOf("VelocityUnits");
    bindings.positionScale = scale("PositionScale");
    bindings.positionUnits = objects.UnitsOf("PositionUnits");
    bindings.currentScale = scale("CurrentScale");
    return bindings;
}

// Covers the network line and the linear line, as Ostrel, Quen and Travex drives arrive here as
// VexaNetworkDrive. Neither overload of FamilyOf returns Brenn, Pramo or Solt; for those the
// caller has to name the family itself.
VexaChannelCatalog::Family VexaChannelCatalog::FamilyOf(const VexaNetworkDrive& drive)
{
    if (drive.GetClass() == VexaNBDrive::kClassId)
        return Family::VexaNB;
    if (drive.GetClass() == VexaNDDrive::kClassId)
        return Family::VexaND;
    if (drive.GetClass() == VexaNDrive::kClassId)
        return Family::VexaN;
    if (drive.GetClass() == OstrelDrive::kClassId)
        return Family::Ostrel;
    if (drive.GetClass() == QuenDrive::kClassId)
        return Family::Quen;
    if (drive.GetClass() == TravexDrive::kClassId)
        return Family::Travex;
    // Also the answer for a network drive of a class not tested above.
    return Family::VexaNV;
}

// Decides the choice of tables in LineOf. A linear family is not counted as a network family,
// although its drives are of the VexaNetworkDrive type.
bool VexaChannelCatalog::IsLinear(Family family)
{
    return family == Family::Ostrel || family == Family::Quen || family == Family::Travex;
}

// Means the network tables, not the drive type: it is false for Ostrel, Quen and Travex. Callers
// that want those too must ask for them separately, as PPModeMask does.
bool VexaChannelCatalog::IsNetwork(Family family)
{
    return family == Family::VexaNB || family == Family::VexaNV || family == Family::VexaND ||
           family == Family::VexaN;
}

// Creates an option for each signal the family has, whether the masks select it or not; the masks
// are applied later by Add. The list itself is still empty afterwards. The engineering flag is
// used here alone and not kept, so a catalogue made in one mode stays in that mode.
VexaChannelCatalog::VexaChannelCatalog(const Bindings& bindings, Family family, Masks masks, bool engineering)
    : m_family(family), m_masks(masks)
{
    const Line& line = LineOf(family);
    // Until a builder runs the scales keep the base defaults.
    for (int i = 0; i < 4; ++i)
        m_scales.push_back(std::make_unique<TzChannelScale>());
    // The units start without their texts, which SetUnitTexts supplies. The options can take the
    // pointers now because the objects stay put on the heap while the vector grows.
    for (std::size_t i = 0; i < line.unitTexts.size(); ++i)
        m_units.push_back(std::make_unique<TzUnits>());
    // Finds the unit object by its text in the line's table. The text must not be null, so callers
    // test signal.units first; an unknown text returns null and the option has no units.
    const auto units = [this, &line](const char* text) -> TzUnits* {
        for (std::size_t i = 0; i < line.unitTexts.size(); ++i)
            if (std::string_view(line.unitTexts[i]) == text)
                return m_units[i].get();
        return nullptr;
    };
    const unsigned familyBit = FamilyBit(family);
    // Walks the whole table, not an order, so that m_options ends up with one entry for each row.
    for (const Signal& signal : line.lineSignals) {
        // A row of another family still takes a place, filled with null. Without the placeholder
        // the later options would move up and Option would return the wrong signal for a code.
        if (!(signal.families & familyBit)) {
            m_options.push_back(nullptr);
            continue;
        }
        // Stays null for a Bind::None row, while the unit found below still applies: "Bus Voltage"
        // has "Volts" and no scale.
        TzChannelScale* scale = nullptr;
        // The row's own unit text, if this family shows it. It is a first choice that the
        // drive-bound and thousandths cases below replace.
        TzUnits* unit = signal.units && (signal.unitsFamilies & familyBit) ? units(signal.units) : nullptr;
        switch (signal.scale) {
        case Bind::None:
            break;
        // Scale and units come from the drive together, so the signal is shown in the unit the
        // drive's velocity is set to.
        case Bind::DriveVelocity:
            scale = bindings.velocityScale;
            unit = bindings.velocityUnits;
            break;
        // As for velocity, the pair is taken from the drive; a position row has no unit text of
        // its own.
        case Bind::DrivePosition:
            scale = bindings.positionScale;
            unit = bindings.positionUnits;
            break;
        // Normal mode pairs the drive's current scale with the row's own text, mostly "%".
        // Engineering mode replaces both: with own scale 3 a raw 1500 reads 1.500 "Amps".
        case Bind::DriveCurrent:
            scale = engineering ? m_scales[3].get() : bindings.currentScale;
            // The scale was replaced just before, so the unit has to change too, or values in
            // amperes would be labelled "%".
            if (engineering)
                unit = units("Amps");
            break;
        // The four own scales are picked by fixed index. The indices must agree with kFactors and
        // kPrecisions in Fill, which give the scales their meaning later.
        case Bind::Tenths:
            scale = m_scales[0].get();
            break;
        case Bind::Hundredths:
            scale = m_scales[1].get();
            break;
        case Bind::Whole:
            scale = m_scales[2].get();
            break;
        // Sets the unit itself, which is why the rows with this binding leave their unit text
        // null.
        case Bind::Thousandths:
            scale = m_scales[3].get();
            unit = units("Amps");
            break;
        }
        // The catalogue owns the option from here on; the lists receive its bare pointer. The
        // option gets no name yet, because the name depends on the list being built.
        m_options.push_back(std::make_unique<TzChannelOption>(signal.code, scale, unit, signal.analog, true));
    }
    // VexaND names its units at once; the other families when a builder runs.
    if (family == Family::VexaND)
        SetUnitTexts();
}

// Defined in this file, where TzChannelOption, TzChannelScale and TzUnits are complete types;
// destroying the unique_ptr members needs that.
VexaChannelCatalog::~VexaChannelCatalog() = default;

// Tells the catalogue's four scales from those of the drive, so a caller can see which kind an
// option holds. Null is answered with false.
bool VexaChannelCatalog::OwnsScale(const TzScale* scale) const
{
    // Compares addresses, not factors: another scale with factor 10 is not an own one. The cast
    // brings both sides to the base type so that like pointers are compared.
    return scale && std::any_of(m_scales.begin(), m_scales.end(),
                                [scale](const auto& own) { return static_cast<const TzScale*>(own.get()) == scale; });
}

// Writes the texts into the unit objects that the options were given, so options made earlier show
// them too. It can be run again without harm, as it writes the same texts each time.
void VexaChannelCatalog::SetUnitTexts()
{
    const Line& line = LineOf(m_family);
    // Safe to index because m_units was filled with one object for each entry of the same table.
    for (std::size_t i = 0; i < m_units.size(); ++i)
        m_units[i]->SetBaseUnits(line.unitTexts[i]);
}

// Returns the family's option for a code, selected or not, or null when the family has no such
// signal. The extra groups use it with one representative code to see whether the family has the
// group at all.
TzChannelOption* VexaChannelCatalog::Option(unsigned code, int variant) const
{
    const Line& line = LineOf(m_family);
    const Signal* signal = Find(line, m_family, code, variant);
    if (!signal)
        return nullptr;
    // The row's distance from the start of the table is the option's index. Find returns only rows
    // with the family's bit, so the null placeholders are never reached this way.
    return m_options[static_cast<std::size_t>(signal - line.lineSignals.data())].get();
}

// Decides whether the masks let a signal into the list being built. The result depends on m_order
// as well, so a builder must have set the order before this is asked.
bool VexaChannelCatalog::Selected(unsigned code, int variant) const
{
    const Signal* signal = Find(LineOf(m_family), m_family, code, variant);
    if (!signal || !Option(code, variant))
        return false;
    int mask = signal->mask;
    std::uint32_t bit = signal->bit;
    // Applies to the options order alone. Ostrel's trigger masks show why: code 72 normally needs
    // 0x08000000 in the second mask, which is 0x07FE0FFF and lacks it, but the override tests the
    // same bit in the first mask, 0x99FFFFFF, where it is set. In the scope order the normal pair
    // is used, and 0x7FFFF3FC has the bit.
    if (m_order == Order::Options && signal->triggerMask >= 0 && (signal->triggerFamilies & FamilyBit(m_family))) {
        mask = signal->triggerMask;
        bit = signal->triggerBit;
    }
    // The mask number picks the word to test; the same bit value stands for different signals in
    // different words.
    switch (mask) {
    case 1:
        return (m_masks.mask1 & bit) != 0;
    case 2:
        return (m_masks.mask2 & bit) != 0;
    case 3:
        return (m_masks.mask3 & bit) != 0;
    // Set by AddPPModeOptions just before it adds its signals.
    case kPP:
        return (m_ppModeMask & bit) != 0;
    // Mask 0, used by the SAS, collision and linear-system rows: they are offered whenever the
    // family has them, so the group that adds them is the only control.
    default:
        return true;
    }
}

// Appends one signal to the given list, either the catalogue itself or one of its children. A code
// the family lacks or the masks exclude is passed over in silence, which is what lets the orders
// be shared between families.
void VexaChannelCatalog::Add(TzChannelOptionList& list, unsigned code, int variant)
{
    if (!Selected(code, variant))
        return;
    // Dereferenced without a test because Selected has already returned false for a code without a
    // row. The two lookups must use the same variant.
    const Signal& signal = *Find(LineOf(m_family), m_family, code, variant);
    const char* name = signal.name;
    // Codes 79 and 80, for instance, are "Touch Probe Function" and "Touch Probe Status" in a
    // trigger list and use the "TouchProbe" spelling in a channel list.
    if (m_order == Order::Scope && signal.scopeName)
        name = signal.scopeName;
    else if (m_order == Order::AnalogOutput && signal.outputName)
        name = signal.outputName;
    TzChannelOption* option = Option(code, variant);
    // The name is set at each adding and not once in the constructor, because the option object is
    // the same one in each order while its name may differ.
    option->SetName(name);
    list.AddOption(option);
}

// Makes a named group under the catalogue and returns it for filling. It is attached at once, even
// if no signal is added to it later, so callers check first that the group has something to show.
TzChannelOptionList* VexaChannelCatalog::NewChild(const char* name)
{
    auto* child = new TzChannelOptionList;
    child->SetName(name);
    AddChild(child);
    return child;
}

// The common part of the three builders: gives the scales and units their values, then adds the
// main signals in the wanted order. Nothing here empties the list, so signals are appended to what
// it already holds.
void VexaChannelCatalog::Fill(Order order)
{
    // Entry i belongs to m_scales[i]: tenths, hundredths, whole numbers, thousandths. Both arrays
    // need one entry for each scale the constructor made, because the loop below runs to the size
    // of m_scales.
    constexpr double kFactors[] = {10, 100, 1, 1000};
    constexpr int kPrecisions[] = {1, 2, 0, 3};
    for (std::size_t i = 0; i < m_scales.size(); ++i) {
        m_scales[i]->SetBaseScaleFactor(kFactors[i]);
        m_scales[i]->SetPrecision(kPrecisions[i]);
    }
    // VexaND had its texts set in the constructor; for the others this is the first time their
    // units get a text.
    if (m_family != Family::VexaND)
        SetUnitTexts();
    SetName("Channel Options");
    // Must come before the first Add, since Selected and Add read it to choose the mask pair and
    // the name. It keeps its value after the return and so also governs the digital block and the
    // extra groups.
    m_order = order;

    const Line& line = LineOf(m_family);
    const bool early72 = Early72(m_family);
    std::span<const unsigned> codes;
    switch (order) {
    case Order::Options:
        codes = line.options;
        break;
    case Order::Scope:
        codes = line.scope;
        break;
    case Order::AnalogOutput:
        codes = line.analogOutput;
        break;
    }
    for (unsigned code : codes) {
        // The marker is not a signal code and must not reach Add. VexaA and VexaN put 72 here; the
        // others on the same line go on to the next code and meet 72 later.
        if (code == kEarly72) {
            if (early72)
                Add(*this, 72);
            continue;
        }
        // These families have already listed 72 at the marker, and without this it would appear
        // twice. The analog output orders have no marker, so there the ordinary place is the only
        // one and must be kept.
        if (code == 72 && early72 && order != Order::AnalogOutput)
            continue;
        Add(*this, code);
    }
    // Has to follow the loop, because Add gives the option its name from the table and would
    // overwrite a label set earlier. The analog output list keeps the table's name.
    if (early72 && order != Order::AnalogOutput) {
        // Looks up the option itself and not the list, so the label is set even when the masks
        // have kept 72 out.
        if (TzChannelOption* option = Option(72))
            option->SetName("Current Commnad(D-Axis)");
    }
}

// Adds the digital signals after the main ones, then the line's tail. With subLists the single
// inputs and outputs go into two child lists and "Fault" follows; without it only "Digital I/O"
// appears.
void VexaChannelCatalog::AddDigitalBlock(bool subLists)
{
    // Solt must be handled first: its inputs, outputs and "Fault" can be switched on while
    // "Digital I/O" is off, which the shared test of kDigital below would not allow.
    if (m_family == Family::Solt) {
        // "Digital I/O", each sub-list and "Fault" have their own category bits.
        Add(*this, 15);
        if (!subLists)
            return;
        const Line& line = LineOf(m_family);
        // Tested before the child list is made, so that a mask without inputs does not leave an
        // empty "Digital Inputs" group.
        if (m_masks.mask1 & kSoltInputsBit) {
            TzChannelOptionList* inputs = NewChild("Digital Inputs");
            for (unsigned code : line.inputs)
                Add(*inputs, code);
        }
        if (m_masks.mask1 & kSoltOutputsBit) {
            TzChannelOptionList* outputs = NewChild("Digital Outputs");
            for (unsigned code : line.outputs)
                Add(*outputs, code);
        }
        // Add tests the bit of this row, 0x00400000, so "Fault" may be missing while both child
        // lists are there.
        Add(*this, kSoltFault);
        return;
    }
    // One test for the whole block. A mask such as 0x997F7FFF, which lacks 0x8000, drops the
    // digital signals and both child lists together.
    if (m_masks.mask1 & kDigital) {
        Add(*this, 15);
        if (subLists) {
            const Line& line = LineOf(m_family);
            TzChannelOptionList* inputs = NewChild("Digital Inputs");
            for (unsigned code : line.inputs)
                Add(*inputs, code);
            TzChannelOptionList* outputs = NewChild("Digital Outputs");
            // The choice matters on the network and linear lines, whose analog output lists
            // include 271 "Alarm Output"; on the others both spans are the same.
            for (unsigned code : m_order == Order::AnalogOutput ? line.analogOutputOutputs : line.outputs)
                Add(*outputs, code);
            // Looks up variant 1 of code 271. With the default variant this would add "Alarm
            // Output" again on the families that have it.
            Add(*this, 271, kFaultVariant);
        }
    }
    // Stands outside the test of kDigital on purpose of the result: a list without digital signals
    // can still hold the codes 49 to 58, each tested against its own bit in the second mask.
    if (m_order != Order::AnalogOutput)
        for (unsigned code : LineOf(m_family).tail)
            Add(*this, code);
}

// Builds the trigger form of the list: the options order, in which the trigger mask overrides
// apply, with the digital signals singly selectable in child lists.
void VexaChannelCatalog::BuildOptions()
{
    Fill(Order::Options);
    AddDigitalBlock(true);
}

// Builds the channel form. A channel gets the digital signals as the one entry "Digital I/O", so
// the child lists and "Fault" are left out.
void VexaChannelCatalog::BuildScopeOptions()
{
    Fill(Order::Scope);
    AddDigitalBlock(false);
}

// Builds the analog output form. It has the child lists but not the tail, and the outputs come
// from the line's separate analog output set.
void VexaChannelCatalog::AddAnalogOutputOptions()
{
    Fill(Order::AnalogOutput);
    AddDigitalBlock(true);
}

// Appends the SAS group for the families that have it. Its rows have mask 0, so no mask switches
// it off; not calling this is the way to leave it out.
void VexaChannelCatalog::AddShortAngleSearchOptions()
{
    // One code stands for the whole group, which works because the rows 141 to 148 of a table all
    // name the same families. A change to one of those rows should be made to all eight.
    if (!Option(141))
        return;
    TzChannelOptionList* sas = NewChild("Short Angle Search Function");
    for (unsigned code = 141; code <= 148; ++code)
        Add(*sas, code);
}

// Appends the collision group, which has rows for Quen alone. A builder must have run before,
// because 149 is shown in tenths and the factor 10 is set by Fill.
void VexaChannelCatalog::AddCollisionDetectionOptions()
{
    // Tests 149 and not 96, since 96 is a different signal on VexaT, the estimated inertia ratio,
    // and would wrongly open this group there.
    if (!Option(149))
        return;
    TzChannelOptionList* collision = NewChild("Collision Detection Function");
    // Neither code is in the linear orders, so on Quen this child list is the one place where they
    // appear.
    for (unsigned code : {96u, 149u})
        Add(*collision, code);
}

// Appends the 32 linear-system signals straight to the main list, without a child list. No test of
// the family is needed: the variant 2 rows name Ostrel and Travex, so for the others Add finds
// nothing.
void VexaChannelCatalog::AddLinearSystemOptions()
{
    for (unsigned code : kLinearSystemSignals)
        Add(*this, code, kLinearSystemVariant);
}

// Appends the "PP Mode" group. The mask is a separate argument because these signals have a
// category word of their own, apart from the three given to the constructor.
void VexaChannelCatalog::AddPPModeOptions(std::uint32_t mask)
{
    // Must be stored before the loop, as Selected reads it for each of the group's rows.
    m_ppModeMask = mask;
    // Zero would let no signal through, so the group is left out altogether and not shown empty.
    if (mask == 0)
        return;
    TzChannelOptionList* pp = NewChild("PP Mode");
    for (unsigned code : kPPModeSignals)
        Add(*pp, code);
}

namespace vexa_catalog {

using Family = VexaChannelCatalog::Family;

// Gives the category words for the channel list. The newer a drive's firmware, the more bits it
// gets, and each bit stands for the rows of the family's own table: 0x40 in the third word is 96
// on VexaT but 93 on VexaAB. The same number can thus mean different signals for two families.
VexaChannelCatalog::Masks ScopeChannelMasks(Family family, std::uint32_t firmware, bool hbrEdition)
{
    switch (family) {
    case Family::VexaN:
        // The HBR edition's word opens 49 to 58 and closes 46, 47, 59 to 61 and 72, without regard
        // to the firmware. Otherwise version 276 adds the bits 0x78000000, which are 72, 59, 60
        // and 61. In the third word version 514 brings 63, 64 and 81 to 84, version 517 adds 65,
        // 93 to 95, 97 and 98, and version 522 adds 111.
        return {0x19FFFFFF, hbrEdition ? 0x07FF33FCu : (firmware >= 276 ? 0x7801F3FCu : 0x0001F3FCu),
                firmware >= 522   ? 0x001FFFFFu
                : firmware >= 517 ? 0x00000FFFu
                : firmware >= 514 ? 0x0000030Fu
                                  : 0u};
    // The one bit of the third word is code 96, offered from firmware 516 on. The second word
    // leaves out 0x10 to 0x200, so the codes 36 to 41 do not appear.
    case Family::VexaT:
        return {0x19FFFFFF, 0x001FF00C, firmware >= 516 ? 0x00000040u : 0u};
    case Family::VexaAB:
    case Family::VexaAD:
        // Fixed, without a firmware limit. The low bits 0x1 to 0x8 of the third word are clear, so
        // the edge counters 81 to 84 are not offered. VexaAB has no row for 111, so the bit
        // 0x00100000 has an effect on VexaAD alone.
        return {0x19FFFFFF, 0x001FF00C, 0x001FFCF0};
    // Reaches the words of VexaAB in steps: version 276 adds 72 and 59 to 61, version 517 brings
    // 65, 93 to 95, 97 and 98, and version 522 adds 111. At version 300, for example, the second
    // word is complete and the third is still 0.
    case Family::VexaA:
        return {0x19FFFFFF, firmware >= 276 ? 0x001FF00Cu : 0x0001F00Cu,
                firmware >= 522 ? 0x001FFCF0u : (firmware >= 517 ? 0x00000CF0u : 0u)};
    case Family::VexaNB:
    case Family::VexaNV:
        // The same words that VexaN reaches in the ordinary edition at firmware 522.
        return {0x19FFFFFF, 0x7801F3FC, 0x001FFFFF};
    case Family::Ostrel:
        // The second word includes 0x07FE0000, so the tail 49 to 58 is offered, whereas Quen's
        // word below lacks those bits.
        return {0x99FFFFFF, 0x7FFFF3FC, 0x001FFFFF};
    case Family::Quen:
        return {0x99FFFFFF, 0x7801F3FC, 0x001FFFFF};
    case Family::Travex:
        // The third word holds just the four edge counters 81 to 84.
        return {0x19FFFFFF, 0x07FF33FC, 0x0000000F};
    case Family::VexaND:
        break;
    case Family::Brenn:
    case Family::Pramo:
    case Family::Solt:
        // The serial line's scope pages build their lists with masks of their own
        // (SerialScope::MakeOptionList): no Vexa line's signal is offered for them.
        return {};
    }
    // The words of VexaND: the third is 0, so none of its mask 3 signals is offered as a channel.
    return {0x19FFFFFF, 0x0001F3FC, 0};
}

// Gives the category words for the trigger list. They are tested in the options order, so rows
// with a trigger override look at another word than in the channel list. No third word here has
// the bits 0x1000 to 0x4000, which keeps 100 to 102 out although the options order names them.
VexaChannelCatalog::Masks ScopeTriggerMasks(Family family, std::uint32_t firmware, bool hbrEdition)
{
    switch (family) {
    case Family::VexaN:
        // The same firmware steps as for the channels, but without 0x0001C000 in the second word:
        // the filter signals 46 to 48 can be shown and not triggered on.
        return {0x19FFFFFF, hbrEdition ? 0x07FE33FCu : (firmware >= 276 ? 0x780033FCu : 0x000033FCu),
                firmware >= 522   ? 0x00100FFFu
                : firmware >= 517 ? 0x00000FFFu
                : firmware >= 514 ? 0x0000030Fu
                                  : 0u};
    case Family::VexaT:
        // With the third word 0, code 96 is a channel on VexaT but not a trigger.
        return {0x19FFFFFF, 0x001E300C, 0};
    case Family::VexaAB:
    case Family::VexaAD:
        return {0x19FFFFFF, 0x001E300C, 0x00100CF0};
    case Family::VexaA:
        // Follows the channel words of VexaA at the same versions 276, 517 and 522, again without
        // 46 to 48.
        return {0x19FFFFFF, firmware >= 276 ? 0x001E300Cu : 0x0000300Cu,
                firmware >= 522 ? 0x00100CF0u : (firmware >= 517 ? 0x00000CF0u : 0u)};
    case Family::VexaNB:
    case Family::VexaNV:
        return {0x19FFFFFF, 0x780033FC, 0x00100FFF};
    case Family::Ostrel:
        // The bit 0x08000000 of the first word serves two signals here: 27 by its row and 72 by
        // its trigger override.
        return {0x99FFFFFF, 0x07FE0FFF, 0x00100FFF};
    case Family::Quen:
        return {0x99FFFFFF, 0x00100FFF, 0x00100FFF};
    case Family::Travex:
        return {0x19FFFFFF, 0x07FE33FC, 0x0000000F};
    case Family::VexaND:
        break;
    case Family::Brenn:
    case Family::Pramo:
    case Family::Solt:
        return {}; // as for the channels
    }
    return {0x19FFFFFF, 0x00100FFF, 0x00100FFF};
}

// Gives the words for a fault trace list. The first has no 0x8000, so the digital block is left
// out, and the third is 0.
VexaChannelCatalog::Masks NetworkFaultTraceMasks(Family family, bool hbrEdition)
{
    // VexaNB never gets the codes 49 to 58, even in the HBR edition. For the others that edition
    // adds 0x07FE0000 to the second word, and AddDigitalBlock adds the tail although the digital
    // signals are off.
    const bool plx = hbrEdition && family != Family::VexaNB;
    return {0x997F7FFF, plx ? 0x07FE33FCu : 0x000033FCu, 0};
}

// Returns either the full mask or 0, and 0 makes AddPPModeOptions leave the group out.
std::uint32_t PPModeMask(Family family, std::uint32_t firmware)
{
    // Asked before the test below, because IsNetwork is false for the linear families. Travex is
    // not named, falls through to that test and gets 0, in keeping with its table, which has no
    // such rows.
    if (family == Family::Ostrel || family == Family::Quen)
        return kPPModeMask;
    // VexaN needs firmware 522: version 521 gives 0 and version 522 the full mask. The other three
    // network families have the group at any version.
    if (!VexaChannelCatalog::IsNetwork(family) || (family == Family::VexaN && firmware < 522))
        return 0;
    return kPPModeMask;
}

// Makes a finished channel list, owned by the caller. Each extra group is tried for each family
// and drops out by itself where it does not apply, so there is no choice by family here beyond the
// masks.
std::unique_ptr<VexaChannelCatalog> MakeScopeChannelList(const VexaChannelCatalog::Bindings& bindings, Family family,
                                                         std::uint32_t firmware, bool engineering, bool hbrEdition)
{
    auto list = std::make_unique<VexaChannelCatalog>(bindings, family,
                                                     ScopeChannelMasks(family, firmware, hbrEdition), engineering);
    // Has to be the first step, since it sets the order and the scale factors that the groups
    // after it rely on. The sequence of the calls is also the sequence in which the groups stand
    // in the list.
    list->BuildScopeOptions();
    list->AddLinearSystemOptions();
    // The mask is worked out from the same firmware number as the channel masks, so a VexaN drive
    // gains this group at the version at which its third mask is complete.
    list->AddPPModeOptions(PPModeMask(family, firmware));
    list->AddShortAngleSearchOptions();
    list->AddCollisionDetectionOptions();
    return list;
}

// Makes a finished trigger list. It differs from the channel list in its masks, in offering the
// digital signals singly and in having no "PP Mode" group.
std::unique_ptr<VexaChannelCatalog> MakeScopeTriggerList(const VexaChannelCatalog::Bindings& bindings, Family family,
                                                         std::uint32_t firmware, bool engineering, bool hbrEdition)
{
    auto list = std::make_unique<VexaChannelCatalog>(bindings, family,
                                                     ScopeTriggerMasks(family, firmware, hbrEdition), engineering);
    // Must precede the groups below, as in the channel list. It leaves the order at Options, so
    // their lookups go by the trigger rules.
    list->BuildOptions();
    list->AddLinearSystemOptions();
    list->AddShortAngleSearchOptions();
    list->AddCollisionDetectionOptions();
    return list;
}

// Reads family, firmware, engineering mode and edition from the drive and the program at the time
// of the call. The list does not follow later changes; it has to be made anew.
std::unique_ptr<VexaChannelCatalog> MakeScopeChannelList(VexaADrive& drive)
{
    return MakeScopeChannelList(VexaChannelCatalog::BindingsOf(drive), VexaChannelCatalog::FamilyOf(drive),
                                drive.FirmwareVersion(), boot_mode::IsEngineeringMode(), vexa_drive::HbrEdition());
}

// The trigger list is a catalogue of its own with its own options, so a name set while building it
// does not alter the channel list.
std::unique_ptr<VexaChannelCatalog> MakeScopeTriggerList(VexaADrive& drive)
{
    return MakeScopeTriggerList(VexaChannelCatalog::BindingsOf(drive), VexaChannelCatalog::FamilyOf(drive),
                                drive.FirmwareVersion(), boot_mode::IsEngineeringMode(), vexa_drive::HbrEdition());
}

// Serves the linear drives as well as the network ones, since FamilyOf tells them apart by class
// id.
std::unique_ptr<VexaChannelCatalog> MakeScopeChannelList(VexaNetworkDrive& drive)
{
    return MakeScopeChannelList(VexaChannelCatalog::BindingsOf(drive), VexaChannelCatalog::FamilyOf(drive),
                                drive.FirmwareVersion(), boot_mode::IsEngineeringMode(), vexa_drive::HbrEdition());
}

// For an Ostrel, say, this leads through FamilyOf to the linear tables, the Ostrel trigger masks
// and, after the builder, the linear-system and SAS signals.
std::unique_ptr<VexaChannelCatalog> MakeScopeTriggerList(VexaNetworkDrive& drive)
{
    return MakeScopeTriggerList(VexaChannelCatalog::BindingsOf(drive), VexaChannelCatalog::FamilyOf(drive),
                                drive.FirmwareVersion(), boot_mode::IsEngineeringMode(), vexa_drive::HbrEdition());
}

} // namespace vexa_catalog
