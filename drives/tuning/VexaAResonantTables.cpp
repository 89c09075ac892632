// The resonance suppression records of the VexaA, VexaAD, VexaT, VexaNB, VexaNV, VexaN,
// VexaND, Ostrel and Travex pages: the VexaAB table with each family's differences
// (drives/tuning engines).

#include "drives/tuning/VexaATuningTables.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/tuning/LinearTuningTables.h"
#include "drives/tuning/QuenTuningTables.h"
#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzResonantNodeMgr.h"
#include "drives/tuning/VexaABTuningTables.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace drive_param;
using tuning::CopyRow;
using tuning::CopySource;
using tuning::Edition;
using tuning::Ref;
using tuning::ResonantRecord;

constexpr const char* kAnfSetting = "Adative Notch Filter(ANF) Setting";
constexpr const char* kTestRunConfig = "Test Run For ANF Config";
constexpr const char* kDetectLevel = "ANF Detect Level";
constexpr int kVexaADrive = -600;
constexpr int kVexaAResonant = -530;

constexpr std::array<Option, 3> kThreeLevels{{{0, "Low"}, {1, "Middle"}, {2, "High"}}};
constexpr OptionList kThreeLevelList = List(Options::Long, 2, kThreeLevels);
// The interlocking switches count 0 as on.
constexpr std::array<Option, 2> kEnableDisable{{{0, "Enable"}, {1, "Disable"}}};
constexpr OptionList kEnableDisableList = List(Options::Long, 2, kEnableDisable);
constexpr OptionList kDisableEnable = List(Options::Long, 2, drive_lists::kDisableEnable);

const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
const char* const kKinds[] = {"", " Width", " Depth"};

std::string NotchName(int filter, int kind)
{
    return std::string(kOrdinals[filter]) + " Resonant Frequency Suppression Filter" + kKinds[kind];
}

// Which notch filters a family has beyond the third.
enum class Extra : std::uint8_t { None, Wexo, All };

bool IsExtraNotch(const char* name)
{
    const std::string_view text(name);
    return text.starts_with("4th Resonant") || text.starts_with("5th Resonant");
}

// The VexaAB records, with or without the 4th and 5th filters, the two composites shown
// or hidden, and the detect level of three or four steps; more records appended.
std::vector<Def> Table(Extra extra, bool hidden, bool fourLevels, std::span<const Def> more = {})
{
    std::vector<Def> table;
    for (Def def : vexaab_tuning::ResonantTable()) {
        if (extra == Extra::None && IsExtraNotch(def.name))
            continue;
        if (!hidden && def.kind == Kind::Composite)
            def.flags &= ~unsigned{Hidden};
        if (!fourLevels && std::string_view(def.name) == kDetectLevel)
            def.options = &kThreeLevelList;
        table.push_back(def);
    }
    table.insert(table.end(), more.begin(), more.end());
    return table;
}

// The names of the notch filters, held for the lists that point at them.
const std::vector<std::string>& NotchNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int filter = 0; filter < 5; ++filter)
            for (int kind = 0; kind < 3; ++kind)
                all.push_back(NotchName(filter, kind));
        return all;
    }();
    return names;
}

// 224, 221, 222, 223, the notch filters (4th and 5th by `extra`), 422, then `more`.
std::vector<Ref> Properties(Extra extra, std::initializer_list<Ref> more = {})
{
    std::vector<Ref> list = {{kTestRunConfig}, {"Dwell Time"}, {"Test Run For ANF Constant Velocity Period"},
                             {"Test Run For ANF Operation Count"}};
    for (std::size_t i = 0; i < NotchNames().size(); ++i) {
        if (i >= 9 && extra == Extra::None)
            break;
        list.push_back({NotchNames()[i].c_str(), tuning::kAnyId, i >= 9 && extra == Extra::Wexo ? Edition::Wexo : Edition::All});
    }
    list.push_back({kAnfSetting});
    list.insert(list.end(), more);
    return list;
}

// What a same-class copy takes, in order: as Properties, the 4th and 5th filters by `extra`.
std::vector<const char*> Copied(bool extra, std::initializer_list<const char*> more = {})
{
    std::vector<const char*> names = {kTestRunConfig, "Dwell Time", "Test Run For ANF Constant Velocity Period",
                                      "Test Run For ANF Operation Count"};
    for (std::size_t i = 0; i < (extra ? 15u : 9u); ++i)
        names.push_back(NotchNames()[i].c_str());
    names.push_back(kAnfSetting);
    names.insert(names.end(), more);
    return names;
}

const char* const kCopiedWidths[] = {"1st Resonant Frequency Suppression Filter Width",
                                     "2nd Resonant Frequency Suppression Filter Width",
                                     "3rd Resonant Frequency Suppression Filter Width"};

// ---- VexaA: the firmware settles the ANF texts, the D0 name and the width ranges --------

const tuning::VersionText kVexaAInitTexts[] = {
    {{kAnfSetting}, 515, "1100", "1110", true},
    {{"ANF HPF Cutoff Frequency"}, 515, "Low", "High"},
};
const tuning::VersionText kVexaAAttachDefaults[] = {
    {{kAnfSetting}, 515, "1100", "1100"},
    {{"ANF HPF Cutoff Frequency"}, 515, "Low", "High"},
};
const tuning::VersionName kVexaANames[] = {{{"ANF Function"}, 276, "Adaptive Notch Filter(ANF) Enable"}};
constexpr tuning::VersionRange Width(const char* name) { return {{name}, 515, 0, 20, 1, 20}; }
const tuning::VersionRange kVexaAWidths[] = {
    Width("1st Resonant Frequency Suppression Filter Width"), Width("2nd Resonant Frequency Suppression Filter Width"),
    Width("3rd Resonant Frequency Suppression Filter Width"), Width("4th Resonant Frequency Suppression Filter Width"),
    Width("5th Resonant Frequency Suppression Filter Width")};
const tuning::VersionText kLowCutoffDefault[] = {{{"ANF HPF Cutoff Frequency"}, 0, "Low", "Low"}};

const std::vector<CopySource>& AnalogCopies()
{
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, vexaab_tuning::ResonantFromBrenn()},
        {vexaab_tuning::kVexaNDrive, vexaab_tuning::kVexaNResonant, vexaab_tuning::ResonantFromVexaN()},
    };
    return sources;
}

// ---- VexaAD: the interlocking and persistent-oscillation settings --------------------------

constexpr const char* kInterlocking = "Interlocking Function Setting";
constexpr const char* kPvc = "PVC Function Setting";

constexpr Def Value10000(int id, const char* name, const char* units)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .units = units, .range = Range::Shown, .max = 10000,
            .valueKind = Value::Shown, .value = "0"};
}
constexpr Def Switch(const char* name, const char* composite, int start, const OptionList* options)
{
    return {.id = -1, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
            .composite = composite, .start = start, .length = 1, .options = options};
}

const Def kVexaADExtras[] = {
    {.id = 438, .name = kInterlocking, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0111"},
    Switch("DDC Interlocking", kInterlocking, 3, &kEnableDisableList),
    Switch("Slide Surface Slope Interlocking", kInterlocking, 2, &kEnableDisableList),
    Switch("Outer Loop P Gain Interlocking", kInterlocking, 1, &kEnableDisableList),
    Value10000(437, "Slide Surface Slope", "%"),
    Value10000(230, "POC Band Pass Filter", "Hz"),
    {.id = 231, .name = kPvc, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0111"},
    Switch("POC Interlocking", kPvc, 3, &kEnableDisableList),
    Switch("POC Enable", kPvc, 2, &kDisableEnable),
    Value10000(232, "POC BPF Low Frequency", "Hz"),
    Value10000(233, "POC BPF High Frequency", "Hz"),
    Value10000(234, "POC Kd Gain", nullptr),
    Value10000(235, "POC Kr Filter", "Hz"),
};

#define TZ_VEXAAD_EXTRAS                                                                                      \
    kInterlocking, "DDC Interlocking", "Slide Surface Slope Interlocking", "Outer Loop P Gain Interlocking",  \
        "Slide Surface Slope", "POC Band Pass Filter", kPvc, "POC BPF Low Frequency", "POC BPF High Frequency", \
        "POC Kd Gain", "POC Kr Filter"

// ---- VexaT: Modbus registers ------------------------------------------------------------

const tuning::ModbusRegister kVexaTModbus[] = {{221, 223}, {222, 224}, {223, 225}, {224, 226}};

// ---- VexaNB: from a Brenn drive as VexaAB, from a VexaA drive its first three filters ----

const std::vector<CopySource>& VexaNBCopies()
{
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, vexaab_tuning::ResonantFromBrenn()},
        {kVexaADrive, kVexaAResonant, vexaab_tuning::ResonantFromVexaN()},
    };
    return sources;
}

// ---- VexaN: the firmware settles the ANF texts and names when built, the cutoff's default
// and the first three widths on each attach; copies give older firmware no 0 width ----

const tuning::VersionName kVexaNNames[] = {{{"ANF Function"}, 276, "Adaptive Notch Filter(ANF) Enable"},
                                           {{"ANF HPF Cutoff Frequency"}, 276, "ANF HPF Cutoff Frequency Selection"}};
// From 517 on the attach leaves the default the page was built with.
const tuning::VersionText kVexaNAttachDefaults[] = {{{"ANF HPF Cutoff Frequency"}, 517, nullptr, "High"}};
constexpr tuning::VersionRange AttachWidth(const char* name) { return {{name}, 517, 0, 20, 1, 20}; }
const tuning::VersionRange kVexaNWidths[] = {AttachWidth(kCopiedWidths[0]), AttachWidth(kCopiedWidths[1]),
                                             AttachWidth(kCopiedWidths[2])};

// From a VexaA drive its first three filters, a 0 width as 1 on older firmware.
const std::vector<CopyRow>& VexaNFromVexaA()
{
    static const std::vector<CopyRow> rows = [] {
        std::vector<CopyRow> made(vexaab_tuning::ResonantFromVexaN().begin(), vexaab_tuning::ResonantFromVexaN().end());
        for (CopyRow& row : made)
            for (const char* width : kCopiedWidths)
                if (std::string_view(row.target.name) == width)
                    row.oneForZeroBelow = 515;
        return made;
    }();
    return rows;
}
const std::vector<CopySource>& VexaNCopies()
{
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, vexaab_tuning::ResonantFromBrenn()},
        {kVexaADrive, kVexaAResonant, VexaNFromVexaA()},
    };
    return sources;
}
const std::vector<CopySource>& VexaNDCopies()
{
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, vexaab_tuning::ResonantFromBrenn()},
        {kVexaADrive, kVexaAResonant, vexaab_tuning::ResonantFromVexaN()},
    };
    return sources;
}

// ---- VexaND: the interlocking, persistent-oscillation, freezing stop and DDC settings ----

constexpr const char* kCurrentAdvanced = "Current Controller Advanced Function";
constexpr Def Ulong(int id, const char* name, const char* units, double max, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .units = units, .range = Range::Shown, .max = max,
            .valueKind = Value::Shown, .value = value};
}
constexpr std::array<Option, 3> kFreezingModes{{{0, "Disable"}, {1, "Deceleration Mode"}, {2, "Current Mode"}}};
constexpr OptionList kFreezingModeList = List(Options::Long, 2, kFreezingModes);
constexpr std::array<Option, 2> kFilterOrders{{{0, "1st Order"}, {1, "2nd Order"}}};
constexpr OptionList kFilterOrderList = List(Options::Long, 2, kFilterOrders);
constexpr Def TextSwitch(const char* name, const char* composite, int start, const OptionList* options,
                         const char* text)
{
    return {.id = -1, .name = name, .kind = Kind::Choice, .valueKind = Value::Text, .value = text,
            .composite = composite, .start = start, .length = 1, .options = options};
}

const Def kVexaNDExtras[] = {
    {.id = 438, .name = kInterlocking, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0111"},
    Switch("DDC Interlocking", kInterlocking, 3, &kEnableDisableList),
    Switch("Slide Surface Slope Interlocking", kInterlocking, 2, &kEnableDisableList),
    Switch("Outer Loop P Gain Interlocking", kInterlocking, 1, &kEnableDisableList),
    Ulong(437, "Slide Surface Slope", "%", 10000, "100"),
    Ulong(230, "POC Band Pass Filter", "Hz", 10000, "300"),
    {.id = 231, .name = kPvc, .kind = Kind::Composite, .valueKind = Value::Text, .value = "1111"},
    Switch("POC Interlocking", kPvc, 3, &kEnableDisableList),
    Switch("POC Enable", kPvc, 2, &kDisableEnable),
    // Parameter 232 is the low frequency here, 233 the high one, with these values.
    Ulong(232, "POC BPF Low Frequency", "Hz", 10000, "600"),
    Ulong(233, "POC BPF High Frequency", "Hz", 10000, "150"),
    Ulong(234, "POC Kd Gain", nullptr, 10000, "10"),
    Ulong(235, "POC Kr Filter", "Hz", 10000, "50"),
    {.id = 236, .name = "Freezing Deceleration", .kind = Kind::Ulong, .units = "rev/s^2", .scale = 100,
     .precision = 2, .range = Range::Shown, .max = 2147483647, .valueKind = Value::Shown, .value = "35"},
    Ulong(237, "Freezing Detect Velocity", "RPM", 6000, "100"),
    Ulong(238, "Freezing Stop Detect Velocity", "RPM", 6000, "10"),
    Ulong(239, "OHT Abnormal Moving Protection Velocity", "RPM", 6000, "0"),
    {.id = 439, .name = kCurrentAdvanced, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"},
    TextSwitch("Freezing Stop Mode", kCurrentAdvanced, 1, &kFreezingModeList, "Disable"),
    TextSwitch("DDC Q-Filter Order Select", kCurrentAdvanced, 0, &kFilterOrderList, "1st Order"),
    Ulong(440, "Freezing Maximum Stopping Current", "% rated motor current", 500, "300"),
    {.id = 441, .name = "DDC Q-Value", .kind = Kind::Ulong, .scale = 1000, .precision = 3, .range = Range::Drive,
     .max = 1000, .valueKind = Value::Shown, .value = "0.707"},
};

#define TZ_VEXAND_EXTRAS                                                                                      \
    TZ_VEXAAD_EXTRAS, "Freezing Deceleration", "Freezing Detect Velocity", "Freezing Stop Detect Velocity",    \
        "OHT Abnormal Moving Protection Velocity", kCurrentAdvanced, "Freezing Stop Mode",                      \
        "DDC Q-Filter Order Select", "Freezing Maximum Stopping Current", "DDC Q-Value"

// The VexaAD page's list, the Ostrel page's too.
std::vector<Ref> VexaADProperties()
{
    return Properties(Extra::All, {{kInterlocking}, {"DDC Interlocking"}, {"Slide Surface Slope Interlocking"},
                                   {"Outer Loop P Gain Interlocking"}, {"Slide Surface Slope"}, {"POC Band Pass Filter"},
                                   {kPvc}, {"POC BPF Low Frequency"}, {"POC BPF High Frequency"}, {"POC Kd Gain"},
                                   {"POC Kr Filter"}});
}

// ---- Ostrel: the VexaAD settings with the switches "Disable" first and at "Disable", the
// persistent-oscillation values of the VexaND page (232 the high frequency here) ----------

constexpr std::array<Option, 2> kDisableFirst{{{1, "Disable"}, {0, "Enable"}}};
constexpr OptionList kDisableFirstList = List(Options::Long, 2, kDisableFirst);
// The first option, "Disable" (value 1), at the start.
constexpr Def Off(const char* name, const char* composite, int start)
{
    return Switch(name, composite, start, &kDisableFirstList);
}

const Def kOstrelExtras[] = {
    {.id = 438, .name = kInterlocking, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0111"},
    Off("DDC Interlocking", kInterlocking, 3),
    Off("Slide Surface Slope Interlocking", kInterlocking, 2),
    Off("Outer Loop P Gain Interlocking", kInterlocking, 1),
    Ulong(437, "Slide Surface Slope", "%", 10000, "100"),
    Ulong(230, "POC Band Pass Filter", "Hz", 1000, "300"),
    {.id = 231, .name = kPvc, .kind = Kind::Composite, .valueKind = Value::Text, .value = "1111"},
    Off("POC Interlocking", kPvc, 3),
    Switch("POC Enable", kPvc, 2, &kDisableEnable),
    Ulong(233, "POC BPF Low Frequency", "Hz", 10000, "150"),
    Ulong(232, "POC BPF High Frequency", "Hz", 10000, "600"),
    Ulong(234, "POC Kd Gain", nullptr, 10000, "10"),
    Ulong(235, "POC Kr Filter", "Hz", 10000, "50"),
};

// ---- Quen: the six filters (the 6th and the wider "POC Kr Filter" only with the special
// firmware), the interlocks at "Enable", the persistent-oscillation values of the Ostrel
// page, the freezing stop and DDC settings with the current sensing and torque observer --

constexpr Def Notch6(int id, const char* name, const char* units, double max, const char* value)
{
    return Ulong(id, name, units, max, value);
}
const Def kQuenExtras[] = {
    Notch6(444, "6th Resonant Frequency Suppression Filter", "Hz", 10000, "10000"),
    Notch6(445, "6th Resonant Frequency Suppression Filter Width", nullptr, 20, "10"),
    Notch6(446, "6th Resonant Frequency Suppression Filter Depth", nullptr, 100, "100"),
    {.id = 438, .name = kInterlocking, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0111"},
    Switch("DDC Interlocking", kInterlocking, 3, &kEnableDisableList),
    Switch("Slide Surface Slope Interlocking", kInterlocking, 2, &kEnableDisableList),
    Switch("Outer Loop P Gain Interlocking", kInterlocking, 1, &kEnableDisableList),
    Ulong(437, "Slide Surface Slope", "%", 1000, "100"),
    Ulong(230, "POC Band Pass Filter", "Hz", 1000, "300"),
    {.id = 231, .name = kPvc, .kind = Kind::Composite, .valueKind = Value::Text, .value = "1111"},
    Switch("POC Interlocking", kPvc, 3, &kEnableDisableList),
    Switch("POC Enable", kPvc, 2, &kDisableEnable),
    Ulong(233, "POC BPF Low Frequency", "Hz", 1000, "150"),
    Ulong(232, "POC BPF High Frequency", "Hz", 5000, "600"),
    Ulong(234, "POC Kd Gain", nullptr, 100, "10"),
    Ulong(235, "POC Kr Filter", "Hz", 500, "50"),
    {.id = 236, .name = "Freezing Deceleration", .kind = Kind::Ulong, .units = "rev/s^2", .scale = 100,
     .precision = 2, .range = Range::Shown, .max = 2147483647, .valueKind = Value::Shown, .value = "35"},
    Ulong(237, "Freezing Detect Velocity", "RPM", 6000, "100"),
    Ulong(238, "Freezing Stop Detect Velocity", "RPM", 6000, "10"),
    Ulong(239, "OHT Abnormal Moving Protection Velocity", "RPM", 6000, "100"),
    {.id = 439, .name = kCurrentAdvanced, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"},
    TextSwitch("Hybrid Current Sensing Method", kCurrentAdvanced, 3, &kEnableDisableList, "Enable"),
    TextSwitch("Torque DOB Enable", kCurrentAdvanced, 2, &kEnableDisableList, "Enable"),
    TextSwitch("Freezing Stop Mode", kCurrentAdvanced, 1, &kFreezingModeList, "Disable"),
    TextSwitch("DDC Q-Filter Order Select", kCurrentAdvanced, 0, &kFilterOrderList, "1st Order"),
    Ulong(440, "Freezing Maximum Stopping Current", "% rated motor current", 500, "300"),
    {.id = 441, .name = "DDC Q-Value", .kind = Kind::Ulong, .scale = 1000, .precision = 3, .range = Range::Drive,
     .max = 1000, .valueKind = Value::Shown, .value = "0.707"},
};

#define TZ_QUEN_6TH                                                                                           \
    "6th Resonant Frequency Suppression Filter", "6th Resonant Frequency Suppression Filter Width",           \
        "6th Resonant Frequency Suppression Filter Depth"
#define TZ_QUEN_SETTINGS(low, high)                                                                           \
    kInterlocking, "DDC Interlocking", "Slide Surface Slope Interlocking", "Outer Loop P Gain Interlocking",  \
        "Slide Surface Slope", "POC Band Pass Filter", kPvc, low, high, "POC Kd Gain", "POC Kr Filter",        \
        "Freezing Deceleration", "Freezing Detect Velocity", "Freezing Stop Detect Velocity",                  \
        "OHT Abnormal Moving Protection Velocity", kCurrentAdvanced, "Hybrid Current Sensing Method",          \
        "Torque DOB Enable", "Freezing Stop Mode", "DDC Q-Filter Order Select",                                \
        "Freezing Maximum Stopping Current", "DDC Q-Value"

const Ref kQuenSpecialRows[] = {{"6th Resonant Frequency Suppression Filter"},
                                {"6th Resonant Frequency Suppression Filter Width"},
                                {"6th Resonant Frequency Suppression Filter Depth"}};
const tuning::VersionRange kQuenSpecialRanges[] = {{{"POC Kr Filter"}, 0, 0, 6000, 0, 500}};

// ---- Travex: the VexaA texts when built, the cutoff's default "High" and the widths 1 to 20
// on every attach; a same-class copy writes a 0 width as 1 ---------------------------------

const tuning::VersionText kTravexAttachDefaults[] = {{{"ANF HPF Cutoff Frequency"}, 0, "High", "High"}};
constexpr tuning::VersionRange NarrowWidth(const char* name) { return {{name}, 0, 1, 20, 1, 20}; }
const tuning::VersionRange kTravexWidths[] = {NarrowWidth(kCopiedWidths[0]), NarrowWidth(kCopiedWidths[1]),
                                              NarrowWidth(kCopiedWidths[2])};

// A family's record: the VexaAB one with its identity, table, lists and copies.
ResonantRecord Record(int classId, std::uint32_t version, std::span<const Def> table, std::span<const Ref> properties,
                      std::span<const char* const> copied)
{
    ResonantRecord record = vexaab_tuning::ResonantRecord();
    record.page.classId = classId;
    record.page.version = version;
    record.page.table = table;
    record.page.properties = properties;
    record.copied = copied;
    record.copies = {};
    record.attachDefaults = {};
    record.tarskWidth = nullptr;
    return record;
}

// ---- the nodes ---------------------------------------------------------------------------

using tuning::Entry;
using tuning::Source;

constexpr Entry Own(const char* name, Edition edition = Edition::All) { return {Source::Own, name, tuning::kAnyId, edition}; }

// The filters a node's group shows: 1st to 3rd, the 4th and 5th by `extra`.
const std::vector<Entry>& FilterEntries(Extra extra)
{
    static std::vector<Entry> lists[3];
    std::vector<Entry>& list = lists[static_cast<int>(extra)];
    if (list.empty())
        for (std::size_t i = 0; i < (extra == Extra::None ? 9u : 15u); ++i)
            list.push_back(Own(NotchNames()[i].c_str(), i >= 9 && extra == Extra::Wexo ? Edition::Wexo : Edition::All));
    return list;
}
const Entry kAnf[] = {Own("ANF Function"), Own("ANF HPF Cutoff Frequency"),
                      Own("ANF Estimation Frequency Initial Value Selection"), Own("ANF Detect Level")};
const Entry kStatusRoot[] = {{Source::Drive, "Resonance Estimation Frequency(ANF)"}};
const tuning::Group kStatusGroups[] = {{0, nullptr, false, kStatusRoot}};

struct NodeIds {
    unsigned menu;
    unsigned notchReset;
    unsigned save;
    unsigned help;
    unsigned propsHelp;
};

// The two groups and two rows every family's node has, with its own ids.
tuning::NodeRecord Node(const NodeIds& ids, Extra extra, std::vector<tuning::Group>& groups,
                        std::vector<tuning::CommandRow>& rows, bool network)
{
    groups = {{4365, "Resonant Frequency Suppression Filter", false, FilterEntries(extra)},
              {40690, "Adaptive Notch Filter(ANF) Setting", false, kAnf}};
    rows = {{4816, "Notch Filter Reset", ids.notchReset}, {4810, "Save Parameters", ids.save}};
    return {.menu = ids.menu, .subMenu = 8, .titleId = 4714, .title = "%s - Resonant Suppression", .icon = 19746,
            .helpTopic = ids.help, .propsHelpTopic = ids.propsHelp, .labels = true, .properties = groups,
            .rootName = "Resonant Suppression", .status = kStatusGroups, .statusName = "Resonant", .rows = rows,
            .saveCommand = ids.save, .modbusLine = network ? nullptr : kAnfSetting, .greysDriveCommands = network};
}

#define TZ_RESONANT_NODE(Family, ids, extra, network)                                                         \
    const tuning::NodeRecord& Family##ResonantNode()                                                          \
    {                                                                                                         \
        static std::vector<tuning::Group> groups;                                                             \
        static std::vector<tuning::CommandRow> rows;                                                          \
        static const tuning::NodeRecord record = Node(ids, extra, groups, rows, network);                     \
        return record;                                                                                        \
    }

} // namespace

namespace vexaa_tuning {

TZ_RESONANT_NODE(VexaA, (NodeIds{370, 42542, 42530, 1309, 1358}), Extra::Wexo, false)
TZ_RESONANT_NODE(VexaAD, (NodeIds{61500, 61541, 61529, 1891, 1924}), Extra::All, false)
TZ_RESONANT_NODE(VexaT, (NodeIds{450, 42712, 42701, 1509, 1558}), Extra::None, false)
TZ_RESONANT_NODE(VexaNB, (NodeIds{513, 42848, 42836, 1703, 1753}), Extra::None, true)
TZ_RESONANT_NODE(VexaNV, (NodeIds{515, 6050, 6003, 2303, 2341}), Extra::None, true)
TZ_RESONANT_NODE(VexaN, (NodeIds{390, 42562, 42550, 1403, 1453}), Extra::None, true)
TZ_RESONANT_NODE(VexaND, (NodeIds{61564, 61607, 61595, 1955, 1993}), Extra::None, true)
} // namespace vexaa_tuning
namespace linear_tuning {
TZ_RESONANT_NODE(Ostrel, (NodeIds{514, 42558, 42552, 2113, 2153}), Extra::None, true)
TZ_RESONANT_NODE(Travex, (NodeIds{61674, 61716, 61704, 2036, 2074}), Extra::None, true)

const tuning::ResonantNodeCommands& OstrelResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{42558, 42516, "ETC", "20"};
    return commands;
}
const tuning::ResonantNodeCommands& TravexResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{61716, 42516, "ETC", "20"};
    return commands;
}

// Ostrel: five filters, four detect levels, the VexaAD settings; only its own pages.
const ResonantRecord& OstrelResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::All, true, true, kOstrelExtras);
    static const std::vector<Ref> properties = VexaADProperties();
    static const std::vector<const char*> copied = Copied(true, {TZ_VEXAAD_EXTRAS});
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-1171, 256, table, properties, copied);
        r.page.nameId = 4448;
        return r;
    }();
    return record;
}

// Travex: three filters and three detect levels, texts and names by the firmware.
const ResonantRecord& TravexResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::None, true, false);
    static const std::vector<Ref> properties = Properties(Extra::None);
    static const std::vector<const char*> copied = Copied(false);
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-768, 276, table, properties, copied);
        r.page.nameId = 4448;
        r.initTexts = kVexaAInitTexts;
        r.names = kVexaNNames;
        r.attachDefaults = kTravexAttachDefaults;
        r.attachRanges = kTravexWidths;
        r.widths = kCopiedWidths;
        r.widthFloorFrom = std::numeric_limits<std::uint32_t>::max();
        return r;
    }();
    return record;
}
} // namespace linear_tuning
namespace quen_tuning {
TZ_RESONANT_NODE(Quen, (NodeIds{46000, 46043, 46031, 1803, 1853}), Extra::None, true)

const tuning::ResonantNodeCommands& QuenResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{46043, 42516, "ETC", "20"};
    return commands;
}

// Quen: the 5th width 15 in the TARSK edition; a same-class copy takes the 232 high
// frequency before the 233 low one, as the drive lists them.
const ResonantRecord& QuenResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::All, true, true, kQuenExtras);
    static const std::vector<Ref> properties = [] {
        std::vector<Ref> made = Properties(Extra::All);
        made.pop_back(); // 422 follows the 6th filter
        for (const char* name : {TZ_QUEN_6TH, kAnfSetting, TZ_QUEN_SETTINGS("POC BPF Low Frequency", "POC BPF High Frequency")})
            made.push_back({name});
        return made;
    }();
    static const std::vector<const char*> copied = [] {
        std::vector<const char*> made = Copied(true);
        made.pop_back();
        for (const char* name : {TZ_QUEN_6TH, kAnfSetting, TZ_QUEN_SETTINGS("POC BPF High Frequency", "POC BPF Low Frequency")})
            made.push_back(name);
        return made;
    }();
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-971, 260, table, properties, copied);
        r.page.nameId = 4448;
        r.page.specialRows = kQuenSpecialRows;
        r.page.specialRanges = kQuenSpecialRanges;
        r.tarskWidth = "5th Resonant Frequency Suppression Filter Width";
        return r;
    }();
    return record;
}
} // namespace quen_tuning
namespace vexaa_tuning {
#undef TZ_RESONANT_NODE

const tuning::ResonantNodeCommands& VexaAResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{42542, 42516, "ETC", "20"};
    return commands;
}
const tuning::ResonantNodeCommands& VexaADResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{61541, 42516, "ETC", "20"};
    return commands;
}
const tuning::ResonantNodeCommands& VexaTResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{42712, 42516, "ETC", "20"};
    return commands;
}
const tuning::ResonantNodeCommands& VexaNBResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{42848, 42516, "ETC", "20"};
    return commands;
}
// The context menu names the VexaNV reset 42562, the rows 6050: both run it.
const tuning::ResonantNodeCommands& VexaNVResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{6050, 42516, "ETC", "20", 42562};
    return commands;
}

const tuning::ResonantNodeCommands& VexaNResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{42562, 42516, "ETC", "20"};
    return commands;
}
const tuning::ResonantNodeCommands& VexaNDResonantCommands()
{
    static const tuning::ResonantNodeCommands commands{61607, 42516, "ETC", "20"};
    return commands;
}

const ResonantRecord& VexaAResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::Wexo, true, true);
    static const std::vector<Ref> properties = Properties(Extra::Wexo);
    static const std::vector<const char*> copied = Copied(false);
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-530, 526, table, properties, copied);
        r.tarskWidth = "5th Resonant Frequency Suppression Filter Width";
        r.initTexts = kVexaAInitTexts;
        r.attachDefaults = kVexaAAttachDefaults;
        r.names = kVexaANames;
        r.ranges = kVexaAWidths;
        r.widths = kCopiedWidths;
        r.widthFloorFrom = 515;
        r.copies = AnalogCopies();
        return r;
    }();
    return record;
}

const ResonantRecord& VexaADResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::All, true, true, kVexaADExtras);
    static const std::vector<Ref> properties = VexaADProperties();
    static const std::vector<const char*> copied = Copied(true, {TZ_VEXAAD_EXTRAS});
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-1230, 258, table, properties, copied);
        r.tarskWidth = "5th Resonant Frequency Suppression Filter Width";
        r.attachDefaults = kLowCutoffDefault;
        r.copies = AnalogCopies();
        return r;
    }();
    return record;
}

const ResonantRecord& VexaTResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::None, true, false);
    static const std::vector<Ref> properties = Properties(Extra::None);
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-660, 516, table, properties, {});
        r.page.nameId = 4448;
        r.page.modbusByNumber = true;
        r.page.modbus = kVexaTModbus;
        return r;
    }();
    return record;
}

const ResonantRecord& VexaNBResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::All, false, true);
    static const std::vector<Ref> properties = Properties(Extra::All);
    static const std::vector<const char*> copied = Copied(true);
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-829, 286, table, properties, copied);
        r.copies = VexaNBCopies();
        return r;
    }();
    return record;
}

const ResonantRecord& VexaNVResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::None, false, false);
    static const std::vector<Ref> properties = Properties(Extra::None);
    static const std::vector<const char*> copied = Copied(false);
    static const ResonantRecord record = Record(-1471, 256, table, properties, copied);
    return record;
}

const ResonantRecord& VexaNResonantRecord()
{
    static const std::vector<Def> table = Table(Extra::All, true, true);
    static const std::vector<Ref> properties = Properties(Extra::All);
    static const std::vector<const char*> copied = Copied(true);
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-529, 527, table, properties, copied);
        r.page.nameId = 4448;
        r.initTexts = kVexaAInitTexts;
        r.names = kVexaNNames;
        r.attachDefaults = kVexaNAttachDefaults;
        r.attachRanges = kVexaNWidths;
        r.widths = kCopiedWidths;
        r.widthFloorFrom = 515;
        r.copies = VexaNCopies();
        return r;
    }();
    return record;
}

const ResonantRecord& VexaNDResonantRecord()
{
    static const std::vector<Def> table = [] {
        std::vector<Def> made = Table(Extra::All, true, true, kVexaNDExtras);
        for (Def& def : made)
            if (std::string_view(def.name) == "Dwell Time")
                def.value = "1000";
        return made;
    }();
    static const std::vector<Ref> properties =
        Properties(Extra::All, {{kInterlocking}, {"DDC Interlocking"}, {"Slide Surface Slope Interlocking"},
                                {"Outer Loop P Gain Interlocking"}, {"Slide Surface Slope"}, {"POC Band Pass Filter"},
                                {kPvc}, {"POC BPF Low Frequency"}, {"POC BPF High Frequency"}, {"POC Kd Gain"},
                                {"POC Kr Filter"}, {"Freezing Deceleration"}, {"Freezing Detect Velocity"},
                                {"Freezing Stop Detect Velocity"}, {"OHT Abnormal Moving Protection Velocity"},
                                {kCurrentAdvanced}, {"Freezing Stop Mode"}, {"DDC Q-Filter Order Select"},
                                {"Freezing Maximum Stopping Current"}, {"DDC Q-Value"}});
    static const std::vector<const char*> copied = Copied(true, {TZ_VEXAND_EXTRAS});
    static const ResonantRecord record = [] {
        ResonantRecord r = Record(-1229, 267, table, properties, copied);
        r.page.nameId = 4448;
        r.copies = VexaNDCopies();
        return r;
    }();
    return record;
}

} // namespace vexaa_tuning
