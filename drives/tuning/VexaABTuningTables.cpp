#include "drives/tuning/VexaABTuningTables.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

#include <array>

namespace {

using namespace drive_param;
using tuning::Edition;
using tuning::Entry;
using tuning::Ref;
using tuning::Source;

constexpr OptionList kDisableEnable = List(Options::Long, 2, drive_lists::kDisableEnable);
constexpr std::array<Option, 10> kSwitchModes{{{0, "1st Gain Fix"},
                                               {1, "2nd Gain Fix"},
                                               {2, "Digital Input (G-SEL)"},
                                               {3, "Torque Command Deviation"},
                                               {4, "Velocity Command"},
                                               {5, "Position Error"},
                                               {6, "Position Command"},
                                               {7, "In-Position"},
                                               {8, "Velocity"},
                                               {9, "Position Command and Velocity"}}};
constexpr OptionList kSwitchModeList = List(Options::Long, 2, kSwitchModes);
constexpr std::array<Option, 3> kAutoTuningModes{{{0, "Inertia Moment Estimation"},
                                                  {1, "Inertia Moment Estimation and Resonant Frequency Detection"},
                                                  {2, "Resonant Frequency Detection"}}};
constexpr OptionList kAutoTuningModeList = List(Options::Long, 2, kAutoTuningModes);
constexpr std::array<Option, 5> kIGainModes{{{0, "Always On"},
                                             {1, "Current Command Disable"},
                                             {2, "Velocity Command Disable"},
                                             {3, "Position Error Disable"},
                                             {4, "Automatic Disable"}}};
constexpr OptionList kIGainModeList = List(Options::Long, 2, kIGainModes);
constexpr std::array<Option, 3> kCurrentGains{{{0, "High"}, {1, "Medium"}, {2, "Low"}}};
constexpr OptionList kCurrentGainList = List(Options::Long, 2, kCurrentGains);
constexpr std::array<Option, 9> kAutoTuningVelocities{
    {{1, "100"}, {2, "200"}, {3, "300"}, {4, "400"}, {5, "500"}, {6, "600"}, {7, "700"}, {8, "800"}, {9, "900"}}};
constexpr OptionList kAutoTuningVelocityList = List(Options::Long, 2, kAutoTuningVelocities);

constexpr const char* kOnlineTuning = "Online Tuning (Ft-0.03)";

// A parameter shown as it is stored, range in shown units.
constexpr Def Plain(int id, const char* name, const char* units, double max, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .units = units, .range = Range::Shown, .max = max,
            .valueKind = Value::Shown, .value = value};
}
// The same with the range in drive units.
constexpr Def Scaled(int id, const char* name, const char* units, double min, double max, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .units = units, .scale = 1, .range = Range::Drive,
            .min = min, .max = max, .valueKind = Value::Shown, .value = value};
}
constexpr Def Monitor(int number, const char* name, const char* units, const char* unitsObject,
                      const char* scaleObject, int precision = -1, unsigned flags = 0)
{
    return {.id = Id(4, number), .name = name, .kind = Kind::Long, .units = units, .unitsObject = unitsObject,
            .scaleObject = scaleObject, .precision = precision, .valueKind = Value::Shown, .value = "0",
            .flags = ReadOnly | flags};
}
constexpr Def Relative(const char* name, const char* units, const char* unitsObject, const char* scaleObject)
{
    return {.id = -1, .name = name, .kind = Kind::Long, .units = units, .unitsObject = unitsObject,
            .scaleObject = scaleObject, .valueKind = Value::Shown, .value = "0", .flags = ReadOnly};
}
constexpr Def CurrentMonitor(int number, const char* name)
{
    return Monitor(number, name, "%", nullptr, "CurrentScale", 3);
}

const Def kGainTable[] = {
    {.id = -1, .name = "Gain Change Enable", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Auxiliary Function Selection 1", .start = 1, .length = 1, .options = &kDisableEnable},
    {.id = -1, .name = "Mode of Gain Switching", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = "Auxiliary Function Selection 2", .start = 1, .length = 1, .options = &kSwitchModeList},
    Scaled(110, "Delay Time of Gain Switching", ".125ms", 0, 10000, "0"),
    Scaled(111, "Level of Gain Switching", nullptr, 0, 10000, "0"),
    Scaled(112, "Hysteresis of Gain Switching", nullptr, 0, 10000, "0"),
    Scaled(113, "Position Gain Switching Time", ".125ms", 0, 10000, "0"),
    Plain(203, "Velocity Error Filter Bandwidth", "Hz", 2500, "30"),
    Scaled(100, "Velocity Regulator Response Level", "%", 1, 100, "35"),
    {.id = 101, .name = "Main Velocity Regulator Gain", .kind = Kind::Ulong, .units = "Hz", .range = Range::Drive,
     .min = 1, .max = 500, .valueKind = Value::Shown, .value = "30"},
    {.id = 3, .name = kOnlineTuning, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0700",
     .flags = Hidden},
    // Its initial value comes before the composite's text, which sets its digit to 0.
    {.id = -1, .name = "Off-Line Auto Tuning Mode", .kind = Kind::Choice,
     .composite = kOnlineTuning, .start = 3, .length = 1, .options = &kAutoTuningModeList},
    Plain(102, "1st Velocity Regulator P Gain", nullptr, 40000, "215"),
    Plain(103, "1st Velocity Regulator I Gain", nullptr, 16000000, "125"),
    {.id = 104, .name = "Velocity Regulator I Gain Mode", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kIGainModeList},
    {.id = 406, .name = "Main Current Regulator Gain", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "1", .options = &kCurrentGainList},
    Plain(105, "Velocity Regulator I Gain Disable Threshold", nullptr, 3000, "100"),
    Plain(106, "Velocity Regulator D Gain", nullptr, 1000, "0"),
    Plain(202, "Velocity Command LPF Bandwidth", "Hz", 10000, "1000"),
    Plain(107, "1st Position Regulator Kp Gain", "Hz", 700, "50"),
    Plain(302, "Position Regulator Kff Gain", "%", 100, "0"),
    Plain(303, "Position Regulator Kff LPF Bandwidth", "Hz", 2500, "200"),
    Plain(301, "Position Command LPF Bandwidth", "Hz", 1000, "0"),
    Plain(402, "1st Current Command LPF Bandwidth", "Hz", 10000, "500"),
    {.id = -1, .name = "Off-Line Auto Tuning Velocity", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "700", .composite = kOnlineTuning, .start = 1, .length = 1, .options = &kAutoTuningVelocityList},
    Plain(114, "2nd Velocity Regulator P Gain", nullptr, 10000, "60"),
    Plain(115, "2nd Velocity Regulator I Gain", nullptr, 60000, "26"),
    Plain(116, "2nd Position Regulator Kp Gain", "Hz", 700, "20"),
    Plain(403, "2nd Current Command LPF Bandwidth", "Hz", 10000, "300"),
    Plain(117, "3rd Velocity Regulator P Gain", nullptr, 10000, "60"),
    Plain(118, "3rd Velocity Regulator I Gain", nullptr, 60000, "26"),
    Plain(119, "3rd Position Regulator Kp Gain", "Hz", 700, "20"),
    Plain(404, "3rd Current Command LPF Bandwidth", "Hz", 10000, "300"),
    Plain(120, "4th Velocity Regulator P Gain", nullptr, 10000, "60"),
    Plain(121, "4th Velocity Regulator I Gain", nullptr, 60000, "26"),
    Plain(122, "4th Position Regulator Kp Gain", "Hz", 700, "20"),
    Plain(405, "4th Current Command LPF Bandwidth", "Hz", 10000, "300"),
    Monitor(1, "Velocity Command", nullptr, "VelocityUnits", "VelocityScale100", 1),
    Monitor(0, "Velocity Feedback", nullptr, "VelocityUnits", "VelocityScale100"),
    Monitor(2, "Velocity Error", nullptr, "VelocityUnits", "VelocityScale100", 1),
    Monitor(5, "Master Position", "Counts", nullptr, nullptr),
    Monitor(4, "Follower Position", nullptr, "PositionUnits", "PositionScale"),
    Monitor(6, "Position Error", nullptr, "PositionUnits", "PositionScale"),
    CurrentMonitor(3, "Current Command"),
    CurrentMonitor(0x10, "U Phase Current"),
    CurrentMonitor(0x11, "V Phase Current"),
    CurrentMonitor(0x12, "W Phase Current"),
    CurrentMonitor(0x16, "Current Feedback"),
    Monitor(0x18, "Motor Feedback Position", "Revs", "PositionUnits", "PositionScale", -1, Disabled),
    Plain(304, "Moving Average Filter", "0.125ms", 1600, "320"),
    {.id = 314, .name = "1st Damping Frequency", .kind = Kind::Long, .units = "Hz", .scale = 100, .precision = 2,
     .range = Range::Drive, .max = 50000, .valueKind = Value::Shown, .value = "0"},
    {.id = 315, .name = "1st Damping Ratio", .kind = Kind::Long, .scale = 1000, .precision = 3, .range = Range::Drive,
     .max = 999, .valueKind = Value::Shown, .value = "0"},
    {.id = 316, .name = "2nd Damping Frequency", .kind = Kind::Long, .units = "Hz", .scale = 100, .precision = 2,
     .range = Range::Drive, .max = 50000, .valueKind = Value::Shown, .value = "0"},
    {.id = 317, .name = "2nd Damping Ratio", .kind = Kind::Long, .scale = 1000, .precision = 3, .range = Range::Drive,
     .max = 999, .valueKind = Value::Shown, .value = "0"},
    {.id = 204, .name = "Velocity Regulator Kff Gain", .kind = Kind::Ulong, .range = Range::Drive, .max = 6000,
     .valueKind = Value::Shown, .value = "0"},
    CurrentMonitor(0x48, "Angle Search Current Command(Hall Sensorless)"),
    {.id = 435, .name = "Main Current Regulator Max Bandwidth", .kind = Kind::Long, .units = "%",
     .range = Range::Drive, .max = 100, .valueKind = Value::Shown, .value = "0"},
    Monitor(0x18, "Motor Feedback Position", "Counts", nullptr, nullptr),
    Relative("Master Position", "Counts", nullptr, nullptr),
    Relative("Follower Position", nullptr, "PositionUnits", "PositionScale"),
    Relative("Motor Feedback Position", "Counts", nullptr, nullptr),
};

constexpr int kMotorFeedbackCounts = Id(4, 0x18);

const Ref kGainProperties[] = {
    {"Moving Average Filter"},
    {"1st Damping Frequency"},
    {"1st Damping Ratio"},
    {"2nd Damping Frequency"},
    {"2nd Damping Ratio"},
    {"Delay Time of Gain Switching"},
    {"Level of Gain Switching"},
    {"Hysteresis of Gain Switching"},
    {"Position Gain Switching Time"},
    {"Velocity Regulator Response Level"},
    {"Main Velocity Regulator Gain"},
    {kOnlineTuning},
    {"Velocity Regulator I Gain Mode"},
    {"Velocity Regulator I Gain Disable Threshold"},
    {"Velocity Command LPF Bandwidth"},
    {"Position Regulator Kff Gain"},
    {"Position Regulator Kff LPF Bandwidth"},
    {"1st Velocity Regulator P Gain"},
    {"1st Velocity Regulator I Gain"},
    {"Velocity Regulator D Gain"},
    {"1st Position Regulator Kp Gain"},
    {"Position Command LPF Bandwidth"},
    {"1st Current Command LPF Bandwidth"},
    {"Main Current Regulator Gain"},
    {"2nd Velocity Regulator P Gain"},
    {"2nd Velocity Regulator I Gain"},
    {"2nd Position Regulator Kp Gain"},
    {"2nd Current Command LPF Bandwidth"},
    {"3rd Velocity Regulator P Gain"},
    {"3rd Velocity Regulator I Gain"},
    {"3rd Position Regulator Kp Gain"},
    {"3rd Current Command LPF Bandwidth"},
    {"4th Velocity Regulator P Gain"},
    {"4th Velocity Regulator I Gain"},
    {"4th Position Regulator Kp Gain"},
    {"4th Current Command LPF Bandwidth"},
    {"Velocity Error Filter Bandwidth"},
    {"Velocity Regulator Kff Gain"},
    {"Main Current Regulator Max Bandwidth"},
};

const Ref kGainStatus[] = {
    {"Velocity Feedback"},     {"Velocity Error"},  {"Velocity Command"}, {"Follower Position", Id(4, 4)},
    {"Position Error"},        {"Master Position", Id(4, 5)}, {"Current Command"}, {"U Phase Current"},
    {"V Phase Current"},       {"W Phase Current"}, {"Motor Feedback Position", kMotorFeedbackCounts},
};

constexpr Command kGainCommands[] = {{"TAT", "01", 1}, {"ETC", "11", 1}};

constexpr tuning::ThresholdRule kThresholdRules[] = {
    {"Always On", tuning::ThresholdUnits::Hidden},
    {"Automatic Disable", tuning::ThresholdUnits::Hidden},
    {"Current Command Disable", tuning::ThresholdUnits::Text, "% motor rated current"},
    {"Velocity Command Disable", tuning::ThresholdUnits::Velocity},
    {"Position Error Disable", tuning::ThresholdUnits::Position},
};

const char* const kResetOnWrite[] = {"Main Current Regulator Gain", "Main Current Regulator Max Bandwidth"};

const tuning::RelativeRow kRelatives[] = {
    {{"Master Position", Id(4, 5)}, {"Master Position", -1}},
    {{"Follower Position", Id(4, 4)}, {"Follower Position", -1}},
    {{"Motor Feedback Position", kMotorFeedbackCounts}, {"Motor Feedback Position", -1}},
};

const Ref kCurrentMonitors[] = {{"Current Command"}, {"U Phase Current"}, {"V Phase Current"}, {"W Phase Current"},
                                {"Current Feedback"}, {"Angle Search Current Command(Hall Sensorless)"}};

const tuning::GainSet kGainSets[] = {
    {{{"1st Velocity Regulator P Gain"}, {"1st Velocity Regulator I Gain"}, {"1st Position Regulator Kp Gain"},
      {"1st Current Command LPF Bandwidth"}}},
    {{{"2nd Velocity Regulator P Gain"}, {"2nd Velocity Regulator I Gain"}, {"2nd Position Regulator Kp Gain"},
      {"2nd Current Command LPF Bandwidth"}}},
    {{{"3rd Velocity Regulator P Gain"}, {"3rd Velocity Regulator I Gain"}, {"3rd Position Regulator Kp Gain"},
      {"3rd Current Command LPF Bandwidth"}}},
    {{{"4th Velocity Regulator P Gain"}, {"4th Velocity Regulator I Gain"}, {"4th Position Regulator Kp Gain"},
      {"4th Current Command LPF Bandwidth"}}},
};

// ---- copies from the Brenn and VexaN drives -------------------------------------------

using tuning::CopyRow;
using tuning::CopySource;

constexpr CopyRow From(const char* target, int source, double factor = 1) { return {{target}, source, nullptr, factor}; }
constexpr CopyRow Fixed(const char* target, double value) { return {{target}, tuning::kAnyId, nullptr, 1, value}; }
constexpr CopyRow Same(const char* name) { return {{name}, tuning::kAnyId, name}; }

const CopyRow kFromBrenn[] = {
    {.target = {"Moving Average Filter"}, .sourceId = 123, .sourceName = "Moving Average Filter", .factor = 1.6},
    Fixed("1st Damping Frequency", 0), Fixed("1st Damping Ratio", 0),
    Fixed("2nd Damping Frequency", 0), Fixed("2nd Damping Ratio", 0),
    From("Delay Time of Gain Switching", 124), From("Level of Gain Switching", 125),
    From("Hysteresis of Gain Switching", 126), From("Position Gain Switching Time", 127),
    From("Velocity Regulator Response Level", 100),
    From("Main Velocity Regulator Gain", 101),
    {.target = {kOnlineTuning}, .sourceId = 3, .zeroChar = 2},
    From("Velocity Regulator I Gain Mode", 117),
    From("Velocity Regulator I Gain Disable Threshold", 118),
    From("Velocity Command LPF Bandwidth", 108),
    From("Position Regulator Kff Gain", 115), From("Position Regulator Kff LPF Bandwidth", 116),
    From("1st Velocity Regulator P Gain", 102), From("1st Velocity Regulator I Gain", 103, 0.625),
    From("Velocity Regulator D Gain", 104, 5.2), From("1st Position Regulator Kp Gain", 106),
    From("Position Command LPF Bandwidth", 109), From("1st Current Command LPF Bandwidth", 107),
    From("Main Current Regulator Gain", 121),
    From("2nd Velocity Regulator P Gain", 128), From("2nd Velocity Regulator I Gain", 129),
    From("2nd Position Regulator Kp Gain", 130), From("2nd Current Command LPF Bandwidth", 131),
    From("3rd Velocity Regulator P Gain", 133), From("3rd Velocity Regulator I Gain", 134),
    From("3rd Position Regulator Kp Gain", 135), From("3rd Current Command LPF Bandwidth", 136),
    From("4th Velocity Regulator P Gain", 138), From("4th Velocity Regulator I Gain", 139),
    From("4th Position Regulator Kp Gain", 140), From("4th Current Command LPF Bandwidth", 141),
    {.target = {"Velocity Error Filter Bandwidth"}, .sourceId = 105, .internal = true},
    {.target = {"Velocity Regulator Kff Gain"}, .sourceId = 119, .sourceName = "Vff"},
};

const CopyRow kFromNetwork[] = {
    Same("Moving Average Filter"), Same("1st Damping Frequency"), Same("1st Damping Ratio"),
    Same("2nd Damping Frequency"), Same("2nd Damping Ratio"), Same("Delay Time of Gain Switching"),
    Same("Level of Gain Switching"), Same("Hysteresis of Gain Switching"), Same("Position Gain Switching Time"),
    Same("Velocity Regulator Response Level"), Same("Main Velocity Regulator Gain"),
    {.target = {kOnlineTuning}, .sourceName = kOnlineTuning, .text = true},
    Same("Velocity Regulator I Gain Mode"), Same("Velocity Regulator I Gain Disable Threshold"),
    Same("Position Regulator Kff Gain"), Same("Position Regulator Kff LPF Bandwidth"),
    Same("1st Velocity Regulator P Gain"), Same("1st Velocity Regulator I Gain"), Same("Velocity Regulator D Gain"),
    Same("1st Position Regulator Kp Gain"), Same("Position Command LPF Bandwidth"),
    Same("1st Current Command LPF Bandwidth"), Same("Main Current Regulator Gain"),
    Same("2nd Velocity Regulator P Gain"), Same("2nd Velocity Regulator I Gain"),
    Same("2nd Position Regulator Kp Gain"), Same("2nd Current Command LPF Bandwidth"),
    Same("3rd Velocity Regulator P Gain"), Same("3rd Velocity Regulator I Gain"),
    Same("3rd Position Regulator Kp Gain"), Same("3rd Current Command LPF Bandwidth"),
    Same("4th Velocity Regulator P Gain"), Same("4th Velocity Regulator I Gain"),
    Same("4th Position Regulator Kp Gain"), Same("4th Current Command LPF Bandwidth"),
    {.target = {"Velocity Error Filter Bandwidth"}, .sourceName = "Velocity Error Filter Bandwidth", .internal = true},
    Same("Velocity Regulator Kff Gain"),
    Fixed("Velocity Command LPF Bandwidth", 1000),
};

const CopySource kGainCopies[] = {
    {.driveClassId = vexaab_tuning::kBrennDrive, .pageClassId = vexaab_tuning::kBrennTuning, .rows = kFromBrenn},
    {.driveClassId = vexaab_tuning::kVexaNDrive, .pageClassId = vexaab_tuning::kVexaNTuning, .rows = kFromNetwork},
};

// ---- the gain tuning node ----------------------------------------------------------

constexpr Entry Own(const char* name) { return {Source::Own, name}; }
constexpr Entry Filter(const char* name, Edition edition = Edition::All) { return {Source::Resonant, name, tuning::kAnyId, edition}; }

const Entry kGainRoot[] = {{Source::Tuningless, "Tuning Mode", -1}, {Source::Motor, "Inertia Ratio"},
                           Own("Velocity Regulator Response Level")};
const Entry kMainVelocity[] = {Own("Main Velocity Regulator Gain"), Own("1st Velocity Regulator P Gain"),
                               Own("1st Velocity Regulator I Gain"), Own("Velocity Regulator I Gain Mode"),
                               Own("Velocity Regulator I Gain Disable Threshold"), Own("Velocity Regulator Kff Gain")};
const Entry kAdditionalVelocity[] = {Own("Velocity Regulator D Gain"), Own("Velocity Error Filter Bandwidth"),
                                     Own("Velocity Command LPF Bandwidth")};
const Entry kMainPosition[] = {Own("1st Position Regulator Kp Gain"), Own("Position Regulator Kff Gain"),
                               Own("Position Regulator Kff LPF Bandwidth"), Own("Position Command LPF Bandwidth"),
                               Own("Moving Average Filter")};
const Entry kMainCurrent[] = {
    Own("Main Current Regulator Gain"),
    {Source::Tuningless, "Current Command Feedforward"},
    Own("Main Current Regulator Max Bandwidth"),
    {Source::Tuningless, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)"},
    Own("1st Current Command LPF Bandwidth"),
    Filter("1st Resonant Frequency Suppression Filter"),
    Filter("1st Resonant Frequency Suppression Filter Width"),
    Filter("1st Resonant Frequency Suppression Filter Depth"),
    Filter("2nd Resonant Frequency Suppression Filter"),
    Filter("2nd Resonant Frequency Suppression Filter Width"),
    Filter("2nd Resonant Frequency Suppression Filter Depth"),
    Filter("3rd Resonant Frequency Suppression Filter"),
    Filter("3rd Resonant Frequency Suppression Filter Width"),
    Filter("3rd Resonant Frequency Suppression Filter Depth"),
    Filter("4th Resonant Frequency Suppression Filter", Edition::Wexo),
    Filter("4th Resonant Frequency Suppression Filter Width", Edition::Wexo),
    Filter("4th Resonant Frequency Suppression Filter Depth", Edition::Wexo),
    Filter("5th Resonant Frequency Suppression Filter", Edition::Wexo),
    Filter("5th Resonant Frequency Suppression Filter Width", Edition::Wexo),
    Filter("5th Resonant Frequency Suppression Filter Depth", Edition::Wexo),
};
const Entry kAutotuning[] = {Own("Off-Line Auto Tuning Velocity")};
const Entry kGainSwitching[] = {Own("Gain Change Enable"), Own("Mode of Gain Switching"),
                                Own("Delay Time of Gain Switching"), Own("Level of Gain Switching"),
                                Own("Hysteresis of Gain Switching"), Own("Position Gain Switching Time")};
const Entry kSet2[] = {Own("2nd Velocity Regulator P Gain"), Own("2nd Velocity Regulator I Gain"),
                       Own("2nd Position Regulator Kp Gain"), Own("2nd Current Command LPF Bandwidth")};
const Entry kSet3[] = {Own("3rd Velocity Regulator P Gain"), Own("3rd Velocity Regulator I Gain"),
                       Own("3rd Position Regulator Kp Gain"), Own("3rd Current Command LPF Bandwidth")};
const Entry kSet4[] = {Own("4th Velocity Regulator P Gain"), Own("4th Velocity Regulator I Gain"),
                       Own("4th Position Regulator Kp Gain"), Own("4th Current Command LPF Bandwidth")};

const tuning::Group kGainGroups[] = {
    {0, nullptr, false, kGainRoot},
    {40583, "Main Velocity Regulator Gains", false, kMainVelocity},
    {40589, "Main Velocity Regulator Additional Gains", true, kAdditionalVelocity},
    {40593, "Main Position Regulator Gains", false, kMainPosition},
    {40599, "Main Current Regulator Gains", false, kMainCurrent},
    {40614, "Autotuning", false, kAutotuning},
    {40617, "Gain Switching", true, kGainSwitching},
    {40624, "2nd Regulator Gains", true, kSet2},
    {40629, "3rd Regulator Gains", true, kSet3},
    {40634, "4th Regulator Gains", true, kSet4},
};

const Entry kVelocityLoop[] = {Own("Velocity Command"), Own("Velocity Feedback"), Own("Velocity Error")};
const Entry kPositionLoop[] = {{Source::Own, "Master Position", Id(4, 5)},
                               {Source::Own, "Follower Position", Id(4, 4)},
                               Own("Position Error")};
const Entry kCurrentLoop[] = {Own("Current Command")};
const tuning::Group kGainStatusGroups[] = {
    {4361, "Velocity Loop", true, kVelocityLoop},
    {4362, "Position Loop", true, kPositionLoop},
    {4363, "Current Loop", true, kCurrentLoop},
};

const tuning::CommandRow kGainRows[] = {
    {4828, "Start Off-Line Autotuning", 42802, tuning::RowWhen::Idle},
    {4829, "Copy Main Gains To 2nd Gains", 42806, tuning::RowWhen::Idle},
    {4830, "Copy Main Gains To 3rd Gains", 42807, tuning::RowWhen::Idle},
    {4831, "Copy Main Gains To 4th Gains", 42808, tuning::RowWhen::Idle},
    {4832, "Copy Main Gains To all Gains", 42809, tuning::RowWhen::Idle},
    {4903, "Tuning with Programmed Run", 42833, tuning::RowWhen::Idle},
    {4810, "Save Parameters", 42800, tuning::RowWhen::Idle},
    {4879, "Start/End Autotuning Test", 42813, tuning::RowWhen::Test},
};

} // namespace

namespace vexaab_tuning {

const tuning::NodeRecord& GainNode()
{
    static const tuning::NodeRecord record{
        .menu = 500, .subMenu = 7, .titleId = 4712, .title = "%s - Tuning", .icon = 19715, .helpTopic = 1608,
        .propsHelpTopic = 1657, .labels = false, .properties = kGainGroups, .rootName = "Tuning",
        .status = kGainStatusGroups, .statusName = nullptr, .rows = kGainRows, .saveCommand = 42800,
    };
    return record;
}

const tuning::GainNodeCommands& GainCommands()
{
    static const tuning::GainNodeCommands commands{
        .family = "VexaAB", .startAutotuning = 42802, .copyTo2ndAlias = 42803, .copyTo2nd = 42806,
        .copyTo3rd = 42807, .copyTo4th = 42808, .copyToAll = 42809, .autotuningTest = 42813,
        .programmedRun = 42833, .enableDrive = 42500, .testPeriodMs = 15000,
    };
    return commands;
}

std::span<const drive_param::Def> GainTable() { return kGainTable; }
std::span<const tuning::CopyRow> GainFromBrenn() { return kFromBrenn; }
std::span<const tuning::CopyRow> GainFromVexaN() { return kFromNetwork; }

const tuning::GainTuningRecord& GainRecord()
{
    static const tuning::GainTuningRecord record{
        .page = {.classId = -888, .version = 260, .nameId = 0, .name = "Tuning", .table = kGainTable,
                 .properties = kGainProperties, .status = kGainStatus, .commands = kGainCommands},
        .systemGain = "Main Velocity Regulator Gain",
        .iGainMode = "Velocity Regulator I Gain Mode",
        .threshold = "Velocity Regulator I Gain Disable Threshold",
        .thresholdRules = kThresholdRules,
        .resetOnWrite = kResetOnWrite,
        .relatives = kRelatives,
        .currentMonitors = kCurrentMonitors,
        .gainSets = kGainSets,
        .copies = kGainCopies,
    };
    return record;
}

} // namespace vexaab_tuning
