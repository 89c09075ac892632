/*
 * Describes the Brenn tuning page and its tree node as constant data for the shared gain tuning
 * engines. One table defines the settings and monitors; the lists after it (properties, gates,
 * gain sets, enable groups, copy rows, node groups) point back into it by name, with an id where a
 * name repeats. A renamed row therefore has to be renamed in each list that refers to it. Firmware
 * limits appear both in the gates and in the node groups and have to agree. Three accessor
 * functions at the end gather everything into the page record, the node record and the command
 * record.
 */
#include "drives/tuning/SerialTuningParts.h"
#include "drives/tuning/SerialTuningTables.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

#include <array>

namespace {

using namespace drive_param;
using namespace serial_tuning;
using tuning::Entry;
using tuning::Ref;

// The composite names below double as lookup keys: fields name their composite by them, and the
// property, gate and copy lists refer to the same constants. Using the constant instead of a
// repeated literal keeps these links from drifting apart.
constexpr const char* kOnlineTuning = "Online Tuning (Ft-0.03)";
// 0xF0F0 keeps the first and third of four hex characters. The online tuning default 0700 masks to
// 0000, which is also the default that the table gives to this composite.
constexpr const char* kMask = "Online Tuning (Ft-0.03) Masking with 0xF0F0";
constexpr const char* kRealTime = "Real Time Gain Optimization";
constexpr const char* kVibration = "OVS Mode";
constexpr const char* kConfiguration = "Velocity Regulator Configuration";
constexpr const char* kAux1 = "Auxiliary Function Selection 1";
constexpr const char* kAux2 = "Auxiliary Function Selection 2";

// A version is packed as major << 16, minor << 8 and a last number in the low byte: 1.30.0 is
// 0x10000 + 0x1E00 = 0x11E00. Versions can thus be ordered by comparing plain integers.
constexpr std::uint32_t k130 = 0x11E00; // 1.30.0: the real-time optimization, the damping
// The two limits cut the firmware into three spans. Version 1.31.0, 0x11F00, lies between them:
// parameter 123 is already the moving average filter there, while parameter 119 is still the high
// error output offset.
constexpr std::uint32_t k132 = 0x12000; // 1.32.0: parameter 119 becomes "Vff"

// Extends the shared integrator modes with value 4 for this drive, leaving the shared list as it
// is for its other users.
constexpr auto kBrennIntegratorModes =
    drive_lists::Join(kIntegratorModes, std::array<Option, 1>{{{4, "Automatic Disable"}}});
constexpr OptionList kBrennIntegratorModeList = List(Options::Long, 2, kBrennIntegratorModes);
// The values are the masked text read as one hex number, so they use just the first and third
// characters. 0x10 is 0010, giving '0' and '1'; 0x1000 gives '1' and '0'; 0x2000 gives '2' and
// '0'. These are the character pairs in kEnableStates, so a new mode needs a row there too.
constexpr std::array<Option, 4> kRealTimeModes{{{0, "Disable"},
                                                {0x10, "Inertia Free + Notch Filter"},
                                                {0x1000, "Inertia Estimation + Notch Filter"},
                                                {0x2000, "Inertia Estimation + Resonance Suppression"}}};
constexpr OptionList kRealTimeList = List(Options::Long, 2, kRealTimeModes);
// The values run from 0 to 9, so each fits the single character that this mode takes up in the
// second auxiliary function text.
constexpr std::array<Option, 10> kSwitchModes{{{0, "1st Gain Fix"},
                                               {1, "2nd Gain Fix"},
                                               {2, "Digital Input (G-SEL)"},
                                               {3, "Current Command"},
                                               {4, "Velocity Command"},
                                               {5, "Position Error"},
                                               {6, "Position Command"},
                                               {7, "In-Position"},
                                               {8, "Velocity"},
                                               {9, "Position Command and Speed"}}};
constexpr OptionList kSwitchModeList = List(Options::Long, 2, kSwitchModes);

// A setting with a fixed factor of 1, its range on the drive's value ("" : no units).
constexpr Def Unit(int id, const char* name, const char* units, double min, double max, const char* value)
{
    // With a factor of 1 the drive's number and the shown number are the same, so the limits can
    // be read either way: the response level runs from 1 to 150 in both.
    return {.id = id, .name = name, .kind = Kind::Ulong, .units = units, .scale = 1, .range = Range::Drive,
            .min = min, .max = max, .valueKind = Value::Shown, .value = value};
}
// Builds both kinds of damping row. The limits apply to the drive's number, not the shown one: a
// frequency of 10000 is 100.00 Hz at a factor of 100, and a ratio of 999 is 0.999 at a factor of
// 1000.
constexpr Def Damping(int id, const char* name, bool ratio)
{
    // Factor and precision go together: two decimals for 100 and three for 1000, so that a change
    // of one drive count stays visible. If one is changed, the other has to follow.
    return {.id = id, .name = name, .kind = Kind::Long, .units = ratio ? "" : "Hz", .scale = ratio ? 1000.0 : 100.0,
            .precision = ratio ? 3 : 2, .range = Range::Drive, .max = ratio ? 999.0 : 10000.0,
            .valueKind = Value::Shown, .value = "0"};
}
// Gives the command current and the three phase currents the same percent unit and the same scale
// object, so the four readings can be compared directly.
constexpr Def CurrentMonitor(int number, const char* name)
{
    return Monitor(number, name, "%", nullptr, "CurrentScale", 3);
}

// Neither name nor id is unique in this table. "P" stands for 102, 128, 133 and 138, and "Low Pass
// Filter Bandwidth" for 107, 108 and 109, so references to them carry an id. In turn, 119 is both
// "Vff" and the high error output offset, and 123 is both the moving average filter and the
// configuration composite, so an id alone is not enough either. Settings in units of 0.2ms count
// steps: the moving average default of 200 is 40 ms, and the longest gain switching delay, 10000,
// is 2 s.
const Def kTable[] = {
    Unit(100, "Velocity Regulator Response Level", "%", 1, 150, "50"),
    Unit(101, "System Gain", "Hz", 10, 500, "50"),
    Gain(102, "P", nullptr, 10000, "60"),
    Gain(103, "Integrator Gain", nullptr, 60000, "26"),
    Choice(117, "Integrator Mode", kBrennIntegratorModeList, "0"),
    Gain(118, "I Gain Disable Threshold", nullptr, 3000, "100"),
    Gain(104, "D", nullptr, 1000, "0"),
    {.id = 119, .name = "Vff", .kind = Kind::Ulong, .units = "", .scaleObject = "VelocityScale",
     .range = Range::Drive, .max = 6000, .valueKind = Value::Shown, .value = "0"},
    Gain(108, "Low Pass Filter Bandwidth", "Hz", 10000, "1000"),
    Gain(105, "Error Filter Bandwidth", "Hz", 2500, "30"),
    Gain(106, "Kp", "Hz", 700, "20"),
    Gain(115, "Kff", "%", 100, "0"),
    Gain(116, "Kff Low Pass Filter Bandwidth", "Hz", 2500, "200"),
    Gain(109, "Low Pass Filter Bandwidth", "Hz", 1000, "0"),
    {.id = 123, .name = "Moving Average Filter", .kind = Kind::Long, .units = "0.2ms", .range = Range::Shown,
     .max = 1000, .valueKind = Value::Shown, .value = "200"},
    InUnits(119, "High Error Output Offset", "VelocityUnits", "VelocityScale", 450, "0", Hidden),
    InUnits(120, "High Error Output Threshold", "PositionUnits", "PositionScale", 50000, "1000", Hidden),
    Choice(121, "Gain", kGainList, "1"),
    Gain(107, "Low Pass Filter Bandwidth", "Hz", 10000, "300"),
    Gain(110, "1st Resonant Frequency Suppression Filter", "Hz", 10000, "10000"),
    Gain(112, "2nd Resonant Frequency Suppression Filter", "Hz", 10000, "10000"),
    Gain(111, "1st Resonant Frequency Suppression Filter Width", nullptr, 20, "10", 1),
    Gain(113, "2nd Resonant Frequency Suppression Filter Width", nullptr, 20, "10", 1),
    Gain(114, "2nd Resonant Frequency Suppression Filter Depth", nullptr, 100, "100"),
    Composite(3, kOnlineTuning, "0700"),
    Composite(-1, kMask, "0000"),
    Field(kRealTime, kMask, 0, kRealTimeList, "0", 0, 4),
    AutotuningSpeed(kOnlineTuning),
    Field("Off-Line Tuning Mode", kOnlineTuning, 3, kOffLineModeList, "1"),
    Composite(122, kVibration, "0000"),
    Field("On-Line Resonant Frequency Suppression Mode", kVibration, 3, kVibrationModeList, "0"),
    Field("On-Line Resonant Frequency Suppression Gain", kVibration, 2, kLowHighList, "0"),
    Composite(123, kConfiguration, "0000"),
    Field("Velocity Command Filter on Follower", kConfiguration, 3, kDisableEnableList, "0"),
    Field("Gain Change Enable", kAux1, 1, kDisableEnableList, "0"),
    Field("Mode of Gain Switching", kAux2, 1, kSwitchModeList, "0"),
    Unit(124, "Delay Time of Gain Switching", ".2ms", 0, 10000, "0"),
    Unit(125, "Level of Gain Switching", "", 0, 10000, "0"),
    Unit(126, "Hysteresis of Gain Switching", "", 0, 10000, "0"),
    Unit(127, "Position Gain Switching Time", ".2ms", 0, 10000, "0"),
    Gain(128, "P", nullptr, 10000, "60"),
    Gain(129, "Integrator Gain", nullptr, 60000, "26"),
    Gain(132, "Low Pass Filter Bandwidth (VReg)", "Hz", 10000, "1000"),
    Gain(130, "Kp", "Hz", 700, "20"),
    Gain(131, "Low Pass Filter Bandwidth (IReg)", "Hz", 10000, "300"),
    Gain(133, "P", nullptr, 10000, "60"),
    Gain(134, "Integrator Gain", nullptr, 60000, "26"),
    Gain(137, "Low Pass Filter Bandwidth (VReg)", "Hz", 10000, "1000"),
    Gain(135, "Kp", "Hz", 700, "20"),
    Gain(136, "Low Pass Filter Bandwidth (IReg)", "Hz", 10000, "300"),
    Gain(138, "P", nullptr, 10000, "60"),
    Gain(139, "Integrator Gain", nullptr, 60000, "26"),
    Gain(142, "Low Pass Filter Bandwidth (VReg)", "Hz", 10000, "1000"),
    Gain(140, "Kp", "Hz", 700, "20"),
    Gain(141, "Low Pass Filter Bandwidth (IReg)", "Hz", 10000, "300"),
    Damping(309, "1st Damping Frequency", false),
    Damping(310, "1st Damping Ratio", true),
    Damping(311, "2nd Damping Frequency", false),
    Damping(312, "2nd Damping Ratio", true),
    Monitor(0, "Feedback Velocity", nullptr, "VelocityUnits", "VelocityScale", 1),
    Monitor(2, "Error", nullptr, "VelocityUnits", "VelocityScale", 1),
    Monitor(1, "Command Velocity", nullptr, "VelocityUnits", "VelocityScale", 1),
    Monitor(4, "Follower Position", nullptr, "PositionUnits", "PositionScale"),
    Monitor(6, "Error", nullptr, "PositionUnits", "PositionScale"),
    Monitor(5, "Master Position", "Counts", nullptr, nullptr),
    CurrentMonitor(3, "Command Current"),
    CurrentMonitor(0x10, "U Phase Current"),
    CurrentMonitor(0x11, "V Phase Current"),
    CurrentMonitor(0x12, "W Phase Current"),
};

// Composites are listed here whole and their fields are not: the off-line tuning mode, for
// example, is covered by the online tuning text that holds it. The masked composite is left out as
// well, since it only repeats part of that text. Repeated names carry their id; without it, "P"
// could mean any of four rows.
const Ref kProperties[] = {
    {kConfiguration},
    {"Moving Average Filter"},
    {"1st Damping Frequency"},
    {"1st Damping Ratio"},
    {"2nd Damping Frequency"},
    {"2nd Damping Ratio"},
    {kAux1},
    {kAux2},
    {"Delay Time of Gain Switching"},
    {"Level of Gain Switching"},
    {"Hysteresis of Gain Switching"},
    {"Position Gain Switching Time"},
    {"Velocity Regulator Response Level"},
    {"System Gain"},
    {kOnlineTuning},
    {"Integrator Mode"},
    {"I Gain Disable Threshold"},
    {"Low Pass Filter Bandwidth", 108},
    {"Kff"},
    {"Kff Low Pass Filter Bandwidth"},
    {"P", 102},
    {"Integrator Gain", 103},
    {"D"},
    {"Kp", 106},
    {"Low Pass Filter Bandwidth", 109},
    {"High Error Output Offset"},
    {"High Error Output Threshold"},
    {"Low Pass Filter Bandwidth", 107},
    {"Gain"},
    {"1st Resonant Frequency Suppression Filter"},
    {"2nd Resonant Frequency Suppression Filter"},
    {"1st Resonant Frequency Suppression Filter Width"},
    {"2nd Resonant Frequency Suppression Filter Width"},
    {"2nd Resonant Frequency Suppression Filter Depth"},
    {"P", 128},
    {"Integrator Gain", 129},
    {"Low Pass Filter Bandwidth (VReg)", 132},
    {"Kp", 130},
    {"Low Pass Filter Bandwidth (IReg)", 131},
    {"P", 133},
    {"Integrator Gain", 134},
    {"Low Pass Filter Bandwidth (VReg)", 137},
    {"Kp", 135},
    {"Low Pass Filter Bandwidth (IReg)", 136},
    {"P", 138},
    {"Integrator Gain", 139},
    {"Low Pass Filter Bandwidth (VReg)", 142},
    {"Kp", 140},
    {"Low Pass Filter Bandwidth (IReg)", 141},
    {kVibration},
    {"Error Filter Bandwidth"},
    {"Vff"},
};

constexpr Command kCommands[] = {{"TAT", "01", 1}, {"ETC", "11", 1}};

// Parameters 119 and 123 have two meanings by firmware; the 1.30.0 rows and the older
// velocity regulator configuration.
const tuning::Gate kGates[] = {
    {.attribute = {kRealTime}, .from = k130, .hides = true},
    {.attribute = {"Moving Average Filter"}, .from = k130, .hides = true, .zeroes = true},
    {.attribute = {"1st Damping Frequency"}, .from = k130, .hides = true},
    {.attribute = {"1st Damping Ratio"}, .from = k130, .hides = true},
    {.attribute = {"2nd Damping Frequency"}, .from = k130, .hides = true},
    {.attribute = {"2nd Damping Ratio"}, .from = k130, .hides = true},
    {.attribute = {kConfiguration}, .from = k130, .hides = true, .older = true},
    {.attribute = {"Velocity Command Filter on Follower"}, .from = k130, .hides = true, .older = true},
    {.attribute = {"Vff"}, .from = k132, .hides = true, .zeroes = true},
    {.attribute = {"High Error Output Offset"}, .from = k132, .hides = true, .older = true, .zeroes = true},
    {.attribute = {"High Error Output Threshold"}, .from = k132, .hides = true, .older = true,
     .visibilityOnly = true, .shownIn = tuning::Edition::Eng},
};

// These are the four rows built by CurrentMonitor. Their names occur once in the table, so no ids
// are needed.
const Ref kCurrentMonitors[] = {{"Command Current"}, {"U Phase Current"}, {"V Phase Current"}, {"W Phase Current"}};

// The main set comes first, then the 2nd, 3rd and 4th. Position links the sets: each row holds the
// velocity P and integrator gains, the velocity filter, Kp and the current filter, in that order.
// The ids do not rise along a row: the third place is 108, 132, 137 and 142. Sorting a row by id
// would put Kp where the other sets have their velocity filter.
const tuning::GainSet kGainSets[] = {
    {{{"P", 102}, {"Integrator Gain", 103}, {"Low Pass Filter Bandwidth", 108}, {"Kp", 106},
      {"Low Pass Filter Bandwidth", 107}}},
    {{{"P", 128}, {"Integrator Gain", 129}, {"Low Pass Filter Bandwidth (VReg)", 132}, {"Kp", 130},
      {"Low Pass Filter Bandwidth (IReg)", 131}}},
    {{{"P", 133}, {"Integrator Gain", 134}, {"Low Pass Filter Bandwidth (VReg)", 137}, {"Kp", 135},
      {"Low Pass Filter Bandwidth (IReg)", 136}}},
    {{{"P", 138}, {"Integrator Gain", 139}, {"Low Pass Filter Bandwidth (VReg)", 142}, {"Kp", 140},
      {"Low Pass Filter Bandwidth (IReg)", 141}}},
};

// The real-time gain optimization (characters 0 and 2 of the online tuning text) and
// what it leaves to the user: group A the velocity loop and vibration settings, group B
// the current filter, group C the resonance filters.
constexpr tuning::EnableState kEnableStates[] = {
    {'0', '0', {true, true, true}},
    {'0', '1', {false, true, true}},
    {'1', '0', {false, false, true}},
    {'2', '0', {false, false, false}},
};
// The three flags of an enable state stand for groups A, B and C in that order. Mode 0x10 gives
// the characters '0' and '1', hence {false, true, true}: this group is locked while the current
// filter and the resonance filters stay open. Of the four gain sets only the main one appears in
// the groups; sets 2 to 4 are in none of them.
const Ref kGroupA[] = {{"System Gain"},
                       {"P", 102},
                       {"Integrator Gain", 103},
                       {"Low Pass Filter Bandwidth", 108},
                       {"Kp", 106},
                       {"On-Line Resonant Frequency Suppression Mode"},
                       {"On-Line Resonant Frequency Suppression Gain"},
                       {"1st Damping Frequency"},
                       {"1st Damping Ratio"},
                       {"2nd Damping Frequency"},
                       {"2nd Damping Ratio"}};
// Locked in both inertia estimation modes, 0x1000 and 0x2000, but open in the inertia free mode.
const Ref kGroupB[] = {{"Low Pass Filter Bandwidth", 107}};
// Locked only in mode 0x2000, the one that includes resonance suppression. The modes with a notch
// filter leave these settings to the user.
const Ref kGroupC[] = {{"1st Resonant Frequency Suppression Filter"},
                       {"2nd Resonant Frequency Suppression Filter"},
                       {"1st Resonant Frequency Suppression Filter Width"},
                       {"2nd Resonant Frequency Suppression Filter Width"},
                       {"2nd Resonant Frequency Suppression Filter Depth"}};

// ---- the copy from a Pramo drive --------------------------------------------------------

using tuning::CopyRow;

// The source is given by its Pramo id alone, because the two drives number the same setting
// differently: the integrator mode is 112 there and 117 here.
constexpr CopyRow From(Ref target, int source) { return {.target = target, .sourceId = source}; }
// Gives the target a constant instead of a source value. The two versions bound the firmware for
// which the row counts, and 0 leaves that side open; with both at 0 the row has no firmware limit.
constexpr CopyRow Fixed(Ref target, double value, std::uint32_t from = 0, std::uint32_t below = 0)
{
    return {.target = target, .fixed = value, .from = from, .below = below};
}
// Carries a composite over as one text, with all its fields inside. The source is found by name,
// which may differ between the drives: the online tuning text is "Pr-0.03" on the Pramo and
// "Ft-0.03" here.
constexpr CopyRow Text(const char* target, const char* source)
{
    return {.target = {target}, .sourceName = source, .text = true};
}

// Settings taken from the Pramo page mix with constants. The 3rd and 4th gain sets and the
// resonance filter widths and depth get the same numbers as their defaults in kTable (60, 26,
// 1000, 20 and 300 for a gain set), so a changed default has to be changed here too. The 2nd set
// comes from 611 to 615, whose order differs from the ids here: 613 is Kp, 614 the current filter
// and 615 the velocity filter. Rows that fix one field stand after the text row of its composite,
// since the text brings a value for that field as well.
const CopyRow kFromPramo[] = {
    Fixed({kRealTime}, 0, k130),
    Text(kOnlineTuning, "Online Tuning (Pr-0.03)"),
    Text(kVibration, "OVS Mode"),
    Text(kConfiguration, "Velocity Regulator Configuration"),
    {.target = {kAux1}, .sourceName = kAux1, .text = true, .fromDrive = true},
    {.target = {kAux2}, .sourceName = kAux2, .text = true, .fromDrive = true},
    From({"Velocity Regulator Response Level"}, 100),
    From({"System Gain"}, 101),
    From({"P", 102}, 102),
    From({"Integrator Gain", 103}, 103),
    From({"Integrator Mode"}, 112),
    From({"I Gain Disable Threshold"}, 113),
    From({"D"}, 604),
    From({"Low Pass Filter Bandwidth", 108}, 106),
    {.target = {"Error Filter Bandwidth"}, .sourceId = 605, .internal = true},
    Fixed({"Vff"}, 0),
    From({"Kp", 106}, 104),
    From({"Kff"}, 110),
    From({"Kff Low Pass Filter Bandwidth"}, 111),
    From({"Low Pass Filter Bandwidth", 109}, 107),
    From({"High Error Output Offset"}, 114),
    From({"High Error Output Threshold"}, 115),
    From({"Gain"}, 116),
    From({"Low Pass Filter Bandwidth", 107}, 105),
    From({"1st Resonant Frequency Suppression Filter"}, 108),
    From({"2nd Resonant Frequency Suppression Filter"}, 109),
    Fixed({"1st Resonant Frequency Suppression Filter Width"}, 10),
    Fixed({"2nd Resonant Frequency Suppression Filter Width"}, 10),
    Fixed({"2nd Resonant Frequency Suppression Filter Depth"}, 100),
    Fixed({"Velocity Command Filter on Follower"}, 0, 0, k130),
    Fixed({"Gain Change Enable"}, 0),
    Fixed({"Mode of Gain Switching"}, 0),
    Fixed({"Delay Time of Gain Switching"}, 0),
    Fixed({"Level of Gain Switching"}, 0),
    Fixed({"Hysteresis of Gain Switching"}, 0),
    Fixed({"Position Gain Switching Time"}, 0),
    From({"P", 128}, 611),
    From({"Integrator Gain", 129}, 612),
    From({"Low Pass Filter Bandwidth (VReg)", 132}, 615),
    From({"Kp", 130}, 613),
    From({"Low Pass Filter Bandwidth (IReg)", 131}, 614),
    Fixed({"P", 133}, 60),
    Fixed({"Integrator Gain", 134}, 26),
    Fixed({"Low Pass Filter Bandwidth (VReg)", 137}, 1000),
    Fixed({"Kp", 135}, 20),
    Fixed({"Low Pass Filter Bandwidth (IReg)", 136}, 300),
    Fixed({"P", 138}, 60),
    Fixed({"Integrator Gain", 139}, 26),
    Fixed({"Low Pass Filter Bandwidth (VReg)", 142}, 1000),
    Fixed({"Kp", 140}, 20),
    Fixed({"Low Pass Filter Bandwidth (IReg)", 141}, 300),
    Fixed({"1st Damping Frequency"}, 0, k130),
    Fixed({"1st Damping Ratio"}, 0, k130),
    Fixed({"2nd Damping Frequency"}, 0, k130),
    Fixed({"2nd Damping Ratio"}, 0, k130),
};

constexpr int kPramoDrive = -136;
constexpr int kPramoTuning = -125;
// A copy source is described by two class ids, one for the drive and one for its tuning page,
// together with the rows that translate its settings.
const tuning::CopySource kCopies[] = {{.driveClassId = kPramoDrive, .pageClassId = kPramoTuning, .rows = kFromPramo}};

// ---- the tuning node -------------------------------------------------------------------

constexpr tuning::Versions kFrom130{.from = k130};
// Meets kFrom130 at 1.30.0 without gap or overlap: 1.29.0 is 0x11D00 and falls here, while 0x11E00
// itself belongs to the newer span.
constexpr tuning::Versions kBelow130{.below = k130};

const Entry kRoot[] = {Own("Velocity Regulator Response Level"), Own("System Gain")};
// "Vff" has no version limit in this list; its limit of 1.32.0 stands in kGates. The ids on P, the
// integrator gain and the filter select the main set.
const Entry kVelocity[] = {Own("P", 102),
                           Own("Integrator Gain", 103),
                           Own("Integrator Mode"),
                           Own("I Gain Disable Threshold"),
                           Own("D"),
                           Own("Vff"),
                           Own("Low Pass Filter Bandwidth", 108),
                           Own("Error Filter Bandwidth")};
// kAnyId is passed for the moving average filter only to reach the version argument after it; the
// name is unique and needs no id. The same version limit also stands in kGates, and the two have
// to be changed together.
const Entry kPosition[] = {Own("Kp", 106),
                           Own("Kff"),
                           Own("Kff Low Pass Filter Bandwidth"),
                           Own("Low Pass Filter Bandwidth", 109),
                           Own("Moving Average Filter", tuning::kAnyId, kFrom130),
                           Own("High Error Output Offset"),
                           Own("High Error Output Threshold")};
const Entry kCurrent[] = {Own("Gain"),
                          Own("Low Pass Filter Bandwidth", 107),
                          Own("1st Resonant Frequency Suppression Filter"),
                          Own("2nd Resonant Frequency Suppression Filter"),
                          Own("1st Resonant Frequency Suppression Filter Width"),
                          Own("2nd Resonant Frequency Suppression Filter Width"),
                          Own("2nd Resonant Frequency Suppression Filter Depth")};
// The node shows the single fields, where kProperties lists the composites that hold them. The
// real-time row has its own version limit because the other rows of this group exist on older
// firmware too.
const Entry kAutotuning[] = {Own(kRealTime, tuning::kAnyId, kFrom130), Own("Autotuning Speed"),
                             Own("Off-Line Tuning Mode"), Own("On-Line Resonant Frequency Suppression Mode"),
                             Own("On-Line Resonant Frequency Suppression Gain")};
// The row has no limit of its own, since its whole group is restricted to firmware below 1.30.0 in
// kGroups.
const Entry kConfigurationRows[] = {Own("Velocity Command Filter on Follower")};
const Entry kSwitching[] = {Own("Gain Change Enable"),           Own("Mode of Gain Switching"),
                            Own("Delay Time of Gain Switching"), Own("Level of Gain Switching"),
                            Own("Hysteresis of Gain Switching"), Own("Position Gain Switching Time")};
// The rows follow the order of the matching set in kGainSets, which is not the order of the ids.
// Sets 3 and 4 keep the same pattern.
const Entry kSet2[] = {Own("P", 128), Own("Integrator Gain", 129), Own("Low Pass Filter Bandwidth (VReg)", 132),
                       Own("Kp", 130), Own("Low Pass Filter Bandwidth (IReg)", 131)};
const Entry kSet3[] = {Own("P", 133), Own("Integrator Gain", 134), Own("Low Pass Filter Bandwidth (VReg)", 137),
                       Own("Kp", 135), Own("Low Pass Filter Bandwidth (IReg)", 136)};
const Entry kSet4[] = {Own("P", 138), Own("Integrator Gain", 139), Own("Low Pass Filter Bandwidth (VReg)", 142),
                       Own("Kp", 140), Own("Low Pass Filter Bandwidth (IReg)", 141)};
const Entry kDamping[] = {Own("1st Damping Frequency"), Own("1st Damping Ratio"), Own("2nd Damping Frequency"),
                          Own("2nd Damping Ratio")};

// The first group has no name, so its two rows stand without a heading. A version limit on a group
// covers the heading together with its rows: the configuration group belongs to firmware below
// 1.30.0 and vibration suppression to 1.30.0 and later, so a drive has one or the other.
const tuning::Group kGroups[] = {
    {0, nullptr, false, kRoot},
    {40583, "Main Velocity Regulator Gains", true, kVelocity},
    {0, "Main Position Regulator Gains", true, kPosition},
    {0, "Main Current Regulator Gains", true, kCurrent},
    {0, "Autotuning", true, kAutotuning},
    {0, "Velocity Regulator Configuration", true, kConfigurationRows, kBelow130},
    {40617, "Gain Switching", true, kSwitching},
    {0, "2nd Regulator Gains", true, kSet2},
    {0, "3rd Regulator Gains", true, kSet3},
    {0, "4th Regulator Gains", true, kSet4},
    {0, "Vibration Suppression", true, kDamping, kFrom130},
};

// The numbers have to match those in BrennCommands, and 42510 has to match the save command in
// BrennNode. A number changed only here would give a row whose command the node does not
// recognise.
const tuning::CommandRow kRows[] = {
    {0, "Start Off-Line Autotuning", 42512},    {0, "Copy Main Gains To 2nd Gains", 42518},
    {0, "Copy Main Gains To 3rd Gains", 42519}, {0, "Copy Main Gains To 4th Gains", 42520},
    {0, "Copy Main Gains To all Gains", 42521}, {0, "Save Parameters", 42510},
};

} // namespace

namespace serial_tuning {

// The record is built on the first call and lives until the program ends, so the returned
// reference stays valid for every page that uses it.
const tuning::GainTuningRecord& BrennRecord()
{
    // The class id repeats BrennTuning::kClassId and has to stay equal to it. The mask entries tie
    // the real-time mode to the online tuning text: the field lies in the masked composite, whose
    // target is the full text. The enable groups must stay in the order A, B, C, because the flags
    // in kEnableStates are matched by position. Designated initialisers also have to follow the
    // declaration order of the members, or the code does not compile.
    static const tuning::GainTuningRecord record{
        .page = {.classId = -108, .version = 0x12705, .nameId = 0, .name = "Tuning", .table = kTable,
                 .properties = kProperties, .status = kStatus, .commands = kCommands, .gates = kGates,
                 .gatesByDrive = true},
        .systemGain = "System Gain",
        .iGainMode = "Integrator Mode",
        .threshold = "I Gain Disable Threshold",
        .thresholdRules = kThresholdRules,
        .resetOnWrite = kResetOnWrite,
        .relatives = {},
        .currentMonitors = kCurrentMonitors,
        .gainSets = kGainSets,
        .copies = kCopies,
        .mask = kMask,
        .maskTarget = kOnlineTuning,
        .maskFollowsTarget = true,
        .maskField = kRealTime,
        .enableStates = kEnableStates,
        .enableGroups = {kGroupA, kGroupB, kGroupC},
        .motorPageClass = -110,
        .motorRow = "Inertia Ratio",
    };
    return record;
}

const tuning::NodeRecord& BrennNode()
{
    // The firmware gates are switched on here, which the version limits in kGroups and its rows
    // depend on. The save command is the number of the "Save Parameters" row.
    static const tuning::NodeRecord record{
        .menu = 306, .subMenu = 7, .titleId = 0, .title = "%s - Tuning", .icon = 19715, .helpTopic = 1208,
        .propsHelpTopic = 1257, .labels = false, .properties = kGroups, .rootName = "Tuning",
        .status = kStatusGroups, .statusName = nullptr, .rows = kRows, .saveCommand = 42510,
        .firmwareGates = true,
    };
    return record;
}

const tuning::GainNodeCommands& BrennCommands()
{
    // The copy and autotuning numbers are those of kRows. Entries left at 0 stand for commands
    // that have no row on this node. The real-time choice names the field that the question is
    // about: off-line autotuning changes the tuning mode and moves the motor, so the user is asked
    // first.
    static const tuning::GainNodeCommands commands{
        .family = "Brenn", .startAutotuning = 42512, .copyTo2ndAlias = 0, .copyTo2nd = 42518, .copyTo3rd = 42519,
        .copyTo4th = 42520, .copyToAll = 42521, .autotuningTest = 0, .programmedRun = 0, .enableDrive = 42500,
        .testPeriodMs = 0, .realTimeChoice = kRealTime,
        .realTimeQuestion = "Caution! Current tuning mode is Real time Gain Optimize. Tuning mode will change to "
                            "Off-Line.\n Off-Line Autotuning will run even with the Drive Disabled.\nThis will move "
                            "the motor. Do you want to continue with Off-Line Autotuning?",
    };
    return commands;
}

} // namespace serial_tuning
