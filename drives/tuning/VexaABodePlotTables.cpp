// The Bode plot test records of the VexaA, VexaAD, VexaT, VexaNB, VexaNV, VexaN, VexaND,
// Ostrel and Travex pages: the
// VexaAB table and node with each family's identity, firmware gates, filters, copies,
// sample counts and ids (drives/tuning engines).

#include "drives/tuning/VexaATuningTables.h"

#include "drives/tuning/LinearTuningTables.h"
#include "drives/tuning/QuenTuningTables.h"

#include "drives/tuning/TzBodePlotNodeMgr.h"
#include "drives/tuning/TzBodePlotPage.h"
#include "drives/tuning/VexaABTuningTables.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace drive_param;
using tuning::BodePlotRecord;
using tuning::CopyRow;
using tuning::CopySource;
using tuning::Edition;
using tuning::Entry;
using tuning::Source;

constexpr const char* kFunction = "Test Run For ANF Config";
constexpr int kVexaNBodePlot = -524;

// The progress texts, each 26 characters.
constexpr std::array<Option, 13> kStatuses{{{0, "on idle                   "},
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
constexpr OptionList kStatusList = List(Options::Long, 2, kStatuses);

// The VexaAB table: the composite hidden or shown, the composite and its fields from a
// firmware version on (0: always).
std::vector<Def> Table(bool hidden, std::uint32_t firstVersion)
{
    std::vector<Def> table(vexaab_tuning::BodePlotTable().begin(), vexaab_tuning::BodePlotTable().end());
    for (Def& def : table) {
        const bool composite = std::string_view(def.name) == kFunction;
        if (composite)
            def.flags = hidden ? def.flags | unsigned{Hidden} : def.flags & ~unsigned{Hidden};
        if (composite || (def.composite && std::string_view(def.composite) == kFunction))
            def.firstVersion = firstVersion;
        if (std::string_view(def.name) == "Bode Plot Status")
            def.options = &kStatusList;
    }
    return table;
}

const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};

// Frequency, width and depth of each notch filter, 1st to 5th, named as the resonance pages name them.
const std::vector<std::string>& FilterNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const char* ordinal : kOrdinals)
            for (const char* kind : {"", " Width", " Depth"})
                all.push_back(std::string(ordinal) + " Resonant Frequency Suppression Filter" + kind);
        return all;
    }();
    return names;
}

// The names of filters [first, last) as the record lists them.
const char* const* Filters(int first)
{
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        for (const std::string& name : FilterNames())
            all.push_back(name.c_str());
        return all;
    }();
    return names.data() + 3 * first;
}
std::span<const char* const> FilterSpan(int first, int last)
{
    return {Filters(first), static_cast<std::size_t>(3 * (last - first))};
}

// Which filters beyond the third a family saves, sets and shows.
enum class Extra : std::uint8_t { None, Wexo, All };

BodePlotRecord Record(int classId, std::uint32_t version, std::span<const Def> table, Extra extra, bool network)
{
    BodePlotRecord record = vexaab_tuning::BodePlotRecord();
    record.page.classId = classId;
    record.page.version = version;
    record.page.table = table;
    record.filters = FilterSpan(0, extra == Extra::All ? 5 : 3);
    record.wexoFilters = extra == Extra::Wexo ? FilterSpan(3, 5) : std::span<const char* const>{};
    // The network drives send twice the samples and the plot takes all of them from the first.
    record.samples = network ? 4097 : 2048;
    record.plotFirst = network ? 0 : 1;
    record.plotPairs = network ? 4096 : 2047;
    return record;
}

const CopyRow kFromVexaN[] = {{.target = {kFunction}, .sourceName = kFunction, .text = true}};
const CopySource kVexaNSource[] = {{vexaab_tuning::kVexaNDrive, kVexaNBodePlot, kFromVexaN}};
const tuning::ModbusRegister kVexaTModbus[] = {{426, 428}};

// A VexaA drive's Bode page gives its settings text to the network pages.
constexpr int kVexaADrive = -600;
constexpr int kVexaABodePlot = -527;
const CopySource kVexaASource[] = {{kVexaADrive, kVexaABodePlot, kFromVexaN}};

// ---- the nodes ---------------------------------------------------------------------------

struct NodeIds {
    unsigned menu;
    unsigned help;
    unsigned propsHelp;
    unsigned measure;
    unsigned userGains;
    unsigned draw;
    unsigned save;
};

constexpr Entry Own(const char* name) { return {Source::Own, name}; }
const Entry kSettings[] = {Own("Bode Plot Function Enable"), Own("Driving Mode Selection"),
                           Own("Excitation Amplitude")};

struct NodeParts {
    std::vector<Entry> filters;
    std::vector<tuning::Group> groups;
    std::vector<tuning::CommandRow> rows;
};

tuning::NodeRecord Node(const NodeIds& ids, Extra extra, NodeParts& parts)
{
    const std::vector<std::string>& names = FilterNames();
    for (std::size_t i = 0; i < (extra == Extra::None ? 9u : 15u); ++i)
        parts.filters.push_back({Source::Resonant, names[i].c_str(), tuning::kAnyId,
                                 i >= 9 && extra == Extra::Wexo ? Edition::Wexo : Edition::All});
    parts.groups = {{40735, "Bode Plot", false, kSettings},
                    {4365, "Resonant Frequency Suppression Filter", false, parts.filters}};
    parts.rows = {{4813, "Start Excitation & Measure ", ids.measure},
                  {4814, "Start Excitation & Measure(User Gain) ", ids.userGains, tuning::RowWhen::Eng},
                  {4815, "Draw BodePlot", ids.draw},
                  {4810, "Save Parameters", ids.save}};
    tuning::NodeRecord record = vexaab_tuning::BodePlotNode();
    record.menu = ids.menu;
    record.helpTopic = ids.help;
    record.propsHelpTopic = ids.propsHelp;
    record.properties = parts.groups;
    record.rows = parts.rows;
    record.saveCommand = ids.save;
    return record;
}

tuning::BodePlotNodeCommands Commands(const NodeIds& ids)
{
    return {.measureWithTestGains = ids.measure, .measureWithUserGains = ids.userGains, .drawPlot = ids.draw};
}

constexpr NodeIds kVexaAIds{370, 1310, 1359, 42564, 42581, 42565, 42530};
constexpr NodeIds kVexaADIds{61500, 1892, 1925, 61544, 61552, 61545, 61529};
constexpr NodeIds kVexaTIds{450, 1510, 1559, 42714, 42721, 42715, 42701};
constexpr NodeIds kVexaNBIds{513, 1725, 1765, 42850, 42858, 42851, 42836};
constexpr NodeIds kVexaNVIds{515, 2321, 2353, 6000, 6001, 6002, 6003};
constexpr NodeIds kVexaNIds{390, 1425, 1465, 42573, 42582, 42574, 42550};
constexpr NodeIds kVexaNDIds{61564, 1973, 2005, 61609, 61617, 61610, 61595};

} // namespace

namespace vexaa_tuning {

#define TZ_BODE_NODE(Family, ids, extra)                                                                       \
    const tuning::NodeRecord& Family##BodePlotNode()                                                           \
    {                                                                                                          \
        static NodeParts parts;                                                                                \
        static const tuning::NodeRecord record = Node(ids, extra, parts);                                      \
        return record;                                                                                         \
    }                                                                                                          \
    const tuning::BodePlotNodeCommands& Family##BodePlotCommands()                                             \
    {                                                                                                          \
        static const tuning::BodePlotNodeCommands commands = Commands(ids);                                    \
        return commands;                                                                                       \
    }
TZ_BODE_NODE(VexaA, kVexaAIds, Extra::Wexo)
TZ_BODE_NODE(VexaAD, kVexaADIds, Extra::All)
TZ_BODE_NODE(VexaT, kVexaTIds, Extra::None)
TZ_BODE_NODE(VexaNB, kVexaNBIds, Extra::None)
TZ_BODE_NODE(VexaNV, kVexaNVIds, Extra::None)
TZ_BODE_NODE(VexaN, kVexaNIds, Extra::None)
TZ_BODE_NODE(VexaND, kVexaNDIds, Extra::None)
#undef TZ_BODE_NODE

// VexaA: the settings from firmware 259; a copy needs 259 on a VexaA source, 262 on a
// VexaN one, and an older source gives "0400".
const BodePlotRecord& VexaABodePlotRecord()
{
    static const std::vector<Def> table = Table(true, 259);
    static const BodePlotRecord record = [] {
        BodePlotRecord r = Record(-527, 526, table, Extra::Wexo, false);
        r.copy = {.setting = kFunction, .olderSetting = "0400", .sameClassFrom = 259, .driveFrom = 262,
                  .sources = kVexaNSource};
        return r;
    }();
    return record;
}

const BodePlotRecord& VexaADBodePlotRecord()
{
    static const std::vector<Def> table = Table(true, 0);
    static const BodePlotRecord record = [] {
        BodePlotRecord r = Record(-1227, 258, table, Extra::All, false);
        r.copy = {.setting = kFunction, .sources = kVexaNSource};
        return r;
    }();
    return record;
}

// VexaT: the composite at register 428; only its own pages are copied.
const BodePlotRecord& VexaTBodePlotRecord()
{
    static const std::vector<Def> table = Table(true, 0);
    static const BodePlotRecord record = [] {
        BodePlotRecord r = Record(-659, 516, table, Extra::None, false);
        r.page.modbusByNumber = true;
        r.page.modbus = kVexaTModbus;
        return r;
    }();
    return record;
}

const BodePlotRecord& VexaNBBodePlotRecord()
{
    static const std::vector<Def> table = Table(false, 0);
    static const BodePlotRecord record = Record(-824, 286, table, Extra::None, true);
    return record;
}

const BodePlotRecord& VexaNVBodePlotRecord()
{
    static const std::vector<Def> table = Table(false, 0);
    static const BodePlotRecord record = Record(-1468, 256, table, Extra::None, true);
    return record;
}

// VexaN: its own pages from firmware 262 on, a VexaA drive's from 259; an older source gives "0400".
const BodePlotRecord& VexaNBodePlotRecord()
{
    static const std::vector<Def> table = Table(false, 0);
    static const BodePlotRecord record = [] {
        BodePlotRecord r = Record(kVexaNBodePlot, 527, table, Extra::None, true);
        r.copy = {.setting = kFunction, .olderSetting = "0400", .sameClassFrom = 262, .driveFrom = 259,
                  .sources = kVexaASource};
        return r;
    }();
    return record;
}

// VexaND: its own pages and a VexaA drive's settings, whatever their firmware.
const BodePlotRecord& VexaNDBodePlotRecord()
{
    static const std::vector<Def> table = Table(false, 0);
    static const BodePlotRecord record = [] {
        BodePlotRecord r = Record(-1224, 267, table, Extra::None, true);
        r.copy = {.setting = kFunction, .sources = kVexaASource};
        return r;
    }();
    return record;
}

} // namespace vexaa_tuning

namespace {

constexpr const char* kTuninglessFilter = "Current Command LPF Bandwidth (Tuningless)";

// The Ostrel node's groups beyond the VexaAB ones: five filters and the tuningless current
// filter, the tuningless gain settings, the persistent oscillation filter.
std::vector<Entry> OstrelFilters()
{
    std::vector<Entry> entries;
    for (const std::string& name : FilterNames())
        entries.push_back({Source::Resonant, name.c_str()});
    entries.push_back({Source::Tuningless, kTuninglessFilter});
    return entries;
}
const Entry kOstrelTuninglessGain[] = {
    {Source::Tuningless, "Smart Tuning Positioning Mode"},  {Source::Tuningless, "Tuningless Gain"},
    {Source::Tuningless, "Load Inertia Ratio Setting"},     {Source::Resonant, "DDC Interlocking"},
    {Source::Tuningless, "DDC Gain"},                       {Source::Resonant, "Slide Surface Slope Interlocking"},
    {Source::Resonant, "Slide Surface Slope"},              {Source::Resonant, "Outer Loop P Gain Interlocking"},
    {Source::Tuningless, "Smart Tuning Outer Loop P Gain"},
};
const Entry kOstrelOscillation[] = {
    {Source::Resonant, "POC Band Pass Filter"},   {Source::Resonant, "POC Interlocking"},
    {Source::Resonant, "POC Enable"},             {Source::Resonant, "POC BPF Low Frequency"},
    {Source::Resonant, "POC BPF High Frequency"}, {Source::Resonant, "POC Kd Gain"},
    {Source::Resonant, "POC Kr Filter"},
};
// The Quen node lists the band-pass filter's high frequency before its low one.
const Entry kQuenOscillation[] = {
    {Source::Resonant, "POC Band Pass Filter"},  {Source::Resonant, "POC Interlocking"},
    {Source::Resonant, "POC Enable"},            {Source::Resonant, "POC BPF High Frequency"},
    {Source::Resonant, "POC BPF Low Frequency"}, {Source::Resonant, "POC Kd Gain"},
    {Source::Resonant, "POC Kr Filter"},
};

constexpr NodeIds kOstrelIds{514, 2131, 2165, 61744, 61745, 61746, 42552};
constexpr unsigned kOstrelSystemFrf = 61748;
constexpr NodeIds kQuenIds{46000, 1825, 1865, 46045, 46053, 46046, 46031};
constexpr unsigned kQuenSystemFrf = 46095;

} // namespace

namespace linear_tuning {

// Ostrel: the network page with five filters and the tuningless current filter kept (20
// values); its own pages and a VexaA drive's settings are copied.
const BodePlotRecord& OstrelBodePlotRecord()
{
    static const std::vector<Def> table = Table(false, 0);
    static const BodePlotRecord record = [] {
        BodePlotRecord r = Record(-1168, 256, table, Extra::All, true);
        r.otherFilter = kTuninglessFilter;
        r.copy = {.setting = kFunction, .sources = kVexaASource};
        return r;
    }();
    return record;
}

const tuning::NodeRecord& OstrelBodePlotNode()
{
    static NodeParts parts;
    static const std::vector<Entry> filters = OstrelFilters();
    static const tuning::NodeRecord record = [] {
        tuning::NodeRecord r = Node(kOstrelIds, Extra::All, parts);
        parts.groups = {{40735, "Bode Plot", false, kSettings},
                        {4365, "Resonant Frequency Suppression Filter", false, filters},
                        {0, "Tuningless Gain", false, kOstrelTuninglessGain},
                        {0, "Persistent Oscillation Filter", false, kOstrelOscillation}};
        parts.rows.push_back({0, "System FRF(Simulation)", kOstrelSystemFrf});
        r.properties = parts.groups;
        r.rows = parts.rows;
        return r;
    }();
    return record;
}

const tuning::BodePlotNodeCommands& OstrelBodePlotCommands()
{
    static const tuning::BodePlotNodeCommands commands = [] {
        tuning::BodePlotNodeCommands c = Commands(kOstrelIds);
        c.systemFrf = kOstrelSystemFrf;
        return c;
    }();
    return commands;
}

} // namespace linear_tuning

namespace quen_tuning {

// Quen: the Ostrel page, node and copies under the Quen identity and ids.
const BodePlotRecord& QuenBodePlotRecord()
{
    static const BodePlotRecord record = [] {
        BodePlotRecord r = linear_tuning::OstrelBodePlotRecord();
        r.page.classId = -968;
        r.page.version = 260;
        return r;
    }();
    return record;
}

const tuning::NodeRecord& QuenBodePlotNode()
{
    static std::vector<tuning::CommandRow> rows;
    static std::vector<tuning::Group> groups;
    static const tuning::NodeRecord record = [] {
        tuning::NodeRecord r = linear_tuning::OstrelBodePlotNode();
        r.menu = kQuenIds.menu;
        // The menu's "Resonant" pop-up: "Properties...", "Notch Filter Reset" and the ANF test run.
        r.subMenu = 8;
        groups.assign(r.properties.begin(), r.properties.end());
        for (tuning::Group& group : groups)
            if (group.name && std::string_view(group.name) == "Persistent Oscillation Filter")
                group.entries = kQuenOscillation;
        r.properties = groups;
        r.helpTopic = kQuenIds.help;
        r.propsHelpTopic = kQuenIds.propsHelp;
        r.saveCommand = kQuenIds.save;
        const unsigned ids[] = {kQuenIds.measure, kQuenIds.userGains, kQuenIds.draw, kQuenIds.save, kQuenSystemFrf};
        rows.assign(r.rows.begin(), r.rows.end());
        for (std::size_t i = 0; i < rows.size() && i < std::size(ids); ++i)
            rows[i].command = ids[i];
        r.rows = rows;
        return r;
    }();
    return record;
}

const tuning::BodePlotNodeCommands& QuenBodePlotCommands()
{
    static const tuning::BodePlotNodeCommands commands = [] {
        tuning::BodePlotNodeCommands c = Commands(kQuenIds);
        c.systemFrf = kQuenSystemFrf;
        return c;
    }();
    return commands;
}

} // namespace quen_tuning

namespace linear_tuning {

// Travex: the VexaN page with its own identity: its own pages, and a VexaA drive's from
// firmware 259 on ("0400" from an older one).
const BodePlotRecord& TravexBodePlotRecord()
{
    static const std::vector<Def> table = Table(false, 0);
    static const BodePlotRecord record = [] {
        BodePlotRecord r = Record(-766, 276, table, Extra::None, true);
        r.copy = {.setting = kFunction, .olderSetting = "0400", .driveFrom = 259, .sources = kVexaASource};
        return r;
    }();
    return record;
}

} // namespace linear_tuning
