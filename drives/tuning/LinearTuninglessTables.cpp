// The Ostrel tuningless page and its tree node as records of the tuningless engines: the
// VexaAD table with the Ostrel names, ranges and initial values, the on-line estimation,
// the path tracking filters and the auto-setup gain limit; no firmware gates, no copies
// from other families; the VexaAD node with the Ostrel rows and ids.

#include "drives/tuning/LinearTuninglessTables.h"

#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"
#include "drives/tuning/VexaABTuningTables.h"
#include "drives/tuning/VexaATuninglessTables.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace drive_param;
using tuning::AttachRule;
using tuning::Entry;
using tuning::Ref;
using tuning::Source;

constexpr const char* kPositionFilter = "Position Smoothing Filter Frequency";
constexpr const char* kOuterGain = "Smart Tuning Outer Loop P Gain";
constexpr const char* kEstimation = "Online Parameter Estimation";
constexpr const char* kPathVelocity = "Path Tracking Velocity Smoothing";
constexpr const char* kPathFeedforward = "Path Tracking Velocity Feedforward Smoothing";
constexpr const char* kMaxGain = "Auto Setup Max Tuningless Gain";
constexpr const char* kBandwidth = "Current Command LPF Bandwidth (Tuningless)";
constexpr const char* kInterlocking = "Current Command LPF Bandwidth Interlocking";
constexpr const char* kGainTuningInterlock = "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)";
constexpr const char* kTuninglessInterlock = "Current Command LPF Bandwidth Interlocking(Tuningless)";
constexpr const char* kFeedforward = "Current Command Feedforward";

// The record of that name in a family's table, as `change` leaves it.
Def Reworked(std::span<const Def> table, const char* name, const std::function<void(Def&)>& change)
{
    const char* const names[] = {name};
    Def def = Picked(table, names).front();
    change(def);
    return def;
}

// In 0.1 Hz steps up to `max` drive units, starting at `value`.
std::function<void(Def&)> TenthsOfHz(double max, const char* value)
{
    return [max, value](Def& d) {
        d.scale = 10;
        d.precision = 1;
        d.max = max;
        d.value = value;
    };
}

const std::vector<Def>& OstrelTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = vexaa_tuning::VexaADTuninglessRecord().page.table;
        const std::span<const Def> vexaab = vexaab_tuning::TuninglessRecord().page.table;
        const Edit<Def> edits[] = {
            {EditOp::Replace, "Position Smoothing Filter", Reworked(base, "Position Smoothing Filter", [](Def& d) {
                 d.name = kPositionFilter;
                 d.units = "Hz";
                 d.value = "16.1";
             })},
            {EditOp::Replace, "Outer Loop P Gain",
             Reworked(base, "Outer Loop P Gain", [](Def& d) { d.name = kOuterGain; })},
            {EditOp::Replace, "DDC Gain", Reworked(base, "DDC Gain", [](Def& d) {
                 d.min = 0;
                 d.max = 100;
             })},
            // The three positioning modes of the VexaAB page, with path tracking.
            {EditOp::Replace, "Smart Tuning Positioning Mode", Reworked(vexaab, "Smart Tuning Positioning Mode", [](Def&) {})},
            {EditOp::InsertAfter, "Viscous Friction Compensator",
             Reworked(vexaab, "On-Line Parameter Estimation", [](Def& d) { d.name = kEstimation; })},
            {EditOp::InsertAfter, kFeedforward, Reworked(vexaab, kPathVelocity, TenthsOfHz(4000, "3.5"))},
            {EditOp::InsertAfter, kPathVelocity, Reworked(vexaab, kPathFeedforward, TenthsOfHz(4000, "0.3"))},
            {EditOp::InsertAfter, kOuterGain,
             {.id = 129, .name = kMaxGain, .kind = Kind::Long, .units = "%", .range = Range::Drive, .max = 100,
              .valueKind = Value::Shown, .value = "30"}},
        };
        return Edited(base, edits);
    }();
    return table;
}

const Ref kProperties[] = {
    {"Tuning Mode"}, {"Tuningless Gain"}, {"Load Inertia Ratio Level"}, {"Load Inertia Ratio Setting"},
    {"Load Type"}, {kGainTuningInterlock}, {kTuninglessInterlock}, {kBandwidth}, {kInterlocking}, {kFeedforward},
    {kPathVelocity}, {kPathFeedforward}, {"Target Position"}, {"Target Velocity"}, {"Acc/Dec Time"},
    {kPositionFilter}, {"Target Tact Time"}, {"AutoTune Function"}, {"Direction"},
    {"Detect Excessive Resonance Fault"}, {"Velocity Command Smoothing Filter"},
    {"Viscous Friction Coefficient", 128}, {"Smart Tuning Mode Setting"}, {"Command Smoothing Filter Interlocking"},
    {"Smart Tuning Positioning Mode"}, {"Viscous Friction Compensator"}, {kEstimation},
    {"Smart Tuning In Position Size"}, {kOuterGain}, {"DDC Gain"}, {kMaxGain},
};

// Every attach makes the smart tuning settings and the current interlocks usable again;
// the interlocking composite itself stays hidden.
constexpr AttachRule Always(const char* name) { return {name, 0, true, true}; }
const AttachRule kAttach[] = {
    Always("Smart Tuning Positioning Mode"), Always(kPositionFilter), Always("Velocity Command Smoothing Filter"),
    Always("Command Smoothing Filter Interlocking"), Always("Viscous Friction Compensator"), Always(kEstimation),
    Always("Viscous Friction Coefficient"), Always("Target Position"), Always("Target Velocity"),
    Always("Target Tact Time"), Always("Acc/Dec Time"), Always("Detect Excessive Resonance Fault"),
    Always("Direction"), Always(kOuterGain), Always("DDC Gain"), Always(kBandwidth),
    {kInterlocking, 0, true, false}, Always(kGainTuningInterlock), Always(kTuninglessInterlock), Always(kFeedforward),
};

// ---- the node -------------------------------------------------------------------------------

constexpr Entry Own(const char* name) { return {Source::Own, name}; }
constexpr Entry Resonant(const char* name) { return {Source::Resonant, name}; }

// The VexaAD group of that name's string id.
std::span<const Entry> VexaADGroup(int nameId)
{
    for (const tuning::Group& group : vexaa_tuning::VexaADTuninglessNode().properties)
        if (group.nameId == nameId)
            return group.entries;
    throw std::logic_error("no VexaAD tuningless group " + std::to_string(nameId));
}

const Entry kAdvanced[] = {
    Own("Smart Tuning Mode Setting"), Own("Smart Tuning Positioning Mode"), Own("Load Type"),
    Own("Use Estimated Inertia"), Own("Load Inertia Ratio Level"), Own(kPositionFilter),
    Own("Velocity Command Smoothing Filter"), Own("Command Smoothing Filter Interlocking"),
    Own("Viscous Friction Compensator"), Own(kEstimation), {Source::Own, "Viscous Friction Coefficient", 128},
    {Source::Tuning, "Moving Average Filter"}, Resonant("DDC Interlocking"), Own("DDC Gain"),
    Resonant("Slide Surface Slope Interlocking"), Resonant("Slide Surface Slope"),
    Resonant("Outer Loop P Gain Interlocking"), Own(kOuterGain)};
const Entry kPathTracking[] = {Own(kPathVelocity), Own(kPathFeedforward)};

const std::vector<Entry>& Autosetup()
{
    static const std::vector<Entry> entries = [] {
        const std::span<const Entry> base = VexaADGroup(45486);
        std::vector<Entry> made(base.begin(), base.end());
        made.push_back(Own(kMaxGain));
        return made;
    }();
    return entries;
}

const std::vector<tuning::Group>& Groups()
{
    static const std::vector<tuning::Group> groups = {
        {0, nullptr, false, VexaADGroup(0)},
        {45485, "Advanced Settings", false, kAdvanced},
        {45670, "Path Tracking Mode Settings", true, kPathTracking},
        {45486, "Autosetup Settings", false, Autosetup()},
        {40599, "Main Current Regulator Gains", false, VexaADGroup(40599)},
        {61476, "Persistent Oscillation Filter", false, VexaADGroup(61476)},
    };
    return groups;
}

// The ids of the Ostrel axis's menu resource; the notch reset, the programmed run and the
// save are the gain tuning and resonance nodes' ids too, taken by the node the command
// targets.
constexpr unsigned kNotchReset = 42558;
constexpr unsigned kAutoSetup = 61790;
constexpr unsigned kProgrammedRun = 61791;
constexpr unsigned kSave = 42552;
constexpr unsigned kTooltips = 61756;

const tuning::CommandRow kRows[] = {
    {4816, "Notch Filter Reset", kNotchReset},
    {45470, "Smart Tuning Autosetup", kAutoSetup, tuning::RowWhen::Eng},
    {4903, "Tuning with Programmed Run", kProgrammedRun},
    {4810, "Save Parameters", kSave},
    {45469, "View Tooltips", kTooltips},
};

} // namespace

namespace linear_tuning {

const tuning::TuninglessRecord& OstrelTuninglessRecord()
{
    static const tuning::TuninglessRecord record = [] {
        tuning::TuninglessRecord r = vexaa_tuning::VexaADTuninglessRecord();
        r.page.classId = -1166;
        r.page.version = 256;
        r.page.table = OstrelTable();
        r.page.properties = kProperties;
        r.page.gates = {};
        r.enabledOnAttach = {};
        r.attachRules = kAttach;
        r.copies = {};
        r.versionFromFirmware = false;
        return r;
    }();
    return record;
}

const tuning::NodeRecord& OstrelTuninglessNode()
{
    static const tuning::NodeRecord record = [] {
        tuning::NodeRecord r = vexaa_tuning::VexaADTuninglessNode();
        // The menu resource has no sub-menu of the node's own: it opens the "Tuningless"
        // pop-up, which holds "Properties..." alone.
        r.menu = 514;
        r.subMenu = 20;
        r.helpTopic = 2133;
        r.propsHelpTopic = 2176;
        r.properties = Groups();
        r.rows = kRows;
        r.saveCommand = kSave;
        r.modbusLine = nullptr;
        return r;
    }();
    return record;
}

// The Ostrel node commands.
const tuning::TuninglessNodeCommands& OstrelTuninglessCommands()
{
    static const tuning::TuninglessNodeCommands commands{"Ostrel", kNotchReset, kAutoSetup, kProgrammedRun,
                                                         kTooltips, "Tuningless\\Tuningless_001.htm"};
    return commands;
}

} // namespace linear_tuning
