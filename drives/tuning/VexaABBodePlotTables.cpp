// The VexaAB Bode plot test page and its tree node as records of the Bode plot engines.

#include "drives/tuning/VexaABTuningTables.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"

#include <array>

namespace {

using namespace drive_param;
using tuning::Edition;
using tuning::Entry;
using tuning::Ref;
using tuning::Source;

constexpr OptionList kDisableEnable = List(Options::Long, 2, drive_lists::kDisableEnable);
constexpr std::array<Option, 2> kModes{{{0, "Horizontal Mode"}, {1, "Vertical Mode"}}};
constexpr OptionList kModeList = List(Options::Long, 2, kModes);
// Each label equals its index, so the default "4", given as Value::Text in the table, names the
// option with index 4.
constexpr std::array<Option, 8> kAmplitudes{
    {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}}};
constexpr OptionList kAmplitudeList = List(Options::Long, 2, kAmplitudes);
// The progress texts, each 26 characters.
constexpr std::array<Option, 13> kStatuses{{{0, "On Idle                   "},
                                           {1, "Awaiting Trigger          "},
                                           {2, "Collecting Data           "},
                                           {3, "Collecting Data *         "},
                                           {4, "Collecting Data **        "},
                                           {5, "Collecting Data ***       "},
                                           {6, "Collecting Data ****      "},
                                           {7, "Collecting Data *****     "},
                                           {8, "Collecting Data ******    "},
                                           {9, "Collecting Data *******   "},
                                           {10, "Collecting Data ********  "},
                                           {11, "Collecting Data ********* "},
                                           {12, "Collecting Data **********"}}};
// From code 2 on, the label has code minus 2 stars: code 7 shows five and code 12 ten.
// BodePlotRecord() gives 2 and 12 as firstProgress and lastProgress, so a status inserted here
// must move those numbers too.
constexpr OptionList kStatusList = List(Options::Long, 2, kStatuses);

// The resonance table has an attribute of the same name under id 224, while here it has id 426;
// the name alone identifies it only within one page.
constexpr const char* kFunction = "Test Run For ANF Config";

// Three fields are cut out of the hidden composite, with start counted from 0 at the left: in
// "0400" character 3 is the enable "0", character 2 the mode "0" and character 1 the amplitude
// "4". The field defaults repeat the composite's characters, so both must change together. The
// status belongs to no composite.
const Def kTable[] = {
    {.id = 426, .name = kFunction, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0400", .flags = Hidden},
    {.id = -1, .name = "Bode Plot Function Enable", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = kFunction, .start = 3, .length = 1, .options = &kDisableEnable},
    {.id = -1, .name = "Driving Mode Selection", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .composite = kFunction, .start = 2, .length = 1, .options = &kModeList},
    {.id = -1, .name = "Excitation Amplitude", .kind = Kind::Choice, .valueKind = Value::Text, .value = "4",
     .composite = kFunction, .start = 1, .length = 1, .options = &kAmplitudeList, .minText = "0", .maxText = "7"},
    {.id = -1, .name = "Bode Plot Status", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kStatusList, .flags = ReadOnly},
};

// The composite is listed together with its three fields; the read-only status is kept apart in
// kStatus.
const Ref kProperties[] = {{kFunction}, {"Bode Plot Function Enable"}, {"Driving Mode Selection"},
                           {"Excitation Amplitude"}};
const Ref kStatus[] = {{"Bode Plot Status"}};
// The record's startCommand, armCommand and pollCommand repeat these three strings, so a changed
// name has to be changed in both places.
constexpr Command kCommands[] = {{"BOD3E7", "", 0}, {"BOD384", "", 0}, {"BOD", "", 2}};

// Four names, while rotaryGains and otherGains in the record hold three numbers each; the low-pass
// bandwidth has its own figure in lpfTest.
const char* const kGains[] = {"1st Velocity Regulator P Gain", "1st Velocity Regulator I Gain",
                              "1st Position Regulator Kp Gain", "1st Current Command LPF Bandwidth"};
// Adjacent string literals are joined at compile time, so the argument must itself be a literal.
// "1st" yields the names of the frequency, the width and the depth, the order in which filterTest
// lists its numbers.
#define TZ_NOTCH(ordinal)                                                                                    \
    ordinal " Resonant Frequency Suppression Filter", ordinal " Resonant Frequency Suppression Filter Width", \
        ordinal " Resonant Frequency Suppression Filter Depth"
const char* const kFilters[] = {TZ_NOTCH("1st"), TZ_NOTCH("2nd"), TZ_NOTCH("3rd")};
// Separate from kFilters because the 4th and 5th filters belong to Edition::Wexo alone, as
// kNotches marks them.
const char* const kWexoFilters[] = {TZ_NOTCH("4th"), TZ_NOTCH("5th")};
#undef TZ_NOTCH

// ---- the Bode plot node ---------------------------------------------------------------

constexpr Entry Own(const char* name) { return {Source::Own, name}; }
// The attribute comes from the resonance page: this page's own table has no notch rows, so the
// name must match one in that page's table exactly.
constexpr Entry Filter(const char* name, Edition edition = Edition::All)
{
    return {Source::Resonant, name, tuning::kAnyId, edition};
}
// Takes the id first, whereas Entry stores the text before the id.
constexpr Entry Label(int id, const char* text) { return {Source::Label, text, id}; }

const Entry kSettings[] = {Own("Bode Plot Function Enable"), Own("Driving Mode Selection"),
                           Own("Excitation Amplitude")};
#define TZ_NOTCH_ENTRIES(ordinal, edition)                                                                   \
    Filter(ordinal " Resonant Frequency Suppression Filter", edition),                                       \
        Filter(ordinal " Resonant Frequency Suppression Filter Width", edition),                             \
        Filter(ordinal " Resonant Frequency Suppression Filter Depth", edition)
const Entry kNotches[] = {TZ_NOTCH_ENTRIES("1st", Edition::All), TZ_NOTCH_ENTRIES("2nd", Edition::All),
                          TZ_NOTCH_ENTRIES("3rd", Edition::All), TZ_NOTCH_ENTRIES("4th", Edition::Wexo),
                          TZ_NOTCH_ENTRIES("5th", Edition::Wexo)};
#undef TZ_NOTCH_ENTRIES
const tuning::Group kGroups[] = {
    {40735, "Bode Plot", false, kSettings},
    {4365, "Resonant Frequency Suppression Filter", false, kNotches},
};
const Entry kStatusRoot[] = {Own("Bode Plot Status")};
const Entry kNotice[] = {
    Label(44130, " - Stay away from the moving parts of the machine."),
    Label(44131, " - The operation of execition is executed for about 1 seconds."),
    Label(44132, " - If the machine is horizontal type, select 'Horizontal mode'."),
    Label(44133, " - If the machine is vertical type, select 'Vertical mode' to prevent it from falling."),
    Label(44134, " - Be carefull. When Excitation Amplitude change to large value, a loud noise can occured."),
};
// The first group has id 0 and a null name, so the status entry gets no heading of its own.
const tuning::Group kStatusGroups[] = {
    {0, nullptr, false, kStatusRoot},
    {44129, "* Notice", false, kNotice},
};

// The third value of a row is its command id. 42815, 42823 and 42816 return in BodePlotCommands()
// and 42800 in the node's saveCommand; a changed id must be changed there too.
const tuning::CommandRow kRows[] = {
    {4813, "Start Excitation & Measure ", 42815},
    {4814, "Start Excitation & Measure(User Gain) ", 42823, tuning::RowWhen::Eng},
    {4815, "Draw BodePlot", 42816},
    {4810, "Save Parameters", 42800},
};

} // namespace

namespace vexaab_tuning {

std::span<const drive_param::Def> BodePlotTable()
{
    return kTable;
}

const tuning::BodePlotRecord& BodePlotRecord()
{
    // Built on the first call and shared afterwards, so the reference stays valid until the
    // program ends. classId repeats VexaABBodePlot::kClassId. plotFirst 1 plus plotPairs 2047
    // gives samples 2048, and filterTest repeats the notch defaults of the resonance table: 10000,
    // 10 and 100.
    static const tuning::BodePlotRecord record{
        .page = {.classId = -827, .version = 260, .nameId = 40735, .name = "Bode Plot", .table = kTable,
                 .properties = kProperties, .status = kStatus, .commands = kCommands},
        .enable = "Bode Plot Function Enable",
        .status = "Bode Plot Status",
        .startCommand = "BOD3E7",
        .armCommand = "BOD384",
        .pollCommand = "BOD",
        .servoOff = "SVROF",
        .gains = kGains,
        .rotaryGains = {60, 26, 100},
        .otherGains = {6, 3, 55},
        .lpfTest = 10000,
        .filters = kFilters,
        .wexoFilters = kWexoFilters,
        .filterTest = {10000, 10, 100},
        .samples = 2048,
        .plotFirst = 1,
        .plotPairs = 2047,
        .maxBlocks = 801,
        .firstProgress = 2,
        .lastProgress = 12,
        .pollLimitMs = 30000,
    };
    return record;
}

const tuning::NodeRecord& BodePlotNode()
{
    static const tuning::NodeRecord record{
        .menu = 500, .subMenu = 18, .titleId = 4716, .title = "%s - Bode Plot", .icon = 19749, .helpTopic = 1610,
        .propsHelpTopic = 1659, .labels = true, .properties = kGroups, .rootName = "Bode Plot",
        .status = kStatusGroups, .statusName = "Bode Plot", .rows = kRows, .saveCommand = 42800,
    };
    return record;
}

const tuning::BodePlotNodeCommands& BodePlotCommands()
{
    static const tuning::BodePlotNodeCommands commands{
        .measureWithTestGains = 42815, .measureWithUserGains = 42823, .drawPlot = 42816,
    };
    return commands;
}

} // namespace vexaab_tuning
