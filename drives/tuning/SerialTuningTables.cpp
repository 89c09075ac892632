/*
 * Describes the Solt and Pramo tuning pages and their tree nodes as constant data. For each family
 * a table of settings is joined with the shared monitors, and PageOf wraps it with the property
 * list, commands and alternate pairs into a page record; NodeOf and CommandsOf do the same for the
 * tree groups, rows and command numbers. The lists refer to settings by name, and by id where a
 * name repeats, so a renamed setting must be renamed in every list that mentions it. The accessors
 * at the end build their record on the first call and return the same object afterwards.
 */
#include "drives/tuning/SerialTuningTables.h"

#include "drives/tuning/SerialTuningParts.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

#include <array>

namespace {

using namespace drive_param;
using namespace serial_tuning;
using tuning::Entry;
using tuning::Ref;

// Serves as the composite's own name and as the key its fields point to, so both must be the same
// text. In the default 0700, character 0 is the adaptive response (0, Off) and character 1 the
// autotuning speed (7).
constexpr const char* kOnlineTuning = "Online Tuning (Pr-0.03)";

constexpr std::array<Option, 8> kSoltResponses{{{0, "Off"},
                                                {1, "1 (Slowest)"},
                                                {2, "2"},
                                                {3, "3"},
                                                {4, "4"},
                                                {5, "5"},
                                                {6, "6"},
                                                {7, "7 (Fastest)"}}};
// Choice and Field keep the address of the list they are given, so a list has to be an object that
// outlives the tables, never a temporary.
constexpr OptionList kSoltResponseList = List(Options::Long, 2, kSoltResponses);
// Pramo goes two steps further than Solt, up to 9, the last decimal digit that fits the one
// character of the field. A shared list would offer 8 and 9 on a Solt drive.
constexpr std::array<Option, 10> kPramoResponses{{{0, "Off"},
                                                  {1, "1 (Slowest)"},
                                                  {2, "2"},
                                                  {3, "3"},
                                                  {4, "4"},
                                                  {5, "5"},
                                                  {6, "6"},
                                                  {7, "7"},
                                                  {8, "8"},
                                                  {9, "9 (Fastest)"}}};
constexpr OptionList kPramoResponseList = List(Options::Long, 2, kPramoResponses);
// The twelve loop signals both families read (the command current's precision differs).
constexpr std::array<Def, 12> Monitors(int commandCurrentPrecision)
{
    // The number becomes part of the id, and that tells the two Error rows apart: 2 gives
    // kVelocityError and 6 gives kPositionError, the ids by which the status list and the loop
    // groups ask for them. Feedback Current and Motor Feedback Position are in the table but not
    // in the shared status list.
    return {{
        Monitor(0, "Feedback Velocity", nullptr, "VelocityUnits", "VelocityScale", 1),
        Monitor(2, "Error", nullptr, "VelocityUnits", "VelocityScale", 1),
        Monitor(1, "Command Velocity", nullptr, "VelocityUnits", "VelocityScale", 1),
        Monitor(4, "Follower Position", nullptr, "PositionUnits", "PositionScale"),
        Monitor(6, "Error", nullptr, "PositionUnits", "PositionScale"),
        Monitor(5, "Master Position", "Counts", nullptr, nullptr),
        Monitor(3, "Command Current", "Amps", nullptr, "CurrentScale", commandCurrentPrecision),
        Monitor(0x10, "U Phase Current", "Amps", nullptr, nullptr, 3, 1000),
        Monitor(0x11, "V Phase Current", "Amps", nullptr, nullptr, 3, 1000),
        Monitor(0x12, "W Phase Current", "Amps", nullptr, nullptr, 3, 1000),
        Monitor(0x16, "Feedback Current", "Amps", nullptr, nullptr, 3, 1000),
        Monitor(0x18, "Motor Feedback Position", "Revs", "PositionUnits", "PositionScale"),
    }};
}

constexpr const char* kAutotuningQuestion =
    "Caution! Autotuning will run even with the Drive Disabled.\nThis will move the motor. Do you want to continue "
    "with Autotuning?";

// ---- Solt ---------------------------------------------------------------------------

constexpr auto kSoltOwn = std::to_array<Def>({
    Composite(3, kOnlineTuning, "0700"),
    Field("Adaptive Tuning Response", kOnlineTuning, 0, kSoltResponseList, "0"),
    AutotuningSpeed(kOnlineTuning),
    Choice(110, "Integrator Mode", kIntegratorModeList, "0"),
    {.id = 111, .name = "Integrator Hold Threshold", .kind = Kind::Ulong, .range = Range::Shown, .max = 3000,
     .valueKind = Value::Shown, .value = "100", .flags = Hidden},
    Gain(105, "Low Pass Filter Bandwidth", "Hz", 10000, "1000"),
    Gain(108, "Kff", "%", 100, "0"),
    Gain(109, "Kff Low Pass Filter Bandwidth", "Hz", 800, "200"),
    Gain(101, "P", nullptr, 500, "60"),
    Gain(102, "Integrator Time", nullptr, 60000, "26"),
    Gain(604, "D", nullptr, 1000, "0"),
    Gain(103, "Kp", "Hz", 700, "20"),
    InUnits(112, "High Error Output Offset", "VelocityUnits", "VelocityScale", 450, "0"),
    InUnits(113, "High Error Output Threshold", "PositionUnits", "PositionScale", 50000, "1000"),
    Gain(104, "Low Pass Filter Bandwidth", "Hz", 10000, "300"),
    Choice(114, "Gain", kGainList, "0"),
    Gain(107, "Resonant Frequency Suppression", "Hz", 10000, "10000"),
    Gain(611, "VReg P Gain", nullptr, 1000, "60"),
    Gain(612, "VReg Integrator Time", nullptr, 60000, "26"),
    Gain(615, "VReg Low Pass Bandwidth", "Hz", 10000, "1000"),
    Gain(613, "PReg Kp Gain", "Hz", 700, "20"),
    Gain(614, "IReg Low Pass Bandwidth", "Hz", 10000, "300"),
});
// The command current has precision 2 here and 3 for Pramo; the other monitors are the same.
constexpr auto kSoltTable = drive_lists::Join(kSoltOwn, Monitors(2));

// The composite stands here for its fields: Adaptive Tuning Response and Autotuning Speed are
// characters of the online tuning value and are left out, so 22 settings give 20 rows. Low Pass
// Filter Bandwidth names two settings, so those rows need the id: 105 goes with the velocity
// gains, 104 with the current gains.
const Ref kSoltProperties[] = {
    {kOnlineTuning},
    {"Integrator Mode"},
    {"Integrator Hold Threshold"},
    {"Low Pass Filter Bandwidth", 105},
    {"Kff"},
    {"Kff Low Pass Filter Bandwidth"},
    {"P"},
    {"Integrator Time"},
    {"D"},
    {"Kp"},
    {"High Error Output Offset"},
    {"High Error Output Threshold"},
    {"Low Pass Filter Bandwidth", 104},
    {"Gain"},
    {"Resonant Frequency Suppression"},
    {"VReg P Gain"},
    {"VReg Integrator Time"},
    {"VReg Low Pass Bandwidth"},
    {"PReg Kp Gain"},
    {"IReg Low Pass Bandwidth"},
};

constexpr Command kSoltCommands[] = {{"TAT", "01", 1}, {"ETC", "0B", 1}};

// Each pair is the alternate setting first, then the main gain it stands for. The ids matter for
// the filters: VReg Low Pass Bandwidth belongs to 105 and IReg Low Pass Bandwidth to 104, and the
// name alone would fit both.
const tuning::AlternatePair kSoltAlternates[] = {
    {{"VReg P Gain"}, {"P"}},
    {{"VReg Integrator Time"}, {"Integrator Time"}},
    {{"VReg Low Pass Bandwidth"}, {"Low Pass Filter Bandwidth", 105}},
    {{"PReg Kp Gain"}, {"Kp"}},
    {{"IReg Low Pass Bandwidth"}, {"Low Pass Filter Bandwidth", 104}},
};

// ---- Pramo --------------------------------------------------------------------------

constexpr const char* kVelocityConfiguration = "Velocity Regulator Configuration";
// Key of composite 117 for its two fields: character 3 holds the suppression mode and character 2
// its gain. The default 0000 means mode 0, Disable, and gain 0, Low.
constexpr const char* kVibrationMode = "OVS Mode";

// Three composites carry six fields here. A field has id -1, so its name must stay unique in the
// table, while Low Pass Filter Bandwidth names three settings, 105, 106 and 107, and must be asked
// for with the id. The ids are not Solt's: 104 is Kp here but the current loop filter there, so
// rows cannot be carried over by id.
constexpr auto kPramoOwn = std::to_array<Def>({
    Composite(118, kVelocityConfiguration, "0000"),
    Field("Velocity Command Filter on Follower", kVelocityConfiguration, 3, kDisableEnableList, "0"),
    {.id = 100, .name = "Velocity Regulator Response Level", .kind = Kind::Ulong, .units = "%", .scale = 1,
     .range = Range::Drive, .max = 150, .valueKind = Value::Shown, .value = "50"},
    {.id = 101, .name = "System Gain", .kind = Kind::Ulong, .units = "Hz", .scale = 1, .range = Range::Drive,
     .min = 10, .max = 500, .valueKind = Value::Shown, .value = "50"},
    Composite(3, kOnlineTuning, "0700"),
    Field("Adaptive Tuning Response", kOnlineTuning, 0, kPramoResponseList, "0", Hidden),
    AutotuningSpeed(kOnlineTuning),
    Field("Off-Line Tuning Mode", kOnlineTuning, 3, kOffLineModeList, "1"),
    Choice(112, "Integrator Mode", kIntegratorModeList, "3"),
    Gain(113, "Integrator Hold Threshold", nullptr, 3000, "100"),
    Gain(106, "Low Pass Filter Bandwidth", "Hz", 10000, "1000"),
    Gain(110, "Kff", "%", 100, "0"),
    Gain(111, "Kff Low Pass Filter Bandwidth", "Hz", 2500, "200"),
    Gain(102, "P", nullptr, 10000, "60"),
    Gain(103, "Integrator Gain", nullptr, 60000, "26"),
    Gain(604, "D", nullptr, 1000, "0"),
    Gain(104, "Kp", "Hz", 700, "20"),
    Gain(107, "Low Pass Filter Bandwidth", "Hz", 1000, "0"),
    InUnits(114, "High Error Output Offset", "VelocityUnits", "VelocityScale", 450, "0"),
    InUnits(115, "High Error Output Threshold", "PositionUnits", "PositionScale", 50000, "1000"),
    Gain(105, "Low Pass Filter Bandwidth", "Hz", 10000, "300"),
    Choice(116, "Gain", kGainList, "1"),
    Gain(108, "Resonant Frequency Suppression", "Hz", 10000, "10000"),
    Gain(109, "2nd Resonant Frequency Suppression", "Hz", 10000, "10000"),
    Gain(611, "VReg P Gain", nullptr, 1000, "60"),
    Gain(612, "VReg Integrator Gain", nullptr, 60000, "26"),
    Gain(615, "VReg Low Pass Bandwidth", "Hz", 10000, "1000"),
    Gain(613, "PReg Kp Gain", "Hz", 700, "20"),
    Gain(614, "IReg Low Pass Bandwidth", "Hz", 10000, "300"),
    Composite(117, kVibrationMode, "0000"),
    Field("On-Line Vibration Suppression Mode", kVibrationMode, 3, kVibrationModeList, "0"),
    Field("On-Line Vibration Suppression Gain", kVibrationMode, 2, kLowHighList, "0"),
    Gain(605, "Error Filter Bandwidth", "Hz", 2500, "0"),
});
constexpr auto kPramoTable = drive_lists::Join(kPramoOwn, Monitors(3));

// The 33 settings less the six fields leave 27 rows. A new plain setting needs a row here as well
// as in the table; a new field of a listed composite does not.
const Ref kPramoProperties[] = {
    {kVelocityConfiguration},
    {"Velocity Regulator Response Level"},
    {"System Gain"},
    {kOnlineTuning},
    {"Integrator Mode"},
    {"Integrator Hold Threshold"},
    {"Low Pass Filter Bandwidth", 106},
    {"Kff"},
    {"Kff Low Pass Filter Bandwidth"},
    {"P"},
    {"Integrator Gain"},
    {"D"},
    {"Kp"},
    {"Low Pass Filter Bandwidth", 107},
    {"High Error Output Offset"},
    {"High Error Output Threshold"},
    {"Low Pass Filter Bandwidth", 105},
    {"Gain"},
    {"Resonant Frequency Suppression"},
    {"2nd Resonant Frequency Suppression"},
    {"VReg P Gain"},
    {"VReg Integrator Gain"},
    {"VReg Low Pass Bandwidth"},
    {"PReg Kp Gain"},
    {"IReg Low Pass Bandwidth"},
    {kVibrationMode},
    {"Error Filter Bandwidth"},
};

// Only the ETC entry differs from Solt's, 11 against 0B, so the two families cannot share one
// list.
constexpr Command kPramoCommands[] = {{"TAT", "01", 1}, {"ETC", "11", 1}};

// The velocity filter is 106 here and the current filter 105. Solt's 105 for the velocity pair
// would tie the alternate to the current filter. Filter 107, listed with the position gains, has
// no alternate.
const tuning::AlternatePair kPramoAlternates[] = {
    {{"VReg P Gain"}, {"P"}},
    {{"VReg Integrator Gain"}, {"Integrator Gain"}},
    {{"VReg Low Pass Bandwidth"}, {"Low Pass Filter Bandwidth", 106}},
    {{"PReg Kp Gain"}, {"Kp"}},
    {{"IReg Low Pass Bandwidth"}, {"Low Pass Filter Bandwidth", 105}},
};

// ---- the tuning nodes ---------------------------------------------------------------

const Entry kSoltRoot[] = {Own("Adaptive Tuning Response")};
// Own without an id accepts any id, which is enough while the name is unique; the filter row gives
// 105 because the current loop's filter has the same name.
const Entry kSoltVelocity[] = {Own("P"), Own("Integrator Time"), Own("Integrator Mode"),
                               Own("Integrator Hold Threshold"), Own("D"), Own("Low Pass Filter Bandwidth", 105)};
const Entry kSoltPosition[] = {Own("Kp"), Own("Kff"), Own("Kff Low Pass Filter Bandwidth"),
                               Own("High Error Output Offset"), Own("High Error Output Threshold")};
const Entry kSoltCurrent[] = {Own("Gain"), Own("Low Pass Filter Bandwidth", 104),
                              Own("Resonant Frequency Suppression")};
// A field can have a row of its own in the tree although the property list holds only its
// composite.
const Entry kSoltAutotuning[] = {Own("Autotuning Speed")};
// The alternate halves of kSoltAlternates, in the same order; a pair added there needs a row here
// to appear in this group.
const Entry kSoltAlternateRows[] = {Own("VReg P Gain"), Own("VReg Integrator Time"), Own("VReg Low Pass Bandwidth"),
                                    Own("PReg Kp Gain"), Own("IReg Low Pass Bandwidth")};

// The first group has no name, so its setting gets no heading of its own.
const tuning::Group kSoltGroups[] = {
    {0, nullptr, false, kSoltRoot},
    {0, "Main Velocity Regulator Gains", true, kSoltVelocity},
    {0, "Main Position Regulator Gains", true, kSoltPosition},
    {0, "Main Current Regulator Gains", true, kSoltCurrent},
    {0, "Autotuning", true, kSoltAutotuning},
    {0, "Alternate Gain Values", true, kSoltAlternateRows},
};

// Adaptive Tuning Response is listed although its setting starts Hidden: the flag belongs to the
// table, and the tree list does not repeat it.
const Entry kPramoRoot[] = {Own("Velocity Regulator Response Level"), Own("System Gain"),
                            Own("Adaptive Tuning Response")};
const Entry kPramoVelocity[] = {Own("P"),
                                Own("Integrator Gain"),
                                Own("Integrator Mode"),
                                Own("Integrator Hold Threshold"),
                                Own("D"),
                                Own("Low Pass Filter Bandwidth", 106),
                                Own("Error Filter Bandwidth")};
// The filter of the position loop is 107; 106 and 105, of the same name, are in the velocity and
// current groups.
const Entry kPramoPosition[] = {Own("Kp"),
                                Own("Kff"),
                                Own("Kff Low Pass Filter Bandwidth"),
                                Own("Low Pass Filter Bandwidth", 107),
                                Own("High Error Output Offset"),
                                Own("High Error Output Threshold")};
const Entry kPramoCurrent[] = {Own("Gain"), Own("Low Pass Filter Bandwidth", 105),
                               Own("Resonant Frequency Suppression"), Own("2nd Resonant Frequency Suppression")};
// The rows come from two composites: the speed and the off-line mode from online tuning, the two
// vibration rows from kVibrationMode. Rows of one composite share one drive parameter, so writing
// one has to keep the other's character.
const Entry kPramoAutotuning[] = {Own("Autotuning Speed"), Own("Off-Line Tuning Mode"),
                                  Own("On-Line Vibration Suppression Mode"),
                                  Own("On-Line Vibration Suppression Gain")};
const Entry kPramoAlternateRows[] = {Own("VReg P Gain"), Own("VReg Integrator Gain"), Own("VReg Low Pass Bandwidth"),
                                     Own("PReg Kp Gain"), Own("IReg Low Pass Bandwidth")};
// Character 3 of composite 118. The other three characters have no field and are seen only within
// the composite itself.
const Entry kPramoConfiguration[] = {Own("Velocity Command Filter on Follower")};

const tuning::Group kPramoGroups[] = {
    {0, nullptr, false, kPramoRoot},
    {40583, "Main Velocity Regulator Gains", true, kPramoVelocity},
    {0, "Main Position Regulator Gains", true, kPramoPosition},
    {0, "Main Current Regulator Gains", true, kPramoCurrent},
    {0, "Autotuning", true, kPramoAutotuning},
    {0, "Alternate Gain Values", true, kPramoAlternateRows},
    {0, "Velocity Regulator Configuration", true, kPramoConfiguration},
};

// The numbers tie a row to its command: 42508 and 42509 are those SoltCommands gives for
// autotuning and the copy, and 42502 is the save command in SoltNode. Change them together, or the
// row and the command no longer match.
const tuning::CommandRow kSoltRows[] = {
    {0, "Start Autotuning", 42508},
    {0, "Copy Main Gains To Alternate", 42509},
    {0, "Save Parameters", 42502},
};
// Here 33135 and 33136 recur in PramoCommands, and 33133 in PramoNode.
const tuning::CommandRow kPramoRows[] = {
    {0, "Start Autotuning", 33135},
    {0, "Copy Main Gains To Alternate", 33136},
    {0, "Save Parameters", 33133},
};

// A family's page: the shared integrator, reset and alternate-set rules over its tables.
// The autotuning speed's default text: the unconverted digit on the Solt page, none on the
// Pramo page.
const tuning::VersionText kSoltTexts[] = {{{"Autotuning Speed"}, 0, "7", "7"}};
const tuning::VersionText kPramoTexts[] = {{{"Autotuning Speed"}, 0, "", ""}};

// `systemGain` is the name of the system gain setting, or null for a family without one, such as
// Solt. The spans are only views, so the arrays behind them must live as long as the record; the
// callers pass constants of this file.
tuning::GainTuningRecord PageOf(const tuning::PageRecord& page, const char* systemGain,
                                std::span<const tuning::AlternatePair> alternates,
                                std::span<const tuning::VersionText> initTexts)
{
    // The integrator settings are given by name, so both tables must keep these spellings. The
    // rules go by the mode's text: Solt starts at index 0, Always On, which hides the threshold,
    // and its definition carries Hidden to match. Pramo starts at 3, Position Error Disable, which
    // puts the threshold in position units, so its definition is not hidden and names no units.
    // The empty lists are features neither family has.
    return {.page = page,
            .systemGain = systemGain,
            .iGainMode = "Integrator Mode",
            .threshold = "Integrator Hold Threshold",
            .thresholdRules = kThresholdRules,
            .resetOnWrite = kResetOnWrite,
            .relatives = {},
            .currentMonitors = {},
            .gainSets = {},
            .copies = {},
            .alternates = alternates,
            .initTexts = initTexts};
}

// The numbers in which the two nodes differ; NodeOf supplies the rest. The callers fill it by
// position, so two swapped numbers would still compile.
struct NodeIds {
    unsigned menu;
    int subMenu;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    // Has to equal the number of the family's Save Parameters row.
    unsigned saveCommand;
};

// Title, icon, root name and status groups are set here for both families, so a change reaches
// both trees.
tuning::NodeRecord NodeOf(const NodeIds& ids, std::span<const tuning::Group> groups,
                          std::span<const tuning::CommandRow> rows)
{
    // kStatusGroups holds seven of the ten signals in kStatus: three for velocity, three for
    // position and the command current. The phase currents have no row in these groups.
    return {.menu = ids.menu, .subMenu = ids.subMenu, .titleId = 0, .title = "%s - Tuning", .icon = 19715,
            .helpTopic = ids.helpTopic, .propsHelpTopic = ids.propsHelpTopic, .labels = false,
            .properties = groups, .rootName = "Tuning", .status = kStatusGroups, .statusName = nullptr,
            .rows = rows, .saveCommand = ids.saveCommand};
}

// Autotuning and the copy into the alternate set; the node has no other gain commands.
tuning::GainNodeCommands CommandsOf(const char* family, unsigned startAutotuning, unsigned copyToAlternate)
{
    // The enable command 42500 is the same for both families, unlike the two numbers the caller
    // passes. A zero stands for a command the node does not have.
    return {.family = family, .startAutotuning = startAutotuning, .copyTo2ndAlias = 0, .copyTo2nd = 0,
            .copyTo3rd = 0, .copyTo4th = 0, .copyToAll = 0, .autotuningTest = 0, .programmedRun = 0,
            .enableDrive = 42500, .testPeriodMs = 0, .copyToAlternate = copyToAlternate,
            .autotuningQuestion = kAutotuningQuestion};
}

} // namespace

namespace serial_tuning {

// The local static is initialised once, even if threads race for the first call, and lives to the
// end of the program, so a page may hold on to the reference.
const tuning::GainTuningRecord& SoltRecord()
{
    // The class id has to stay equal to SoltTuning::kClassId. The system gain is null because the
    // Solt table has no such setting.
    static const tuning::GainTuningRecord record =
        PageOf({.classId = -141, .version = 77, .nameId = 0, .name = "Tuning", .table = kSoltTable,
                .properties = kSoltProperties, .status = kStatus, .commands = kSoltCommands},
               nullptr, kSoltAlternates, kSoltTexts);
    return record;
}

const tuning::NodeRecord& SoltNode()
{
    // By position: menu 307, submenu 5, help topic 1606, properties help topic 1657, save command
    // 42502.
    static const tuning::NodeRecord record = NodeOf({307, 5, 1606, 1657, 42502}, kSoltGroups, kSoltRows);
    return record;
}

const tuning::GainNodeCommands& SoltCommands()
{
    static const tuning::GainNodeCommands commands = CommandsOf("Solt", 42508, 42509);
    return commands;
}

const tuning::GainTuningRecord& PramoRecord()
{
    // Pramo does name a system gain: setting 101, from 10 to 500 Hz, 50 by default.
    static const tuning::GainTuningRecord record =
        PageOf({.classId = -125, .version = 256, .nameId = 0, .name = "Tuning", .table = kPramoTable,
                .properties = kPramoProperties, .status = kStatus, .commands = kPramoCommands},
               "System Gain", kPramoAlternates, kPramoTexts);
    return record;
}

const tuning::NodeRecord& PramoNode()
{
    static const tuning::NodeRecord record = NodeOf({342, 7, 1508, 1557, 33133}, kPramoGroups, kPramoRows);
    return record;
}

const tuning::GainNodeCommands& PramoCommands()
{
    // Autotuning first, then the copy, as in kPramoRows. Both are plain numbers, so a swap would
    // compile and give the copy the number of a command that moves the motor.
    static const tuning::GainNodeCommands commands = CommandsOf("Pramo", 33135, 33136);
    return commands;
}

} // namespace serial_tuning
