// The VexaAB tuningless page and its tree node as records of the tuningless engines.

#include "drives/tuning/VexaABTuningTables.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"
#include "drives/tuning/VexaABTuningAutoSetup.h"

#include <array>

namespace {

using namespace drive_param;
using tuning::Edition;
using tuning::Entry;
using tuning::Ref;
using tuning::Source;

// The first of two on/off lists. Its entries come from DriveOptionLists.h, and the list below runs
// the other way round, so check which one a field names before reading or editing its digit.
constexpr OptionList kDisableEnable = List(Options::Long, 2, drive_lists::kDisableEnable);
// Here 0 means Enable and 1 means Disable, so a zero digit leaves the function on. For example,
// "0001" in the composite "Current Command LPF Bandwidth Interlocking" sets digit 0, which
// disables the 1st bandwidth interlocking for gain tuning.
constexpr std::array<Option, 2> kEnableDisableEntries{{{0, "Enable"}, {1, "Disable"}}};
// Rows in kTable hold the address of their option list, so a list must live at least as long as
// the table. Constants at namespace scope do.
constexpr OptionList kEnableDisable = List(Options::Long, 2, kEnableDisableEntries);
// These are the values of digit 0 of the "Tuning Mode" composite. Zero is plain gain tuning, so
// the table default "0000" starts with both tuningless modes off.
constexpr std::array<Option, 3> kModes{
    {{0, "Gain Tuning"}, {1, "Tuningless + Inertia Estimation"}, {2, "Tuningless + No Inertia Estimation"}}};
// The 2 passed to List is not the number of entries: the same 2 goes with this list of three and
// with the load level list of four.
constexpr OptionList kModeList = List(Options::Long, 2, kModes);
// Digit 1 of the "Tuning Mode" composite picks from these. "0010" keeps mode 0 and selects Belt.
constexpr std::array<Option, 3> kLoadTypes{{{0, "Ball screw"}, {1, "Belt"}, {2, "Linear"}}};
constexpr OptionList kLoadTypeList = List(Options::Long, 2, kLoadTypes);
// Digit 2 of the "Tuning Mode" composite, so "0100" switches the estimated inertia to Usage.
constexpr std::array<Option, 2> kUsage{{{0, "Not Usage"}, {1, "Usage"}}};
constexpr OptionList kUsageList = List(Options::Long, 2, kUsage);
// Digit 3, the leftmost character, of the current command composite. The default 0 covers both
// signs, and "1000" restricts the band to Positive Only.
constexpr std::array<Option, 3> kBands{{{0, "Positive and Negative"}, {1, "Positive Only"}, {2, "Negative Only"}}};
constexpr OptionList kBandList = List(Options::Long, 2, kBands);
// Digit 1 of the autotune composite: "0010" selects Reverse -, while digit 0 beside it belongs to
// the resonance fault setting.
constexpr std::array<Option, 2> kDirections{{{0, "Forward +"}, {1, "Reverse -"}}};
constexpr OptionList kDirectionList = List(Options::Long, 2, kDirections);
// The stored value is one less than the number in the text: 0 is Mode1 and 2 is Mode3. Digit 0 of
// the smart tuning composite holds it.
constexpr std::array<Option, 3> kPositioning{{{0, "Mode1: Positioning Priority"},
                                              {1, "Mode2: Positioning with minimum overshoot"},
                                              {2, "Mode3: Path Tracking"}}};
constexpr OptionList kPositioningList = List(Options::Long, 2, kPositioning);
// Stored value 0 shows as "1st Order". The table row that uses this list gives its default as that
// text and not as an index, so a change of wording here has to be made there too.
constexpr std::array<Option, 2> kOrders{{{0, "1st Order"}, {1, "2nd Order"}}};
constexpr OptionList kOrderList = List(Options::Long, 2, kOrders);
// Values are zero-based while the labels count from 1. The table default "1" for "Load Inertia
// Ratio Level" therefore means "Load Level 2(5)".
constexpr std::array<Option, 4> kLevels{{{0, "Load Level 1(3)"}, {1, "Load Level 2(5)"}, {2, "Load Level 3(10)"},
                                         {3, "Load Level 4(20)"}}};
constexpr OptionList kLevelList = List(Options::Long, 2, kLevels);

// This text is also the name of the composite's own digit 0 field, so the name alone does not tell
// the two rows apart. The composite has id 123 and the field has id -1.
constexpr const char* kModeComposite = "Tuning Mode";
constexpr const char* kInterlocking = "Current Command LPF Bandwidth Interlocking";
constexpr const char* kAutoTune = "AutoTune Function";
constexpr const char* kSmart = "Smart Tuning Mode Setting";
constexpr const char* kInterlockingSetting = "Interlocking Function Setting";
constexpr const char* kAdvanced = "Current Controller Advanced Function";
constexpr const char* kPoc = "POC Interlocking Setting";

constexpr Def Composite(int id, const char* name, const char* text, unsigned flags = 0)
{
    // The value is the whole digit string, kept as text so that leading zeros survive: "0111" has
    // to stay four characters for the field positions to hold. Pass Hidden for a composite that
    // should carry that flag.
    return {.id = id, .name = name, .kind = Kind::Composite, .valueKind = Value::Text, .value = text, .flags = flags};
}
// A field of one digit: D0 is the rightmost character.
constexpr Def Field(const char* name, const char* composite, int digit, const OptionList* options,
                    const char* value = "0")
{
    // The id is -1 because a field has no parameter number of its own: it is found through the
    // composite's name and a character position. With four characters, digit 0 gives start 3 and
    // digit 3 gives start 0. In "0012" the "Tuning Mode" field reads "2" and "Load Type" reads
    // "1". A digit outside 0..3 would point outside the string.
    return {.id = -1, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = value,
            .composite = composite, .start = 3 - digit, .length = 1, .options = options};
}
// A signed number, range 0..max in drive units.
constexpr Def Number(int id, const char* name, const char* units, double max, const char* value, double scale = 0,
                     int precision = -1)
{
    // The default is given as shown, but max is in drive units, so the two differ whenever a scale
    // is set. "Load Inertia Ratio Setting" has scale 10: its default "5.0" is 50 in the drive, and
    // its max of 3000 shows as 300.0. Leaving out scale and precision passes 0 and -1.
    return {.id = id, .name = name, .kind = Kind::Long, .units = units, .scale = scale, .precision = precision,
            .range = Range::Drive, .max = max, .valueKind = Value::Shown, .value = value};
}
// Builds a read-only value that needs neither units nor scale. Read-only values that need either,
// such as "Velocity Feedback(Peak)", are written out in the table.
constexpr Def Result(int id, const char* name)
{
    return {.id = id, .name = name, .kind = Kind::Long, .valueKind = Value::Shown, .value = "0", .flags = ReadOnly};
}

// Each composite stands ahead of its digit fields, and a field names its composite by the shared
// constant. Rows written out in full need something the helpers do not set: a choice with its own
// id, units or scale taken from a named object, an unsigned kind, or a range in shown units.
// "Target Velocity" also has separate rotary and linear defaults, "1000" and "1.000". The names
// are the keys that the lists below repeat, so renaming a row means changing each list that uses
// it, down to the spelling of "Slide Surface" beside "Sliding Surface".
const Def kTable[] = {
    Composite(123, kModeComposite, "0000", Hidden),
    Field("Tuning Mode", kModeComposite, 0, &kModeList),
    Field("Load Type", kModeComposite, 1, &kLoadTypeList),
    Field("Use Estimated Inertia", kModeComposite, 2, &kUsageList),
    Number(124, "Tuningless Gain", "%", 100, "30"),
    Number(126, "Load Inertia Ratio Setting", "Load / Motor", 3000, "5.0", 10, 1),
    {.id = 125, .name = "Load Inertia Ratio Level", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
     .options = &kLevelList},
    {.id = Id(4, 69), .name = "Estimated Inertia Ratio", .kind = Kind::Long, .scale = 1000, .precision = 3,
     .valueKind = Value::Shown, .value = "0", .flags = ReadOnly},
    Number(427, "Current Command LPF Bandwidth (Tuningless)", "Hz", 10000, "804"),
    Number(228, "Path Tracking Velocity Smoothing", "Hz", 6000, "100"),
    Number(229, "Path Tracking Velocity Feedforward Smoothing", "Hz", 6000, "10"),
    Composite(428, kInterlocking, "0000", Hidden),
    Field("1st Current Command LPF Bandwidth Interlocking(Gain Tuning)", kInterlocking, 0, &kEnableDisable),
    Field("Current Command LPF Bandwidth Interlocking(Tuningless)", kInterlocking, 1, &kEnableDisable),
    Field("Current Command Feedforward", kInterlocking, 2, &kDisableEnable),
    Field("Current Limit Band", kInterlocking, 3, &kBandList),
    Number(533, "Target Position", "Turn", 1000, "3.0", 10, 1),
    {.id = 534, .name = "Target Velocity", .kind = Kind::Long, .unitsObject = "VelocityUnits",
     .scaleObject = "VelocityScale", .range = Range::Drive, .max = 6000, .valueKind = Value::Shown, .value = "1000",
     .rotary = "1000", .linear = "1.000"},
    Number(535, "Acc/Dec Time", "ms", 1000, "50"),
    Number(331, "Position Smoothing Filter", nullptr, 1000, "19.4", 10, 1),
    Number(537, "Target Tact Time", "ms", 1000, "20"),
    Composite(536, kAutoTune, "0000", Hidden),
    Field("Direction", kAutoTune, 1, &kDirectionList),
    Field("Detect Excessive Resonance Fault", kAutoTune, 0, &kEnableDisable),
    Number(227, "Velocity Command Smoothing Filter", "Hz", 10000, "193.6", 10, 1),
    Number(230, "Persistent Oscillation Compensator BPF Center Frequency", "Hz", 10000, "300"),
    Number(232, "Persistent Oscillation Compensator BPF Upper Cut-off Frequency", "Hz", 10000, "600"),
    Number(233, "Persistent Oscillation Compensator BPF Lower Cut-off Frequency", "Hz", 10000, "150"),
    Number(234, "Persistent Oscillation Compensator Kd Gain", nullptr, 10000, "10"),
    Number(235, "Persistent Oscillation Compensator Kr Filter Bandwidth", "Hz", 10000, "50"),
    Composite(231, kPoc, "0000"),
    Field("Persistent Oscillation Compensator Interlocking", kPoc, 0, &kEnableDisable),
    Field("Persistent Oscillation Compensator Enable", kPoc, 1, &kDisableEnable),
    Number(334, "Outer Loop P Gain", nullptr, 6000, "1014"),
    {.id = 128, .name = "Viscous Friction Coefficient", .kind = Kind::Long,
     .unitsObject = "ViscousFrictionCoefficientUnits", .scale = 100, .precision = 2, .range = Range::Drive,
     .max = 10000, .valueKind = Value::Shown, .value = "0"},
    Number(132, "Tuningless Fine Gain", nullptr, 100, "0"),
    Number(133, "Tuningless Feedforward Gain", nullptr, 500, "0"),
    Composite(127, kSmart, "0000", Hidden),
    Field("Smart Tuning Positioning Mode", kSmart, 0, &kPositioningList),
    Field("Command Smoothing Filter Interlocking", kSmart, 1, &kEnableDisable),
    Field("Viscous Friction Compensator", kSmart, 2, &kDisableEnable),
    Field("On-Line Parameter Estimation", kSmart, 3, &kDisableEnable),
    Number(436, "DDC Gain", nullptr, 60, "28"),
    {.id = 437, .name = "Sliding Surface Slope (G1 Gain)", .kind = Kind::Ulong, .units = "%", .range = Range::Shown,
     .max = 1000, .valueKind = Value::Shown, .value = "100"},
    Composite(438, kInterlockingSetting, "0111"),
    Field("DDC Interlocking", kInterlockingSetting, 0, &kEnableDisable),
    Field("Slide Surface Slope Interlocking", kInterlockingSetting, 1, &kEnableDisable),
    Field("Outer Loop P Gain Interlocking", kInterlockingSetting, 2, &kEnableDisable),
    Composite(439, kAdvanced, "0000"),
    {.id = -1, .name = "DDC Q-Filter Order Select", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "1st Order", .composite = kAdvanced, .start = 0, .length = 1, .options = &kOrderList},
    {.id = 441, .name = "DDC Q-Value", .kind = Kind::Ulong, .scale = 1000, .precision = 3, .range = Range::Drive,
     .max = 1000, .valueKind = Value::Shown, .value = "0.707"},
    Result(Id(5, 107), "State"),
    Result(Id(5, 108), "TactTime"),
    Result(Id(5, 109), "Overshoot"),
    Result(Id(5, 117), "Load Factor(Peak)"),
    {.id = Id(5, 116), .name = "Velocity Feedback(Peak)", .kind = Kind::Long, .unitsObject = "VelocityUnits",
     .scaleObject = "VelocityScale", .precision = 1, .valueKind = Value::Shown, .value = "0", .flags = ReadOnly},
};

// Refers to rows of kTable by name, in an order of its own. All seven composites are listed along
// with their fields, and no read-only row is: those are in kStatus.
const Ref kProperties[] = {
    {kModeComposite},
    {"Tuningless Gain"},
    {"Load Inertia Ratio Level"},
    {"Load Inertia Ratio Setting"},
    {"Current Command LPF Bandwidth (Tuningless)"},
    {kInterlocking},
    {"Current Command Feedforward"},
    {"Current Limit Band"},
    {"Load Type"},
    {"Use Estimated Inertia"},
    {"1st Current Command LPF Bandwidth Interlocking(Gain Tuning)"},
    {"Current Command LPF Bandwidth Interlocking(Tuningless)"},
    {"Path Tracking Velocity Smoothing"},
    {"Path Tracking Velocity Feedforward Smoothing"},
    {"Target Position"},
    {"Target Velocity"},
    {"Acc/Dec Time"},
    {"Position Smoothing Filter"},
    {"Target Tact Time"},
    {kAutoTune},
    {"Direction"},
    {"Velocity Command Smoothing Filter"},
    {"Viscous Friction Coefficient"},
    {kSmart},
    {"Command Smoothing Filter Interlocking"},
    {"Smart Tuning Positioning Mode"},
    {"Viscous Friction Compensator"},
    {"On-Line Parameter Estimation"},
    {"Persistent Oscillation Compensator BPF Center Frequency"},
    {"Persistent Oscillation Compensator BPF Upper Cut-off Frequency"},
    {"Persistent Oscillation Compensator BPF Lower Cut-off Frequency"},
    {"Persistent Oscillation Compensator Kd Gain"},
    {"Persistent Oscillation Compensator Kr Filter Bandwidth"},
    {"Outer Loop P Gain"},
    {"Tuningless Fine Gain"},
    {"Tuningless Feedforward Gain"},
    {"DDC Gain"},
    {"Sliding Surface Slope (G1 Gain)"},
    {kInterlockingSetting},
    {"DDC Interlocking"},
    {"Slide Surface Slope Interlocking"},
    {"Outer Loop P Gain Interlocking"},
    {kAdvanced},
    {"DDC Q-Filter Order Select"},
    {"DDC Q-Value"},
    {kPoc},
    {"Persistent Oscillation Compensator Interlocking"},
    {"Persistent Oscillation Compensator Enable"},
};

// These six are exactly the rows of kTable flagged ReadOnly. A new read-only result belongs here
// and not in kProperties.
const Ref kStatus[] = {{"Estimated Inertia Ratio"}, {"State"}, {"TactTime"}, {"Overshoot"}, {"Load Factor(Peak)"},
                       {"Velocity Feedback(Peak)"}};

// The order is not numeric and says nothing about purpose. TuninglessRecord() assigns each role by
// its text, for example "TAS01" to stop and "TAS04" to servo on, so a renamed command has to be
// changed in both places.
constexpr Command kCommands[] = {{"TAS00", "", 0}, {"TAS02", "", 0}, {"TAS03", "", 0}, {"TAS01", "", 0},
                                 {"TAS04", "", 0}};

// Handed to the page engine as tuninglessSettings. All four names have rows in kTable, three of
// them as digits of a composite and the bandwidth as a number with its own id.
const char* const kTuninglessSettings[] = {"Load Type", "Use Estimated Inertia",
                                           "Current Command LPF Bandwidth Interlocking(Tuningless)",
                                           "Current Command LPF Bandwidth (Tuningless)"};
// A single digit field whose composite also holds tuningless settings, so the field has to be
// named by itself and not through its composite. The opposite list, tuninglessOnly, is empty in
// this record.
const char* const kGainTuningOnly[] = {"1st Current Command LPF Bandwidth Interlocking(Gain Tuning)"};
// None of these names has a row in kTable, so a search of this page's own table will not find
// them. A misspelt name here cannot be caught by comparing it with the table above.
const char* const kTuningGains[] = {
    "Velocity Regulator Response Level", "Main Velocity Regulator Gain", "1st Velocity Regulator P Gain",
    "1st Velocity Regulator I Gain", "Velocity Regulator I Gain Mode", "Velocity Regulator I Gain Disable Threshold",
    "Velocity Regulator D Gain", "Velocity Regulator Kff Gain", "Velocity Command LPF Bandwidth",
    "Velocity Error Filter Bandwidth", "1st Position Regulator Kp Gain", "Position Regulator Kff Gain",
    "Position Regulator Kff LPF Bandwidth", "Position Command LPF Bandwidth", "Off-Line Auto Tuning Velocity",
    "Off-Line Auto Tuning Mode", "Gain Change Enable", "Mode of Gain Switching", "Delay Time of Gain Switching",
    "Level of Gain Switching", "Hysteresis of Gain Switching", "Position Gain Switching Time",
    "2nd Velocity Regulator P Gain", "2nd Velocity Regulator I Gain", "2nd Position Regulator Kp Gain",
    "2nd Current Command LPF Bandwidth", "3rd Velocity Regulator P Gain", "3rd Velocity Regulator I Gain",
    "3rd Position Regulator Kp Gain", "3rd Current Command LPF Bandwidth", "4th Velocity Regulator P Gain",
    "4th Velocity Regulator I Gain", "4th Position Regulator Kp Gain", "4th Current Command LPF Bandwidth",
    "1st Current Command LPF Bandwidth"};
// The four fields of the interlocking composite, in digit order 0 to 3. The record pairs them with
// that composite as keptFields and keptComposite, so a changed digit layout in kTable has to be
// followed here.
const char* const kInterlockFields[] = {"1st Current Command LPF Bandwidth Interlocking(Gain Tuning)",
                                        "Current Command LPF Bandwidth Interlocking(Tuningless)",
                                        "Current Command Feedforward", "Current Limit Band"};
// Holds the interlocking composite, its four fields, and the tuningless bandwidth that one of
// those fields interlocks.
const char* const kEnabledOnAttach[] = {"Current Command LPF Bandwidth (Tuningless)", kInterlocking,
                                        "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)",
                                        "Current Command LPF Bandwidth Interlocking(Tuningless)",
                                        "Current Command Feedforward", "Current Limit Band"};
// This list differs from kEnabledOnAttach: it has three of the interlocking fields but leaves out
// "Current Limit Band", and it names no composite. Adding a parameter to one list does not add it
// to the other.
const char* const kShownOnAttach[] = {
    "Smart Tuning Positioning Mode", "Position Smoothing Filter", "Velocity Command Smoothing Filter",
    "Command Smoothing Filter Interlocking", "Viscous Friction Compensator", "Viscous Friction Coefficient",
    "Target Position", "Target Velocity", "Target Tact Time", "Acc/Dec Time", "Detect Excessive Resonance Fault",
    "Direction", "Current Command LPF Bandwidth (Tuningless)",
    "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)",
    "Current Command LPF Bandwidth Interlocking(Tuningless)", "Current Command Feedforward"};

// ---- the tuningless node --------------------------------------------------------------

constexpr Entry Own(const char* name) { return {Source::Own, name}; }
// Names a parameter of the resonant source and not of this page, so its text has to match that
// source's table and not kTable.
constexpr Entry Filter(const char* name) { return {Source::Resonant, name}; }

// "Tuning Mode" is written out because it is the one entry with a third value. The name belongs to
// both the composite and its field, and -1 is the id that Field() gives to a field.
const Entry kRoot[] = {{Source::Own, "Tuning Mode", -1}, {Source::Resonant, "ANF Function"}, Own("Tuningless Gain"),
                       Own("Tuningless Fine Gain"), Own("Load Inertia Ratio Setting")};
// Nearly all of these are the page's own parameters. "Moving Average Filter" comes from the tuning
// source, so it must not be turned into an Own entry: kTable has no such row.
const Entry kAdvancedSettings[] = {
    Own(kSmart), Own("Smart Tuning Positioning Mode"), Own("Load Type"), Own("Use Estimated Inertia"),
    Own("Load Inertia Ratio Level"), Own("Position Smoothing Filter"), Own("Velocity Command Smoothing Filter"),
    Own("Command Smoothing Filter Interlocking"), Own("Viscous Friction Compensator"),
    Own("On-Line Parameter Estimation"), Own("Viscous Friction Coefficient"), {Source::Tuning, "Moving Average Filter"},
    Own("Outer Loop P Gain Interlocking"), Own("Outer Loop P Gain"), Own("Slide Surface Slope Interlocking"),
    Own("Sliding Surface Slope (G1 Gain)"), Own("DDC Interlocking"), Own("DDC Gain"), Own("DDC Q-Filter Order Select"),
    Own("DDC Q-Value")};
// Both rows are plain numbers in Hz with a drive range of 0 to 6000, and no scale is applied to
// them.
const Entry kPathTracking[] = {Own("Path Tracking Velocity Smoothing"),
                               Own("Path Tracking Velocity Feedforward Smoothing")};
// Covers the inputs of a setup run. "Dwell Time" is the exception in ownership: it is read from
// the resonant source, while the other six have rows in kTable.
const Entry kAutosetup[] = {Own("Target Position"), Own("Target Velocity"), Own("Target Tact Time"),
                            Own("Acc/Dec Time"), Own("Detect Excessive Resonance Fault"), Own("Direction"),
                            {Source::Resonant, "Dwell Time"}};
// Mixes three sources in one group. The filters come as frequency, width and depth for each of
// five filters. AutoSetupRecord() names only the first three filters, so the 4th and 5th are shown
// here without being part of that record.
const Entry kCurrentGains[] = {
    {Source::Tuning, "Main Current Regulator Gain"},
    Own("Current Command Feedforward"),
    Own("Current Command LPF Bandwidth Interlocking(Tuningless)"),
    Own("Current Command LPF Bandwidth (Tuningless)"),
    Filter("1st Resonant Frequency Suppression Filter"),
    Filter("1st Resonant Frequency Suppression Filter Width"),
    Filter("1st Resonant Frequency Suppression Filter Depth"),
    Filter("2nd Resonant Frequency Suppression Filter"),
    Filter("2nd Resonant Frequency Suppression Filter Width"),
    Filter("2nd Resonant Frequency Suppression Filter Depth"),
    Filter("3rd Resonant Frequency Suppression Filter"),
    Filter("3rd Resonant Frequency Suppression Filter Width"),
    Filter("3rd Resonant Frequency Suppression Filter Depth"),
    Filter("4th Resonant Frequency Suppression Filter"),
    Filter("4th Resonant Frequency Suppression Filter Width"),
    Filter("4th Resonant Frequency Suppression Filter Depth"),
    Filter("5th Resonant Frequency Suppression Filter"),
    Filter("5th Resonant Frequency Suppression Filter Width"),
    Filter("5th Resonant Frequency Suppression Filter Depth"),
};
// The interlocking and enable entries are digits 0 and 1 of one composite, "POC Interlocking
// Setting", while the other five are parameters with their own ids. The composite itself is not
// shown in this group.
const Entry kOscillation[] = {Own("Persistent Oscillation Compensator BPF Center Frequency"),
                              Own("Persistent Oscillation Compensator Interlocking"),
                              Own("Persistent Oscillation Compensator Enable"),
                              Own("Persistent Oscillation Compensator BPF Upper Cut-off Frequency"),
                              Own("Persistent Oscillation Compensator BPF Lower Cut-off Frequency"),
                              Own("Persistent Oscillation Compensator Kd Gain"),
                              Own("Persistent Oscillation Compensator Kr Filter Bandwidth")};
// The first group has id 0 and a null name, so code that prints group names must allow for null;
// the node record carries the root text separately as rootName. "Path Tracking Mode Settings" is
// the only group with its flag set to true.
const tuning::Group kGroups[] = {
    {0, nullptr, false, kRoot},
    {45485, "Advanced Settings", false, kAdvancedSettings},
    {45670, "Path Tracking Mode Settings", true, kPathTracking},
    {45486, "Autosetup Settings", false, kAutosetup},
    {40599, "Main Current Regulator Gains", false, kCurrentGains},
    {61476, "Persistent Oscillation Filter", false, kOscillation},
};

// Stands apart from the run results below because it goes in the unnamed first status group.
const Entry kStatusRoot[] = {Own("Estimated Inertia Ratio")};
// Five results of this page plus the RMS current, which is read from the drive object because
// kTable has no row for it.
const Entry kTuningInfo[] = {Own("State"), Own("TactTime"), Own("Overshoot"), Own("Velocity Feedback(Peak)"),
                             {Source::Drive, "Current Feedback(RMS)"}, Own("Load Factor(Peak)")};
const tuning::Group kStatusGroups[] = {
    {0, nullptr, false, kStatusRoot},
    {45497, "Tuning Info.", false, kTuningInfo},
};

// The last number in a plain row is the command id, and it is repeated elsewhere: 42800 as
// saveCommand in TuninglessNode(), the other four in TuninglessCommands(). Change both places
// together, or the menu row and its handler no longer agree. The autosetup row alone carries a
// condition, RowWhen::Eng.
const tuning::CommandRow kRows[] = {
    {4816, "Notch Filter Reset", 42812},
    {45470, "Smart Tuning Autosetup", 42814, tuning::RowWhen::Eng},
    {4903, "Tuning with Programmed Run", 42833},
    {4810, "Save Parameters", 42800},
    {45469, "View Tooltips", 42832},
};

} // namespace

namespace vexaab_tuning {

// The function has the same name as the type it returns, which is why the type is written with its
// tuning:: prefix throughout; without it the name would find the function in this namespace.
const tuning::TuninglessRecord& TuninglessRecord()
{
    // Built on the first call and shared by every later one, so callers get a reference that stays
    // valid and must not expect a fresh copy. The class id repeats VexaABTuningless::kClassId and
    // has to stay equal to it. tuningMode and tuningModeComposite hold the same text. fineGainMax
    // is a limit separate from the row's own max of 100 in kTable. The rotary unit "Turn" matches
    // the units of the "Target Position" row, with "Pole Pitch" as its linear counterpart.
    static const tuning::TuninglessRecord record{
        .page = {.classId = -821, .version = 260, .nameId = 4447, .name = "Tuningless", .table = kTable,
                 .properties = kProperties, .status = kStatus, .commands = kCommands},
        .targetPosition = "Target Position",
        .targetVelocity = "Target Velocity",
        .accDecTime = "Acc/Dec Time",
        .tuninglessGain = "Tuningless Gain",
        .direction = "Direction",
        .tactTime = "TactTime",
        .overshoot = "Overshoot",
        .loadFactorPeak = "Load Factor(Peak)",
        .velocityFeedbackPeak = "Velocity Feedback(Peak)",
        .autoSetupCommand = "TAS00",
        .stopCommand = "TAS01",
        .runStartCommand = "TAS02",
        .runStopCommand = "TAS03",
        .servoOnCommand = "TAS04",
        .tuningMode = "Tuning Mode",
        .tuningModeComposite = kModeComposite,
        .inertiaLevel = "Load Inertia Ratio Level",
        .inertiaSetting = "Load Inertia Ratio Setting",
        .fineGain = "Tuningless Fine Gain",
        .fineGainMax = 5.0,
        .tuninglessSettings = kTuninglessSettings,
        .tuningGains = kTuningGains,
        .gainTuningOnly = kGainTuningOnly,
        .tuninglessOnly = {},
        .enabledOnAttach = kEnabledOnAttach,
        .shownOnAttach = kShownOnAttach,
        .keptComposite = kInterlocking,
        .keptFields = kInterlockFields,
        .rotaryUnits = "Turn",
        .linearUnits = "Pole Pitch",
    };
    return record;
}

const tuning::NodeRecord& TuninglessNode()
{
    // The title is a format with one string argument, so an edited title must keep exactly one %s.
    // The status groups have no heading of their own, since statusName is null. modbusLine takes
    // the interlocking composite by its name, so it follows a change to that constant.
    static const tuning::NodeRecord record{
        .menu = 500, .subMenu = 7, .titleId = 4713, .title = "%s - Tuningless", .icon = 19753, .helpTopic = 1622,
        .propsHelpTopic = 1681, .labels = false, .properties = kGroups, .rootName = "Tuningless",
        .status = kStatusGroups, .statusName = nullptr, .rows = kRows, .saveCommand = 42800,
        .modbusLine = kInterlocking,
    };
    return record;
}

const tuning::AutoSetupRecord& AutoSetupRecord()
{
    // Collects names from several places: the tact time, load type, inertia and state have rows in
    // kTable, while the in-position size, the RMS current and the notches do not. The notches run
    // in threes, frequency then width then depth, so filter n starts at index 3 * (n - 1): the 2nd
    // filter is at 3, 4 and 5. Keep that order when editing.
    static const tuning::AutoSetupRecord record{
        .loadType = "Load Type",
        .targetTactTime = "Target Tact Time",
        .estimatedInertia = "Estimated Inertia Ratio",
        .state = "State",
        .inPositionSize = "In Position Size",
        .currentFeedback = "Current Feedback(RMS)",
        .notches = {"1st Resonant Frequency Suppression Filter", "1st Resonant Frequency Suppression Filter Width",
                    "1st Resonant Frequency Suppression Filter Depth", "2nd Resonant Frequency Suppression Filter",
                    "2nd Resonant Frequency Suppression Filter Width", "2nd Resonant Frequency Suppression Filter Depth",
                    "3rd Resonant Frequency Suppression Filter", "3rd Resonant Frequency Suppression Filter Width",
                    "3rd Resonant Frequency Suppression Filter Depth"},
    };
    return record;
}

const tuning::TuninglessNodeCommands& TuninglessCommands()
{
    // These ids are the ones carried by the rows in kRows. Saving is absent because the node
    // record holds that id itself. The doubled backslash in the help page is a C++ escape and
    // yields a single path separator.
    static const tuning::TuninglessNodeCommands commands{
        .family = "VexaAB", .notchReset = 42812, .autoSetup = 42814, .programmedRun = 42833, .tooltips = 42832,
        .helpPage = "Tuningless\\Tuningless_001.htm",
    };
    return commands;
}

} // namespace vexaab_tuning
