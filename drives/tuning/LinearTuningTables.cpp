// The Ostrel and Travex gain tuning pages and their tree nodes as records of the gain tuning
// engines: the VexaAD table (no firmware gates) with the Ostrel moving average filter,
// third position gain, synchronous error compensator, fine gain and hold time, or the
// Travex filter range and its never-read maximum bandwidth; the Ostrel copies from VexaA
// and Brenn drives; the nodes' groups (Ostrel without the further gain sets).

#include "drives/tuning/LinearTuningTables.h"

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"
#include "drives/tuning/VexaABTuningTables.h"
#include "drives/tuning/VexaATuningTables.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace drive_param;
using tuning::CopySource;
using tuning::Entry;
using tuning::GainTuningRecord;
using tuning::Ref;
using tuning::Source;

constexpr const char* kMask = "Online Tuning (Ft-0.03) Masking with 0xF0F0";
constexpr int kVexaADrive = -600;

// A record of a table, found by name, with its changes applied.
template <class Change>
Def Changed(std::span<const Def> table, const char* name, Change change)
{
    for (const Def& def : table)
        if (std::string_view(def.name) == name) {
            Def changed = def;
            change(changed);
            return changed;
        }
    throw std::logic_error(std::string("no tuning record named ") + name);
}

constexpr Def Percent(int id, const char* name, const char* units, double max)
{
    return {.id = id, .name = name, .kind = Kind::Long, .units = units, .range = Range::Shown, .max = max,
            .valueKind = Value::Shown, .value = "0"};
}

// Both families: the VexaAD table without the mask, a signed moving average filter and
// every velocity monitor with one decimal.
const std::vector<Def>& LinearTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = vexaa_tuning::VexaADGainRecord().page.table;
        const auto oneDecimal = [](Def& d) { d.precision = 1; };
        const Edit<Def> edits[] = {
            {EditOp::Remove, kMask},
            {EditOp::Replace, "Moving Average Filter",
             Changed(base, "Moving Average Filter", [](Def& d) { d.kind = Kind::Long; })},
            {EditOp::Replace, "Velocity Command", Changed(base, "Velocity Command", oneDecimal)},
            {EditOp::Replace, "Velocity Error", Changed(base, "Velocity Error", oneDecimal)},
        };
        return Edited(base, edits);
    }();
    return table;
}

// Ostrel: the moving average filter in 0.1 ms steps, the third position gain starting at 5
// and four rows of its own at the end.
const std::vector<Def>& OstrelTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = LinearTable();
        const Edit<Def> edits[] = {
            {EditOp::Replace, "Moving Average Filter",
             Changed(base, "Moving Average Filter", [](Def& d) {
                 d.units = "0.100ms";
                 d.max = 1600;
                 d.value = "400";
             })},
            {EditOp::Replace, "3rd Position Regulator Kp Gain",
             Changed(base, "3rd Position Regulator Kp Gain", [](Def& d) { d.value = "5"; })},
            {EditOp::InsertAfter, nullptr, Percent(130, "Synchronous Error Compensator Mode Enable", nullptr, 100)},
            {EditOp::InsertAfter, nullptr, Percent(131, "Synchronous Error Compensator G1", "%", 100)},
            {EditOp::InsertAfter, nullptr, Percent(132, "Tuningless Fine Gain", "%", 100)},
            {EditOp::InsertAfter, nullptr, Percent(336, "In Position Hold Time", "ms", 10000)},
        };
        return Edited(base, edits);
    }();
    return table;
}

// Travex: its moving average filter up to 1000, the 4th position gain without units and
// the maximum bandwidth from firmware 276 on.
const std::vector<Def>& TravexTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = LinearTable();
        const Edit<Def> edits[] = {
            {EditOp::Replace, "Moving Average Filter",
             Changed(base, "Moving Average Filter", [](Def& d) { d.max = 1000; })},
            {EditOp::Replace, "4th Position Regulator Kp Gain",
             Changed(base, "4th Position Regulator Kp Gain", [](Def& d) { d.units = nullptr; })},
            {EditOp::Replace, "Main Current Regulator Max Bandwidth",
             Changed(base, "Main Current Regulator Max Bandwidth", [](Def& d) { d.firstVersion = 276; })},
        };
        return Edited(base, edits);
    }();
    return table;
}

// A family's record: the VexaAD one (its lists, rules and monitors) with that family's
// identity and table, no mask, gates, ranges or copies.
GainTuningRecord LinearRecord(int classId, std::uint32_t version, std::span<const Def> table)
{
    GainTuningRecord r = vexaa_tuning::VexaADGainRecord();
    r.page.classId = classId;
    r.page.version = version;
    r.page.table = table;
    r.page.gates = {};
    r.page.ranges = {};
    r.mask = nullptr;
    r.maskTarget = nullptr;
    r.copies = {};
    return r;
}

// The Travex maximum bandwidth is never read nor written: a gate no firmware reaches,
// applied before every attach; the row keeps its value.
const tuning::Gate kTravexGates[] = {
    {{"Main Current Regulator Max Bandwidth"}, std::numeric_limits<std::uint32_t>::max()}};

const std::vector<Ref>& OstrelProperties()
{
    static const std::vector<Ref> list = [] {
        const std::span<const Ref> base = vexaa_tuning::VexaADGainRecord().page.properties;
        std::vector<Ref> made(base.begin(), base.end());
        for (const char* name : {"Synchronous Error Compensator Mode Enable", "Synchronous Error Compensator G1",
                                 "Tuningless Fine Gain", "In Position Hold Time"})
            made.push_back({name});
        return made;
    }();
    return list;
}

// The copy rows a family's record takes from a drive of that class.
const CopySource& SourceOf(const GainTuningRecord& record, int driveClassId)
{
    const auto found = std::find_if(record.copies.begin(), record.copies.end(),
                                    [driveClassId](const CopySource& s) { return s.driveClassId == driveClassId; });
    if (found == record.copies.end())
        throw std::logic_error("no copy source " + std::to_string(driveClassId));
    return *found;
}

// From a Brenn drive as the VexaA page copies (the 1st set's factors, the moving average
// filter times 1.6), from a VexaA drive as the VexaN page does.
const std::vector<CopySource>& OstrelCopies()
{
    static const std::vector<CopySource> sources = {
        SourceOf(vexaa_tuning::VexaAGainRecord(), vexaab_tuning::kBrennDrive),
        SourceOf(vexaa_tuning::VexaNGainRecord(), kVexaADrive),
    };
    return sources;
}

// ---- the node ---------------------------------------------------------------------------

constexpr Entry Own(const char* name) { return {Source::Own, name}; }
constexpr Entry Filter(const char* name) { return {Source::Resonant, name}; }
#define TZ_FILTER(ordinal)                                                                                     \
    Filter(ordinal " Resonant Frequency Suppression Filter"),                                                  \
        Filter(ordinal " Resonant Frequency Suppression Filter Width"),                                        \
        Filter(ordinal " Resonant Frequency Suppression Filter Depth")

const Entry kRoot[] = {{Source::Tuningless, "Tuning Mode", -1}, {Source::Motor, "Inertia Ratio"},
                       Own("Velocity Regulator Response Level"), Own("System Gain")};
const Entry kMainVelocity[] = {Own("1st Velocity Regulator P Gain"), Own("1st Velocity Regulator I Gain"),
                               Own("Velocity Regulator I Gain Mode"),
                               Own("Velocity Regulator I Gain Disable Threshold"),
                               Own("Velocity Regulator Kff Gain")};
const Entry kMainCurrent[] = {Own("Main Current Regulator Gain"), Own("Main Current Regulator Max Bandwidth"),
                              {Source::Tuningless, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)"},
                              Own("1st Current Command LPF Bandwidth"),
                              TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd")};
#undef TZ_FILTER
const Entry kAutotuning[] = {Own("Off-Line Auto Tuning Velocity"), Own("Off-Line Auto Tuning Mode")};
const Entry kGainSwitching[] = {Own("Gain Change Enable"), Own("Mode of Gain Switching"),
                                Own("Level of Gain Switching"), Own("Hysteresis of Gain Switching"),
                                Own("Position Gain Switching Time")};

// A group of the VexaAB node, as it is (by its name's string id).
tuning::Group Shared(int nameId)
{
    for (const tuning::Group& group : vexaab_tuning::GainNode().properties)
        if (group.nameId == nameId)
            return group;
    throw std::logic_error("no VexaAB tuning group " + std::to_string(nameId));
}

// The VexaAB groups up to "Gain Switching", without its delay time; no further gain sets.
const std::vector<tuning::Group>& OstrelGroups()
{
    static const std::vector<tuning::Group> groups = {
        {0, nullptr, false, kRoot},
        {40583, "Main Velocity Regulator Gains", false, kMainVelocity},
        Shared(40589),
        Shared(40593),
        {40599, "Main Current Regulator Gains", false, kMainCurrent},
        {40614, "Autotuning", false, kAutotuning},
        {40617, "Gain Switching", true, kGainSwitching},
    };
    return groups;
}

using tuning::RowWhen;
const tuning::CommandRow kOstrelRows[] = {
    {4828, "Start Off-Line Autotuning", 42553, RowWhen::Idle},
    {4829, "Copy Main Gains To 2nd Gains", 42554, RowWhen::Idle},
    {4830, "Copy Main Gains To 3rd Gains", 42555, RowWhen::Idle},
    {4831, "Copy Main Gains To 4th Gains", 42556, RowWhen::Idle},
    {4832, "Copy Main Gains To all Gains", 42557, RowWhen::Idle},
    {4903, "Tuning with Programmed Run", 61791, RowWhen::Idle},
    {4810, "Save Parameters", 42552, RowWhen::Idle},
    {4879, "Start/End Autotuning Test", 61792, RowWhen::Test},
};

// Travex: the system gain in the root, the D gain and error filter also among the main
// velocity gains, the current gains without the tuningless rows, every gain set and the
// damping filters below firmware 276.
const Entry kTravexRoot[] = {Own("Velocity Regulator Response Level"), Own("System Gain")};
const Entry kTravexMainVelocity[] = {Own("1st Velocity Regulator P Gain"), Own("1st Velocity Regulator I Gain"),
                                     Own("Velocity Regulator I Gain Mode"),
                                     Own("Velocity Regulator I Gain Disable Threshold"),
                                     Own("Velocity Regulator D Gain"), Own("Velocity Regulator Kff Gain"),
                                     Own("Velocity Error Filter Bandwidth")};
#define TZ_FILTER(ordinal)                                                                                     \
    Filter(ordinal " Resonant Frequency Suppression Filter"),                                                  \
        Filter(ordinal " Resonant Frequency Suppression Filter Width"),                                        \
        Filter(ordinal " Resonant Frequency Suppression Filter Depth")
const Entry kTravexMainCurrent[] = {Own("Main Current Regulator Gain"), Own("1st Current Command LPF Bandwidth"),
                                    TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd")};
#undef TZ_FILTER
const Entry kDamping[] = {Own("1st Damping Frequency"), Own("1st Damping Ratio"), Own("2nd Damping Frequency"),
                          Own("2nd Damping Ratio")};

const std::vector<tuning::Group>& TravexGroups()
{
    static const std::vector<tuning::Group> groups = {
        {0, nullptr, false, kTravexRoot},
        {40583, "Main Velocity Regulator Gains", false, kTravexMainVelocity},
        Shared(40589),
        Shared(40593),
        {40599, "Main Current Regulator Gains", false, kTravexMainCurrent},
        {40614, "Autotuning", false, kAutotuning},
        Shared(40617),
        Shared(40624),
        Shared(40629),
        Shared(40634),
        {40717, "Vibration Suppression", true, kDamping, {0, 276}},
    };
    return groups;
}

const tuning::CommandRow kTravexRows[] = {
    {4828, "Start Off-Line Autotuning", 61706, RowWhen::Idle},
    {4829, "Copy Main Gains To 2nd Gains", 61710, RowWhen::Idle},
    {4830, "Copy Main Gains To 3rd Gains", 61711, RowWhen::Idle},
    {4831, "Copy Main Gains To 4th Gains", 61712, RowWhen::Idle},
    {4832, "Copy Main Gains To all Gains", 61713, RowWhen::Idle},
    {4810, "Save Parameters", 61704, RowWhen::Idle},
};

} // namespace

namespace linear_tuning {

const GainTuningRecord& OstrelGainRecord()
{
    static const GainTuningRecord record = [] {
        GainTuningRecord r = LinearRecord(-1188, 256, OstrelTable());
        r.page.properties = OstrelProperties();
        r.copies = OstrelCopies();
        return r;
    }();
    return record;
}

// The VexaAB node under the Ostrel menu, help topics, groups and ids; its drive commands
// greyed as on every network node.
const tuning::NodeRecord& OstrelGainNode()
{
    static const tuning::NodeRecord record = [] {
        tuning::NodeRecord r = vexaab_tuning::GainNode();
        r.menu = 514;
        r.helpTopic = 2112;
        r.propsHelpTopic = 2152;
        r.properties = OstrelGroups();
        r.rows = kOstrelRows;
        r.saveCommand = 42552;
        r.greysDriveCommands = true;
        return r;
    }();
    return record;
}

// The tuning mode is asked before every off-line autotuning.
const tuning::GainNodeCommands& OstrelGainCommands()
{
    static const tuning::GainNodeCommands commands = [] {
        tuning::GainNodeCommands c = vexaab_tuning::GainCommands();
        c.family = "Ostrel";
        c.startAutotuning = 42553;
        c.copyTo2ndAlias = c.copyTo2nd = 42554;
        c.copyTo3rd = 42555;
        c.copyTo4th = 42556;
        c.copyToAll = 42557;
        c.autotuningTest = 61792;
        c.programmedRun = 61791;
        return c;
    }();
    return commands;
}

// Travex: only a page of its own class is copied.
const GainTuningRecord& TravexGainRecord()
{
    static const GainTuningRecord record = [] {
        GainTuningRecord r = LinearRecord(-785, 276, TravexTable());
        r.page.gates = kTravexGates;
        return r;
    }();
    return record;
}

// The Travex node gates its damping group by the drive's firmware.
const tuning::NodeRecord& TravexGainNode()
{
    static const tuning::NodeRecord record = [] {
        tuning::NodeRecord r = OstrelGainNode();
        r.menu = 61674;
        r.helpTopic = 2035;
        r.propsHelpTopic = 2073;
        r.properties = TravexGroups();
        r.rows = kTravexRows;
        r.saveCommand = 61704;
        r.firmwareGates = true;
        return r;
    }();
    return record;
}

// No tuningless page, no tact-time window, no autotuning test.
const tuning::GainNodeCommands& TravexGainCommands()
{
    static const tuning::GainNodeCommands commands = [] {
        tuning::GainNodeCommands c = OstrelGainCommands();
        c.family = "Travex";
        c.startAutotuning = 61706;
        c.copyTo2ndAlias = c.copyTo2nd = 61710;
        c.copyTo3rd = 61711;
        c.copyTo4th = 61712;
        c.copyToAll = 61713;
        c.autotuningTest = 0;
        c.programmedRun = 0;
        return c;
    }();
    return commands;
}

} // namespace linear_tuning
