// The VexaAB resonance suppression page and its tree node as records of the resonance engines.

#include "drives/tuning/VexaABTuningTables.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"

#include <array>

namespace {

using namespace drive_param;
using tuning::Edition;
using tuning::Entry;
using tuning::Ref;
using tuning::Source;

constexpr OptionList kDisableEnable = List(Options::Long, 2, drive_lists::kDisableEnable);
constexpr std::array<Option, 2> kLowHigh{{{0, "Low"}, {1, "High"}}};
constexpr OptionList kLowHighList = List(Options::Long, 2, kLowHigh);
// A field of one character holds the option's index, so the order of the options fixes what a
// stored digit means: "1" is Middle.
constexpr std::array<Option, 4> kLevels{{{0, "Low"}, {1, "Middle"}, {2, "High"}, {3, "Extra High"}}};
constexpr OptionList kLevelList = List(Options::Long, 2, kLevels);

// Serves as a lookup key: the table, the property list, the copy rows and the node's modbusLine
// need the same spelling, which the constant ensures.
constexpr const char* kAnfSetting = "Adative Notch Filter(ANF) Setting";
constexpr const char* kTestRunConfig = "Test Run For ANF Config";

// Limits and default are given as shown values, in the units named beside them: a dwell time of
// "500" is 500 ms.
constexpr Def Plain(int id, const char* name, const char* units, double min, double max, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .units = units, .range = Range::Shown, .min = min,
            .max = max, .valueKind = Value::Shown, .value = value};
}
// A field of one character, counted from the left.
constexpr Def Field(const char* name, const char* composite, int start, const OptionList* options, const char* value)
{
    // The id is -1 because a field has no parameter number of its own: its value is the character
    // at `start` of the composite it names.
    return {.id = -1, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = value,
            .composite = composite, .start = start, .length = 1, .options = options};
}

// Uses three consecutive ids: 413 gives the frequency 413, the width 414 and the depth 415, so the
// next filter can start at 416. The default frequency, 10000, is also its upper limit, as is the
// default depth, 100.
#define TZ_NOTCH(first, ordinal)                                                                              \
    Plain(first, ordinal " Resonant Frequency Suppression Filter", "Hz", 0, 10000, "10000"),                  \
        Plain(first + 1, ordinal " Resonant Frequency Suppression Filter Width", nullptr, 0, 20, "10"),      \
        Plain(first + 2, ordinal " Resonant Frequency Suppression Filter Depth", nullptr, 0, 100, "100")

// The ANF default "1100" reads from the left: character 0 is detect level 1 (Middle), character 1
// the initial value 1 (High), character 2 the cutoff 0 (Low) and character 3 the function 0. Each
// Field default repeats its character, so a composite and its fields have to change together.
const Def kTable[] = {
    TZ_NOTCH(413, "1st"),
    TZ_NOTCH(416, "2nd"),
    TZ_NOTCH(419, "3rd"),
    Plain(221, "Dwell Time", "ms", 500, 5000, "500"),
    Plain(222, "Test Run For ANF Constant Velocity Period", "ms", 50, 10000, "200"),
    Plain(223, "Test Run For ANF Operation Count", "Cycle", 1, 10000, "2"),
    {.id = 422, .name = kAnfSetting, .kind = Kind::Composite, .valueKind = Value::Text, .value = "1100",
     .flags = Hidden},
    Field("ANF Function", kAnfSetting, 3, &kDisableEnable, "0"),
    Field("ANF HPF Cutoff Frequency", kAnfSetting, 2, &kLowHighList, "0"),
    Field("ANF Estimation Frequency Initial Value Selection", kAnfSetting, 1, &kLowHighList, "1"),
    Field("ANF Detect Level", kAnfSetting, 0, &kLevelList, "1"),
    {.id = 224, .name = kTestRunConfig, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Hidden},
    Field("Test Run For ANF Enable", kTestRunConfig, 3, &kDisableEnable, "0"),
    TZ_NOTCH(429, "4th"),
    TZ_NOTCH(432, "5th"),
};
#undef TZ_NOTCH

// The edition goes to all three names, so a filter is included or left out as a whole.
#define TZ_NOTCH_REFS(ordinal, edition)                                                                      \
    Ref{ordinal " Resonant Frequency Suppression Filter", tuning::kAnyId, edition},                          \
        Ref{ordinal " Resonant Frequency Suppression Filter Width", tuning::kAnyId, edition},                \
        Ref{ordinal " Resonant Frequency Suppression Filter Depth", tuning::kAnyId, edition}

// Of the two composites only the whole text is listed, not the fields, whose characters it already
// contains.
const Ref kProperties[] = {
    {kTestRunConfig},
    {"Dwell Time"},
    {"Test Run For ANF Constant Velocity Period"},
    {"Test Run For ANF Operation Count"},
    TZ_NOTCH_REFS("1st", Edition::All),
    TZ_NOTCH_REFS("2nd", Edition::All),
    TZ_NOTCH_REFS("3rd", Edition::All),
    TZ_NOTCH_REFS("4th", Edition::Wexo),
    TZ_NOTCH_REFS("5th", Edition::Wexo),
    {kAnfSetting},
};
#undef TZ_NOTCH_REFS

constexpr Command kCommands[] = {{"TAT", "08", 1}};

// The same fourteen names, in the same order, are the targets of kFromNetwork. The 4th and 5th
// filters are in neither list.
const char* const kCopied[] = {
    kTestRunConfig,
    "Dwell Time",
    "Test Run For ANF Constant Velocity Period",
    "Test Run For ANF Operation Count",
    "1st Resonant Frequency Suppression Filter",
    "1st Resonant Frequency Suppression Filter Width",
    "1st Resonant Frequency Suppression Filter Depth",
    "2nd Resonant Frequency Suppression Filter",
    "2nd Resonant Frequency Suppression Filter Width",
    "2nd Resonant Frequency Suppression Filter Depth",
    "3rd Resonant Frequency Suppression Filter",
    "3rd Resonant Frequency Suppression Filter Width",
    "3rd Resonant Frequency Suppression Filter Depth",
    kAnfSetting,
};

using tuning::CopyRow;

// With no source name and no particular id, the target gets the constant whatever the source drive
// holds.
constexpr CopyRow Fixed(const char* target, double value) { return {{target}, tuning::kAnyId, nullptr, 1, value}; }
// Composites are set as text because each position counts: "0000" taken as a number would be 0,
// and the fields could no longer be told apart.
constexpr CopyRow FixedText(const char* target, const char* text)
{
    return {.target = {target}, .fixedText = text};
}
// One name serves as target and source, which works only between pages that name the attribute
// alike.
constexpr CopyRow Same(const char* name) { return {{name}, tuning::kAnyId, name}; }
constexpr CopyRow SameText(const char* name) { return {.target = {name}, .sourceName = name, .text = true}; }

// Only the first two frequencies come from the source, by the ids 110 and 112; the other rows are
// constants. Widths and depths get 10 and 100, the table's own defaults, but the ANF text is
// "1110" where the table has "1100": character 2 sets the HPF cutoff to High.
const CopyRow kFromBrenn[] = {
    FixedText(kTestRunConfig, "0000"),
    Fixed("Dwell Time", 500),
    Fixed("Test Run For ANF Constant Velocity Period", 200),
    Fixed("Test Run For ANF Operation Count", 2),
    {{"1st Resonant Frequency Suppression Filter"}, 110},
    {{"2nd Resonant Frequency Suppression Filter"}, 112},
    Fixed("3rd Resonant Frequency Suppression Filter", 10000),
    Fixed("1st Resonant Frequency Suppression Filter Width", 10),
    Fixed("2nd Resonant Frequency Suppression Filter Width", 10),
    Fixed("3rd Resonant Frequency Suppression Filter Width", 10),
    Fixed("1st Resonant Frequency Suppression Filter Depth", 100),
    Fixed("2nd Resonant Frequency Suppression Filter Depth", 100),
    Fixed("3rd Resonant Frequency Suppression Filter Depth", 100),
    FixedText(kAnfSetting, "1110"),
};

const CopyRow kFromNetwork[] = {
    SameText(kTestRunConfig),
    Same("Dwell Time"),
    Same("Test Run For ANF Constant Velocity Period"),
    Same("Test Run For ANF Operation Count"),
    Same("1st Resonant Frequency Suppression Filter"),
    Same("1st Resonant Frequency Suppression Filter Width"),
    Same("1st Resonant Frequency Suppression Filter Depth"),
    Same("2nd Resonant Frequency Suppression Filter"),
    Same("2nd Resonant Frequency Suppression Filter Width"),
    Same("2nd Resonant Frequency Suppression Filter Depth"),
    Same("3rd Resonant Frequency Suppression Filter"),
    Same("3rd Resonant Frequency Suppression Filter Width"),
    Same("3rd Resonant Frequency Suppression Filter Depth"),
    SameText(kAnfSetting),
};

// The pair of drive and page class decides which rows apply: a Brenn source is read from its
// tuning page, mostly into constants, a VexaN source from its resonance page, name by name.
const tuning::CopySource kCopies[] = {
    {.driveClassId = vexaab_tuning::kBrennDrive, .pageClassId = vexaab_tuning::kBrennTuning, .rows = kFromBrenn},
    {.driveClassId = vexaab_tuning::kVexaNDrive, .pageClassId = vexaab_tuning::kVexaNResonant, .rows = kFromNetwork},
};

// ---- the resonance node ---------------------------------------------------------------

constexpr Entry Own(const char* name, Edition edition = Edition::All) { return {Source::Own, name, tuning::kAnyId, edition}; }

#define TZ_NOTCH_ENTRIES(ordinal, edition)                                                                   \
    Own(ordinal " Resonant Frequency Suppression Filter", edition),                                          \
        Own(ordinal " Resonant Frequency Suppression Filter Width", edition),                                \
        Own(ordinal " Resonant Frequency Suppression Filter Depth", edition)

const Entry kFilters[] = {
    TZ_NOTCH_ENTRIES("1st", Edition::All),  TZ_NOTCH_ENTRIES("2nd", Edition::All),
    TZ_NOTCH_ENTRIES("3rd", Edition::All),  TZ_NOTCH_ENTRIES("4th", Edition::Wexo),
    TZ_NOTCH_ENTRIES("5th", Edition::Wexo),
};
#undef TZ_NOTCH_ENTRIES
// The node shows the four fields, while the composite that holds them stays hidden.
const Entry kAnf[] = {Own("ANF Function"), Own("ANF HPF Cutoff Frequency"),
                      Own("ANF Estimation Frequency Initial Value Selection"), Own("ANF Detect Level")};
const tuning::Group kGroups[] = {
    {4365, "Resonant Frequency Suppression Filter", false, kFilters},
    {40690, "Adaptive Notch Filter(ANF) Setting", false, kAnf},
};
// The estimate is taken from the drive object: this page's table has no such row, and its record
// has an empty status list.
const Entry kStatusRoot[] = {{Source::Drive, "Resonance Estimation Frequency(ANF)"}};
const tuning::Group kStatusGroups[] = {{0, nullptr, false, kStatusRoot}};

// 42812 returns as notchReset in ResonantCommands() and 42800 as saveCommand in ResonantNode();
// these numbers are the only tie between a row and its action.
const tuning::CommandRow kRows[] = {
    {4816, "Notch Filter Reset", 42812},
    {4810, "Save Parameters", 42800},
};

// Both texts are "Low", so the same default results whichever of them applies.
const tuning::VersionText kAttachDefaults[] = {{{"ANF HPF Cutoff Frequency"}, 0, "Low", "Low"}};

} // namespace

namespace vexaab_tuning {

std::span<const drive_param::Def> ResonantTable() { return kTable; }
std::span<const tuning::CopyRow> ResonantFromBrenn() { return kFromBrenn; }
// Returns kFromNetwork, the rows that kCopies uses for a VexaN source.
std::span<const tuning::CopyRow> ResonantFromVexaN() { return kFromNetwork; }

const tuning::ResonantRecord& ResonantRecord()
{
    // One record, built on the first call and shared by all callers. anfFunction, dwellTime and
    // tarskWidth are names out of kTable; the compiler does not compare them, so renaming an
    // attribute there means changing them here.
    static const tuning::ResonantRecord record{
        .page = {.classId = -830, .version = 260, .nameId = 4448, .name = "Resonant Suppression", .table = kTable,
                 .properties = kProperties, .status = {}, .commands = kCommands},
        .anfFunction = "ANF Function",
        .dwellTime = "Dwell Time",
        .attachDefaults = kAttachDefaults,
        .tarskWidth = "5th Resonant Frequency Suppression Filter Width",
        .copied = kCopied,
        .copies = kCopies,
    };
    return record;
}

const tuning::NodeRecord& ResonantNode()
{
    static const tuning::NodeRecord record{
        .menu = 500, .subMenu = 8, .titleId = 4714, .title = "%s - Resonant Suppression", .icon = 19746,
        .helpTopic = 1609, .propsHelpTopic = 1658, .labels = true, .properties = kGroups,
        .rootName = "Resonant Suppression", .status = kStatusGroups, .statusName = "Resonant", .rows = kRows,
        .saveCommand = 42800, .modbusLine = kAnfSetting,
    };
    return record;
}

const tuning::ResonantNodeCommands& ResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{
        .notchReset = 42812, .anfTestRun = 42516, .testRunMnemonic = "ETC", .testRunArgument = "20",
    };
    return commands;
}

} // namespace vexaab_tuning
