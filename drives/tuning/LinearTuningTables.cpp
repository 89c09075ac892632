// The Ostrel gain tuning page and its tree node as records of the gain tuning engines: the
// VexaAD table (no firmware gates) with the Ostrel moving average filter, third position
// gain, synchronous error compensator, fine gain and hold time; the copies from VexaA and
// Brenn drives; the node's groups without the further gain sets.

#include "drives/tuning/LinearTuningTables.h"

#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"
#include "drives/tuning/VexaABTuningTables.h"
#include "drives/tuning/VexaATuningTables.h"

#include <algorithm>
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

// Ostrel: the VexaAD table without the mask, the moving average filter in 0.1 ms steps,
// every velocity monitor with one decimal, the third position gain starting at 5 and four
// rows of its own at the end.
const std::vector<Def>& OstrelTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = vexaa_tuning::VexaADGainRecord().page.table;
        const Edit<Def> edits[] = {
            {EditOp::Remove, kMask},
            {EditOp::Replace, "Moving Average Filter",
             Changed(base, "Moving Average Filter", [](Def& d) {
                 d.kind = Kind::Long;
                 d.units = "0.100ms";
                 d.max = 1600;
                 d.value = "400";
             })},
            {EditOp::Replace, "Velocity Command", Changed(base, "Velocity Command", [](Def& d) { d.precision = 1; })},
            {EditOp::Replace, "Velocity Error", Changed(base, "Velocity Error", [](Def& d) { d.precision = 1; })},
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

} // namespace

namespace linear_tuning {

const GainTuningRecord& OstrelGainRecord()
{
    static const GainTuningRecord record = [] {
        GainTuningRecord r = vexaa_tuning::VexaADGainRecord();
        r.page.classId = -1188;
        r.page.version = 256;
        r.page.table = OstrelTable();
        r.page.properties = OstrelProperties();
        r.page.gates = {};
        r.page.ranges = {};
        r.mask = nullptr;
        r.maskTarget = nullptr;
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

} // namespace linear_tuning
