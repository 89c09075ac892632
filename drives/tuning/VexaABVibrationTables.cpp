// The VexaAB vibration suppression page and its tree node as records of the vibration engines.

#include "drives/tuning/VexaABTuningTables.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"

#include <array>

namespace {

using namespace drive_param;
using tuning::Entry;
using tuning::Ref;
using tuning::Source;

constexpr OptionList kDisableEnable = List(Options::Long, 2, drive_lists::kDisableEnable);
constexpr std::array<Option, 3> kFilterTypes{
    {{0, "Disable"}, {1, "Vibration Filter"}, {2, "Advanced Vibration Filter"}}};
constexpr OptionList kFilterTypeList = List(Options::Long, 2, kFilterTypes);
constexpr std::array<Option, 1> kGraph{{{0, "#BMP(19761)"}}};
constexpr OptionList kGraphList = List(Options::Long, 2, kGraph);

constexpr const char* kSetting = "Vibration Setting";

constexpr Def Estimate(int number, const char* name, const char* units, double scale, int precision)
{
    return {.id = Id(4, number), .name = name, .kind = Kind::Long, .units = units, .scale = scale,
            .precision = precision, .valueKind = Value::Shown, .value = "0", .flags = ReadOnly};
}
constexpr Def Measured(const char* name, const char* units, double scale, int precision)
{
    return {.id = -1, .name = name, .kind = Kind::Long, .units = units, .scale = scale, .precision = precision,
            .valueKind = Value::Shown, .value = "0"};
}

const Def kTable[] = {
    {.id = 322, .name = kSetting, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0010",
     .flags = Hidden},
    {.id = -1, .name = "Vibration Auto Search", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = kSetting, .start = 3, .length = 1, .options = &kDisableEnable},
    {.id = -1, .name = "Vibration Filter Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = kSetting, .start = 2, .length = 1, .options = &kFilterTypeList},
    Estimate(0x43, "Estimated Damping Frequency", "Hz", 100, 2),
    Estimate(0x44, "Estimated Damping Ratio", nullptr, 1000, 3),
    {.id = -1, .name = "Graph", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0", .options = &kGraphList},
    Measured("Time1(T1)", "msec", 100, 2),
    Measured("Time2(T2)", "msec", 100, 2),
    Measured("Time Difference", "msec", 0, -1),
    Measured("Damping Frequency", "Hz", 0, 0),
    Measured("Amplitude1(A1)", nullptr, 1000, 3),
    Measured("Amplitude2(A2)", nullptr, 1000, 3),
};

const Ref kProperties[] = {{kSetting}, {"Vibration Auto Search"}, {"Vibration Filter Type"}};
const Ref kStatus[] = {{"Estimated Damping Frequency"}, {"Estimated Damping Ratio"}};

using tuning::CopyRow;
const CopyRow kFromBrenn[] = {{.target = {kSetting}, .fixedText = "0010"}};
const CopyRow kFromNetwork[] = {{.target = {kSetting}, .sourceName = kSetting, .text = true}};
const tuning::CopySource kCopies[] = {
    {.driveClassId = vexaab_tuning::kBrennDrive, .pageClassId = vexaab_tuning::kBrennTuning, .rows = kFromBrenn},
    {.driveClassId = vexaab_tuning::kVexaNDrive, .pageClassId = vexaab_tuning::kVexaNVibration,
     .rows = kFromNetwork},
};

// ---- the vibration node ---------------------------------------------------------------

constexpr Entry Own(const char* name) { return {Source::Own, name}; }
constexpr Entry Label(int id, const char* text) { return {Source::Label, text, id}; }

const Entry kSuppression[] = {Own("Vibration Auto Search"),           Own("Vibration Filter Type"),
                              {Source::Tuning, "1st Damping Frequency"}, {Source::Tuning, "1st Damping Ratio"},
                              {Source::Tuning, "2nd Damping Frequency"}, {Source::Tuning, "2nd Damping Ratio"}};
const Entry kManual[] = {Own("Graph"),           Own("Time1(T1)"),      Own("Time2(T2)"),
                         Own("Time Difference"), Own("Damping Frequency"), Own("Amplitude1(A1)"),
                         Own("Amplitude2(A2)"),  Own("Damping Ratio")};
const tuning::Group kGroups[] = {
    {40717, "Vibration Suppression", false, kSuppression},
    {45461, "Manual Measurement & Calculation", false, kManual},
};
const Entry kEstimates[] = {Own("Estimated Damping Frequency"), Own("Estimated Damping Ratio")};
const Entry kNotice[] = {
    Label(44101, "  - Vibration Suppression is the Function that suppresses transitional vibration at frequency as "
                 "low as 1 to 100 Hz that is generated mainly "),
    Label(44102, "    when positioning if the machine stand vibrates."),
    Label(44103, "  "),
    Label(44104, "  - Vibration Auto Search (Ft-3.22 D0) :"),
    Label(44105, "    * Disable - Not Automatically Update,so It is need to measure Damping Frequency and Damping "
                 "Ratio  "),
    Label(44106, "      using Vibration meter, and Write Damping Frequency and Damping Ratio Value  manually "),
    Label(44107, "    * Enable - Damping Frequency and Damping Ratio Value is Automatically Updated "),
    Label(44108, "  "),
    Label(44109, "  - Vibration Filter Selection (Ft-3.22 D1) : "),
    Label(44110, "    * Disable - Not Apply Damping Frequency and Damping Ratio Value "),
    Label(44111, "    * Vibration Filter - Apply Damping Frequency and Damping Ratio Value "),
    Label(44112, "    * Advanced Vibration Filter - Apply Damping Frequency and Damping Ratio Value "),
    Label(44113, "    (More effective method but Tact time is  more longer than Vibration Filter) "),
};
const tuning::Group kStatusGroups[] = {
    {0, nullptr, false, kEstimates},
    {44100, "* Notice", false, kNotice},
};

const tuning::CommandRow kRows[] = {
    {4810, "Save Parameters", 42800},
    {4818, "Copy Calculations To 1st Damping Parameters", 42803},
    {4819, "Copy Calculations To 2nd Damping Parameters", 42806},
    {4820, "Clear Measurements", 42807},
};

} // namespace

namespace vexaab_tuning {

std::span<const drive_param::Def> VibrationTable()
{
    return kTable;
}

std::span<const tuning::CopyRow> VibrationFromBrenn()
{
    return kFromBrenn;
}

std::span<const tuning::CopyRow> VibrationFromNetwork()
{
    return kFromNetwork;
}

const tuning::VibrationRecord& VibrationRecord()
{
    static const tuning::VibrationRecord record{
        .page = {.classId = -823, .version = 260, .nameId = 40717, .name = "Vibration Suppression",
                 .table = kTable, .properties = kProperties, .status = kStatus, .commands = {}},
        .time1 = "Time1(T1)",
        .time2 = "Time2(T2)",
        .timeDifference = "Time Difference",
        .dampingFrequency = "Damping Frequency",
        .amplitude1 = "Amplitude1(A1)",
        .amplitude2 = "Amplitude2(A2)",
        .dampingRatio = "Damping Ratio",
        .copy = {.setting = kSetting, .sources = kCopies},
    };
    return record;
}

const tuning::NodeRecord& VibrationNode()
{
    static const tuning::NodeRecord record{
        .menu = 500, .subMenu = 8, .titleId = 4715, .title = "%s - Vibration Suppression", .icon = 19752,
        .helpTopic = 1623, .propsHelpTopic = 1682, .labels = true, .properties = kGroups,
        .rootName = "Vibration Suppression", .status = kStatusGroups, .statusName = nullptr, .rows = kRows,
        .saveCommand = 42800,
    };
    return record;
}

const tuning::VibrationNodeCommands& VibrationCommands()
{
    static const tuning::VibrationNodeCommands commands{
        .copyTo1st = 42803, .copyTo2nd = 42806, .clear = 42807,
        .first = {"1st Damping Frequency", "1st Damping Ratio"},
        .second = {"2nd Damping Frequency", "2nd Damping Ratio"},
    };
    return commands;
}

} // namespace vexaab_tuning
