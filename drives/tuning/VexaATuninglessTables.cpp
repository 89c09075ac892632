// The tuningless pages and nodes of the VexaA, VexaAD, VexaT, VexaNB, VexaN, VexaND and VexaNV
// drives as records of the tuningless engines: each family's table written as its differences
// from the VexaAB one (VexaAD, VexaT, VexaN, VexaND and VexaNV from the VexaA one), with the VexaA and VexaN
// firmware gates, lists and layouts.

#include "drives/tuning/VexaATuninglessTables.h"

#include "drives/tuning/VexaABTuningAutoSetup.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"
#include "drives/tuning/VexaABTuningTables.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace drive_param;
using tuning::AttachRule;
using tuning::CopyRow;
using tuning::CopySource;
using tuning::Edition;
using tuning::Entry;
using tuning::Ref;
using tuning::Source;
using tuning::TuninglessRecord;
using tuning::Versions;

// Record names double as lookup keys here: table edits, property and status lists, gates, attach
// rules, copy rows and node entries find a record by its text. Constants keep the spellings used
// in several places from drifting apart. Two records are called "Tuning Mode", the composite with
// an id of its own and a field inside it with id -1, so code that wants the field has to ask for
// -1.
constexpr const char* kModeComposite = "Tuning Mode";
constexpr const char* kInterlocking = "Current Command LPF Bandwidth Interlocking";
constexpr const char* kGainTuningInterlock = "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)";
constexpr const char* kTuninglessInterlock = "Current Command LPF Bandwidth Interlocking(Tuningless)";
constexpr const char* kFeedforward = "Current Command Feedforward";
constexpr const char* kLimitBand = "Current Limit Band";
constexpr const char* kBandwidth = "Current Command LPF Bandwidth (Tuningless)";
constexpr const char* kSensitivity = "Inertia Ratio Estimation Sensitivity";
constexpr const char* kErrorDisplay = "Error Display Method";
constexpr const char* kPathVelocity = "Path Tracking Mode Velocity LPF Bandwidth";
constexpr const char* kPathFeedforward = "Path Tracking Mode Velocity Feedforward LPF Bandwidth";
// The VexaND table renames the kPathVelocity record to this, so the VexaND lists and node entries
// must use this constant; kPathVelocity finds nothing in that table.
constexpr const char* kPathCommandFeedback = "Path Tracking Mode Velocity Command/Feedback LPF Bandwidth";

// Gives a view into the static VexaAB table, not a copy. The family tables are built as new
// vectors from it, so the VexaAB page keeps its own records unchanged.
std::span<const Def> BaseTable() { return vexaab_tuning::TuninglessRecord().page.table; }

// A record of a table, found by name, with its changes applied.
template <class Fn>
Def Changed(std::span<const Def> table, const char* name, Fn change)
{
    // The first record of that name wins. For a name that occurs twice, such as "Tuning Mode", the
    // second record cannot be reached through this function.
    for (const Def& def : table)
        if (std::string_view(def.name) == name) {
            // The change is made on a copy, because the table passed in is often the finished
            // static table of another family, which that family's page and further derived tables
            // still use.
            Def changed = def;
            change(changed);
            return changed;
        }
    // A name that is not in the base table is an error in the edit list, and throwing keeps it
    // from being dropped silently. The callers run inside the initialisers of function-local
    // statics, so after a throw the static stays unbuilt and the next call builds, and throws,
    // again.
    throw std::logic_error(std::string("no tuningless record named ") + name);
}
// The edit is keyed by the name the record has in the base table, even when the change renames it:
// the path tracking edits look up the old VexaAB name and carry a record that already has the new
// one.
template <class Fn>
Edit<Def> Change(std::span<const Def> table, const char* name, Fn change)
{
    // The edit holds a whole record, worked out now from `table`, not a difference to be applied
    // later. Two Change edits of one record would not add up, since neither contains what the
    // other changed. Changes to one record therefore belong in one lambda, as with the units and
    // value of "Position Smoothing Filter".
    return {EditOp::Replace, name, Changed(table, name, change)};
}
// Builds the edit without looking the name up; unlike Change, it does not check here that the
// record exists.
Edit<Def> Remove(const char* name) { return {EditOp::Remove, name}; }

// The number is what the one-character field holds in its composite and the text is its label. An
// initial value may be given by label, so "Low" stands for the digit 0.
constexpr std::array<Option, 3> kSensitivities{{{0, "Low"}, {1, "Middle"}, {2, "High"}}};
constexpr OptionList kSensitivityList = List(Options::Long, 2, kSensitivities);
constexpr std::array<Option, 2> kErrorMethods{{{0, "Filtered"}, {1, "Raw"}}};
constexpr OptionList kErrorMethodList = List(Options::Long, 2, kErrorMethods);
constexpr std::array<Option, 2> kTwoLoadTypes{{{0, "Ball screw"}, {1, "Belt"}}};
// Takes the place of the load type list the VexaT table would otherwise inherit. Records keep the
// address of their option list, so a list like this one needs static storage.
constexpr OptionList kTwoLoadTypeList = List(Options::Long, 2, kTwoLoadTypes);
constexpr std::array<Option, 2> kTwoPositionings{
    {{0, "Mode1: Positioning Priority"}, {1, "Mode2: Positioning with minimum overshoot"}}};
// Used by the VexaAD, VexaNV and VexaND tables in place of the positioning modes inherited from
// VexaA.
constexpr OptionList kTwoPositioningList = List(Options::Long, 2, kTwoPositionings);

// A one-character field at that position of its composite (0 the leftmost).
constexpr Def FieldAt(const char* name, const char* composite, int position, const OptionList* options,
                      const char* text = nullptr)
{
    // A field has no id of its own and is reached through its composite, hence -1. With a text the
    // initial value is an option label; without one it is the option index "0". The length is
    // fixed at one character, so the option numbers must stay single digits.
    return {.id = -1, .name = name, .kind = Kind::Choice, .valueKind = text ? Value::Text : Value::Index,
            .value = text ? text : "0", .composite = composite, .start = position, .length = 1, .options = options};
}

// ---- VexaA: the VexaAB table with the sensitivity, the first versions, its initial values
// and the error display method ------------------------------------------------------------

const std::vector<Def>& VexaATable()
{
    // Built on the first call and kept for the life of the program. The page record stores a span
    // over this vector, so the vector must not be changed or rebuilt afterwards. Building on first
    // use also means that the VexaAB table is asked for only then, whatever order the source files
    // are initialised in.
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = BaseTable();
        const auto value = [&](const char* name, const char* text) {
            return Change(base, name, [text](Def& d) { d.value = text; });
        };
        const auto from = [&](const char* name, std::uint32_t version) {
            return Change(base, name, [version](Def& d) { d.firstVersion = version; });
        };
        // The error display composite comes before its field because the field is anchored on it.
        // The composite starts as "0000" and the field takes position 3, its last character:
        // "Filtered" is option 0 and agrees with that text, while "Raw" would make it "0001". The
        // sensitivity takes position 0, the leftmost character of the tuning mode composite.
        const Edit<Def> edits[] = {
            {EditOp::InsertAfter, "Use Estimated Inertia", FieldAt(kSensitivity, kModeComposite, 0, &kSensitivityList, "Low")},
            from(kBandwidth, 512),
            Change(base, "Path Tracking Velocity Smoothing", [](Def& d) { d.name = kPathVelocity; d.value = "37"; }),
            Change(base, "Path Tracking Velocity Feedforward Smoothing",
                   [](Def& d) { d.name = kPathFeedforward; d.value = "3"; }),
            from(kInterlocking, 512),
            from(kGainTuningInterlock, 512),
            from(kTuninglessInterlock, 512),
            from(kFeedforward, 515),
            Change(base, "Position Smoothing Filter", [](Def& d) { d.units = "Hz"; d.value = "3.9"; }),
            value("Velocity Command Smoothing Filter", "38.6"),
            value("Outer Loop P Gain", "202"),
            value("DDC Gain", "10"),
            Change(base, "Tuningless Feedforward Gain", [](Def& d) { d.units = "%"; }),
            {EditOp::InsertAfter, "Persistent Oscillation Compensator Enable",
             {.id = 341, .name = kErrorDisplay, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
              .flags = Hidden}},
            {EditOp::InsertAfter, kErrorDisplay,
             FieldAt("Position Error Monitoring Method", kErrorDisplay, 3, &kErrorMethodList, "Filtered")},
        };
        return Edited(base, edits);
    }();
    return table;
}

// The in-position size and the two monitors of the VexaAD and VexaND pages.
constexpr Def kInPositionSize{.id = 335, .name = "Smart Tuning In Position Size", .kind = Kind::Long,
                              .unitsObject = "TuningInPositionSizeUnits", .range = Range::Drive,
                              .max = 2147483647, .valueKind = Value::Shown, .value = "0"};
// Has the same name as the friction setting of id 128, so the VexaAD and VexaND lists must give an
// id to say which of the two they mean. With a scale of 100 and two decimals, the maximum of 10000
// reads as 100.00, in the way the VexaND feedforward limit's 65535 reads as 655.35.
constexpr Def kFrictionMonitor{.id = Id(5, 120), .name = "Viscous Friction Coefficient", .kind = Kind::Long,
                               .unitsObject = "ViscousFrictionCoefficientUnits", .scale = 100, .precision = 2,
                               .range = Range::Drive, .max = 10000, .valueKind = Value::Shown, .value = "0",
                               .flags = ReadOnly};
constexpr Def kTrackingErrorMonitor{.id = Id(5, 121), .name = "Maximum Tracking Error", .kind = Kind::Long,
                                    .scale = 100, .precision = 2, .range = Range::Drive, .max = 10000,
                                    .valueKind = Value::Shown, .value = "0"};

// What the VexaAD and VexaNV pages lack of the VexaA one: the sensitivity, the path
// tracking, oscillation, error display, sliding surface and DDC filter settings and the
// fine and feedforward gains.
constexpr const char* kWithoutSmartExtras[] = {
    kSensitivity, kPathVelocity, kPathFeedforward,
    "Persistent Oscillation Compensator BPF Center Frequency",
    "Persistent Oscillation Compensator BPF Upper Cut-off Frequency",
    "Persistent Oscillation Compensator BPF Lower Cut-off Frequency",
    "Persistent Oscillation Compensator Kd Gain", "Persistent Oscillation Compensator Kr Filter Bandwidth",
    "POC Interlocking Setting", "Persistent Oscillation Compensator Interlocking",
    "Persistent Oscillation Compensator Enable", kErrorDisplay, "Position Error Monitoring Method",
    "Tuningless Fine Gain", "Tuningless Feedforward Gain", "On-Line Parameter Estimation",
    "Sliding Surface Slope (G1 Gain)", "Interlocking Function Setting", "DDC Interlocking",
    "Slide Surface Slope Interlocking", "Outer Loop P Gain Interlocking", "Current Controller Advanced Function",
    "DDC Q-Filter Order Select", "DDC Q-Value"};

// The VexaA table without those, with the changes both families make (the 804 bandwidth
// on any firmware, the current interlocks without first versions, a gain of 30, the
// smaller inertia range and two positioning modes), then the family's own edits.
std::vector<Def> WithoutSmartExtras(std::span<const Edit<Def>> own)
{
    // The base is the finished VexaA table, not the VexaAB one, so whatever is changed there
    // reaches VexaAD and VexaNV too, and through VexaAD also VexaT, unless it is overridden or
    // removed here.
    const std::span<const Def> base = VexaATable();
    // A first version of 0 sets no lower firmware limit in the table; for these records the limit
    // is left to the family's gates, 90 for VexaAD and 256 for VexaNV.
    const auto plain = [&](const char* name) { return Change(base, name, [](Def& d) { d.firstVersion = 0; }); };
    // The bandwidth gets its first version and its value in a single Change. Split into two edits,
    // one would still carry the first version of 512 and the other the old value, because both
    // would start from the VexaA record.
    std::vector<Edit<Def>> edits = {
        Change(base, "Tuningless Gain", [](Def& d) { d.value = "30"; }),
        Change(base, "Load Inertia Ratio Setting", [](Def& d) { d.max = 1200; }),
        Change(base, kBandwidth, [](Def& d) { d.firstVersion = 0; d.value = "804"; }),
        plain(kInterlocking),
        plain(kGainTuningInterlock),
        plain(kTuninglessInterlock),
        plain(kFeedforward),
        Change(base, "Smart Tuning Positioning Mode", [](Def& d) { d.options = &kTwoPositioningList; }),
    };
    // The error display composite and its monitoring field are both in this list and must leave
    // together: a field left behind would name a composite that the table no longer has.
    for (const char* name : kWithoutSmartExtras)
        edits.push_back(Remove(name));
    // The shared edits run first and the family's own run on their result. The own edits were made
    // with Change from the full VexaA table, so an own edit of a record already changed above
    // would bring back its VexaA values. The present ones avoid this: they touch the smoothing
    // filters, the limit band and the outer loop and DDC gains, none of which is changed above.
    const std::vector<Def> removed = Edited(base, edits);
    return Edited(removed, own);
}

// VexaAD: also without the current limit band (its resonance page holds the settings the
// VexaA page has more), with its own initial values and ranges and three monitors of its own.
const std::vector<Def>& VexaADTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = VexaATable();
        // Gives a gain a range on both sides of zero, -6000 to 6000, and starts it at 0, where the
        // VexaA table starts the outer loop gain at 202 and the DDC gain at 10.
        const auto signedGain = [&](const char* name) {
            return Change(base, name, [](Def& d) { d.min = -6000; d.max = 6000; d.value = "0"; });
        };
        // These edits run after the shared removals, so an anchor must be a record that survives
        // them. "DDC Gain" does; "DDC Interlocking" or "DDC Q-Value" would not.
        const Edit<Def> edits[] = {
            Remove(kLimitBand),
            Change(base, "Position Smoothing Filter", [](Def& d) { d.units = nullptr; d.value = "0"; }),
            Change(base, "Velocity Command Smoothing Filter", [](Def& d) { d.value = "16.1"; }),
            signedGain("Outer Loop P Gain"),
            signedGain("DDC Gain"),
            {EditOp::InsertAfter, "DDC Gain", kInPositionSize},
            {EditOp::InsertAfter, nullptr, kFrictionMonitor},
            {EditOp::InsertAfter, nullptr, kTrackingErrorMonitor},
        };
        return WithoutSmartExtras(edits);
    }();
    return table;
}

// VexaNV: also without the outer loop and DDC gains, its smoothing filters at 16.1.
const std::vector<Def>& VexaNVTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = VexaATable();
        // Only the value of the position smoothing filter is changed, so the Hz unit set by the
        // VexaA table stays. VexaAD differs here, as it clears the unit as well.
        const Edit<Def> edits[] = {
            Change(base, "Position Smoothing Filter", [](Def& d) { d.value = "16.1"; }),
            Change(base, "Velocity Command Smoothing Filter", [](Def& d) { d.value = "16.1"; }),
            Remove("Outer Loop P Gain"),
            Remove("DDC Gain"),
        };
        return WithoutSmartExtras(edits);
    }();
    return table;
}

// VexaT: the tuning mode, gains, inertia settings and current interlocks of the VexaAD page.
const std::vector<Def>& VexaTTable()
{
    static const std::vector<Def> table = [] {
        // The names are looked up in the finished VexaAD table, so its changes come along: a gain
        // of 30, an inertia ratio of at most 1200, the 804 bandwidth and the interlocks without
        // first versions. kModeComposite has to stay first, because its field is inserted at index
        // 1, directly behind it.
        const char* const names[] = {kModeComposite, "Load Type", "Use Estimated Inertia", "Tuningless Gain",
                                     "Load Inertia Ratio Setting", "Load Inertia Ratio Level",
                                     "Estimated Inertia Ratio", kBandwidth, kInterlocking, kGainTuningInterlock,
                                     kTuninglessInterlock, kFeedforward};
        // A vector of copies, so that the insertion and the new load type list below leave the
        // VexaAD table as it is.
        std::vector<Def> picked = Picked(VexaADTable(), names);
        // "Tuning Mode" names the composite and its field: the field is the second record.
        for (const Def& def : VexaADTable())
            if (def.id == -1 && std::string_view(def.name) == kModeComposite)
                picked.insert(picked.begin() + 1, def);
        // Narrows the load type to ball screw and belt. Only the list pointer in the picked copy
        // changes; VexaAD keeps the options it had.
        for (Def& def : picked)
            if (std::string_view(def.name) == "Load Type")
                def.options = &kTwoLoadTypeList;
        return picked;
    }();
    return table;
}

// VexaNB: the VexaAB table with the path tracking names and the error display method.
const std::vector<Def>& VexaNBTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = BaseTable();
        // The base is the VexaAB table, so what VexaA adds on top is absent: there is no
        // sensitivity field, the interlocks keep their VexaAB first versions, and the renamed path
        // tracking records keep their VexaAB values instead of the 37 and 3 of VexaA.
        const Edit<Def> edits[] = {
            Change(base, "Path Tracking Velocity Smoothing", [](Def& d) { d.name = kPathVelocity; }),
            Change(base, "Path Tracking Velocity Feedforward Smoothing", [](Def& d) { d.name = kPathFeedforward; }),
            Change(base, "Position Smoothing Filter", [](Def& d) { d.units = "Hz"; }),
            {EditOp::InsertAfter, "Persistent Oscillation Compensator Enable",
             {.id = 341, .name = kErrorDisplay, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
              .flags = Hidden}},
            {EditOp::InsertAfter, kErrorDisplay,
             FieldAt("Position Error Monitoring Method", kErrorDisplay, 3, &kErrorMethodList, "Filtered")},
        };
        return Edited(base, edits);
    }();
    return table;
}

// VexaN: the VexaA table, its current interlocks without first versions (their gates
// hold them back on older firmware).
const std::vector<Def>& VexaNTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = VexaATable();
        const auto plain = [&](const char* name) { return Change(base, name, [](Def& d) { d.firstVersion = 0; }); };
        // Left alone, the feedforward would keep the first version 515 from the VexaA table while
        // kVexaNGates holds it back until 517. Clearing it leaves one place that decides. The
        // tuningless bandwidth is not among the four and keeps its 512.
        const Edit<Def> edits[] = {plain(kInterlocking), plain(kGainTuningInterlock), plain(kTuninglessInterlock),
                                   plain(kFeedforward)};
        return Edited(base, edits);
    }();
    return table;
}

// A number of the VexaND page's own, shown as the drive holds it.
constexpr Def NumberOf(int id, const char* name, Kind kind, const char* units, double max, const char* value)
{
    // Sets no minimum, scale or precision, so the defaults of Def apply to these. A setting that
    // needs a scale, such as the feedforward limit value, is written out in full instead.
    return {.id = id, .name = name, .kind = kind, .units = units, .range = Range::Drive, .max = max,
            .valueKind = Value::Shown, .value = value};
}

// VexaND: the VexaN table without the sensitivity, the limit band, the oscillation and
// sliding surface settings and the DDC interlocks and filter (its resonance page holds
// them), the path tracking velocity bandwidth under its command/feedback name, its own
// initial values and ranges, the in-position size, freezing and protection settings, the
// feedforward limit and two monitors.
const std::vector<Def>& VexaNDTable()
{
    // Built on the VexaN table, which itself rests on the VexaA one, so a change in either of them
    // can reach this page.
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = VexaNTable();
        const auto value = [&](const char* name, const char* text) {
            return Change(base, name, [text](Def& d) { d.value = text; });
        };
        // The order of the insertions matters, as one new setting is the anchor of the next: the
        // in-position size follows "DDC Gain", the freezing velocity error follows that, then the
        // two holding times and the protection limit. Moved ahead of its anchor, an edit would
        // name a record that is not there yet. For the feedforward limit, 65535 is the held number
        // and 655.35 the same limit after its scale of 100.
        const Edit<Def> edits[] = {
            Remove(kSensitivity),
            value("Tuningless Gain", "30"),
            Change(base, kBandwidth, [](Def& d) { d.firstVersion = 0; d.value = "804"; }),
            Remove(kLimitBand),
            value("Position Smoothing Filter", "19.4"),
            value("Velocity Command Smoothing Filter", "193.6"),
            Change(base, kPathVelocity, [](Def& d) { d.name = kPathCommandFeedback; d.value = "100"; }),
            value(kPathFeedforward, "10"),
            Remove("Persistent Oscillation Compensator BPF Center Frequency"),
            Remove("Persistent Oscillation Compensator BPF Upper Cut-off Frequency"),
            Remove("Persistent Oscillation Compensator BPF Lower Cut-off Frequency"),
            Remove("Persistent Oscillation Compensator Kd Gain"),
            Remove("Persistent Oscillation Compensator Kr Filter Bandwidth"),
            Remove("POC Interlocking Setting"),
            Remove("Persistent Oscillation Compensator Interlocking"),
            Remove("Persistent Oscillation Compensator Enable"),
            value("Outer Loop P Gain", "1014"),
            Change(base, "Tuningless Fine Gain", [](Def& d) { d.units = "%"; }),
            Change(base, "Smart Tuning Positioning Mode", [](Def& d) { d.options = &kTwoPositioningList; }),
            Change(base, "DDC Gain", [](Def& d) { d.max = 100; d.value = "28"; }),
            Remove("Sliding Surface Slope (G1 Gain)"),
            Remove("Interlocking Function Setting"),
            Remove("DDC Interlocking"),
            Remove("Slide Surface Slope Interlocking"),
            Remove("Outer Loop P Gain Interlocking"),
            Remove("Current Controller Advanced Function"),
            Remove("DDC Q-Filter Order Select"),
            Remove("DDC Q-Value"),
            {EditOp::InsertAfter, "DDC Gain", kInPositionSize},
            {EditOp::InsertAfter, "Smart Tuning In Position Size",
             NumberOf(337, "Freezing Velocity Error", Kind::Ulong, "RPM", 6000, "200")},
            {EditOp::InsertAfter, "Freezing Velocity Error",
             NumberOf(338, "Freezing Operation Holding Time", Kind::Ulong, "ms", 10000, "1")},
            {EditOp::InsertAfter, "Freezing Operation Holding Time",
             NumberOf(339, "Freezing Stop Holding Time", Kind::Ulong, "ms", 10000, "1")},
            {EditOp::InsertAfter, "Freezing Stop Holding Time",
             NumberOf(340, "Position Command Abnormal Protection", Kind::Ulong, "pulse", 8388608, "0")},
            {EditOp::InsertAfter, "Tuningless Feedforward Gain",
             {.id = 442, .name = "Tuningless Feedforward Limit Value", .kind = Kind::Long, .units = "%",
              .scale = 100, .precision = 2, .range = Range::Drive, .max = 65535, .valueKind = Value::Shown,
              .value = "0", .maxText = "655.35"}},
            {EditOp::InsertAfter, nullptr, kFrictionMonitor},
            {EditOp::InsertAfter, nullptr, kTrackingErrorMonitor},
        };
        return Edited(base, edits);
    }();
    return table;
}

// ---- lists ------------------------------------------------------------------------------

constexpr Ref Newer(const char* name) { return {name, tuning::kAnyId, Edition::All, 522}; }

// Twelve always, the smart tuning settings from firmware 522.
const Ref kVexaAProperties[] = {
    {kModeComposite}, {"Tuningless Gain"}, {"Load Inertia Ratio Level"}, {"Load Inertia Ratio Setting"},
    {kBandwidth}, {kInterlocking}, {kFeedforward}, {kLimitBand}, {"Load Type"}, {"Use Estimated Inertia"},
    {kGainTuningInterlock}, {kTuninglessInterlock},
    Newer("Target Position"), Newer("Target Velocity"), Newer("Acc/Dec Time"), Newer("Position Smoothing Filter"),
    Newer("Target Tact Time"), Newer("AutoTune Function"), Newer("Direction"),
    Newer("Detect Excessive Resonance Fault"), Newer("Velocity Command Smoothing Filter"),
    Newer("Viscous Friction Coefficient"), Newer("Smart Tuning Mode Setting"),
    Newer("Command Smoothing Filter Interlocking"), Newer("Smart Tuning Positioning Mode"),
    Newer("Viscous Friction Compensator"), Newer("On-Line Parameter Estimation"), Newer("Tuningless Fine Gain"),
    Newer("Tuningless Feedforward Gain"), Newer(kPathVelocity), Newer(kPathFeedforward),
    Newer("Persistent Oscillation Compensator BPF Center Frequency"),
    Newer("Persistent Oscillation Compensator BPF Upper Cut-off Frequency"),
    Newer("Persistent Oscillation Compensator BPF Lower Cut-off Frequency"),
    Newer("Persistent Oscillation Compensator Kd Gain"), Newer("Persistent Oscillation Compensator Kr Filter Bandwidth"),
    Newer("Outer Loop P Gain"), Newer("POC Interlocking Setting"),
    Newer("Persistent Oscillation Compensator Interlocking"), Newer("Persistent Oscillation Compensator Enable"),
    Newer(kErrorDisplay), Newer("Position Error Monitoring Method"), Newer("DDC Gain"),
    Newer("Sliding Surface Slope (G1 Gain)"), Newer("Interlocking Function Setting"), Newer("DDC Interlocking"),
    Newer("Slide Surface Slope Interlocking"), Newer("Outer Loop P Gain Interlocking"),
    Newer("Current Controller Advanced Function"), Newer("DDC Q-Filter Order Select"), Newer("DDC Q-Value"),
};
// The estimated inertia ratio is listed on any firmware; the five results of the auto-setup follow
// from 522, the version that also brings the smart tuning settings. VexaN uses this list as well.
const Ref kVexaAStatus[] = {{"Estimated Inertia Ratio"}, Newer("State"), Newer("TactTime"), Newer("Overshoot"),
                            Newer("Load Factor(Peak)"), Newer("Velocity Feedback(Peak)")};
// The three commands start at 522, together with the smart tuning settings, and the VexaN record
// takes the same list. Raising the number for one family would raise it for both.
constexpr tuning::CommandFrom kVexaACommandsFrom[] = {{"TAS00", 522}, {"TAS02", 522}, {"TAS03", 522}};

// The VexaAD table holds two records named "Viscous Friction Coefficient". The id 128 picks the
// setting; the status list asks for Id(5, 120), the read-only monitor. Without the ids the name
// alone would not say which one is meant.
const Ref kVexaADProperties[] = {
    {kModeComposite}, {"Tuningless Gain"}, {"Load Inertia Ratio Level"}, {"Load Inertia Ratio Setting"},
    {kBandwidth}, {kInterlocking}, {kFeedforward}, {"Load Type"}, {"Use Estimated Inertia"},
    {kGainTuningInterlock}, {kTuninglessInterlock}, {"Target Position"}, {"Target Velocity"}, {"Acc/Dec Time"},
    {"Position Smoothing Filter"}, {"Target Tact Time"}, {"AutoTune Function"}, {"Direction"},
    {"Velocity Command Smoothing Filter"}, {"Viscous Friction Coefficient", 128}, {"Smart Tuning Mode Setting"},
    {"Command Smoothing Filter Interlocking"}, {"Smart Tuning Positioning Mode"}, {"Viscous Friction Compensator"},
    {"Outer Loop P Gain"}, {"DDC Gain"},
};
const Ref kVexaADStatus[] = {{"Estimated Inertia Ratio"}, {"Viscous Friction Coefficient", Id(5, 120)},
                             {"Maximum Tracking Error"}, {"State"}, {"TactTime"}, {"Overshoot"},
                             {"Load Factor(Peak)"}, {"Velocity Feedback(Peak)"}};

// The VexaT table is a pick of a few VexaAD records, so a name can be listed here only if
// VexaTTable picks it too. That is why none of the smart tuning settings appear.
const Ref kVexaTProperties[] = {{kModeComposite}, {"Tuningless Gain"}, {"Load Inertia Ratio Level"},
                                {"Load Inertia Ratio Setting"}, {kBandwidth}, {kInterlocking}, {kFeedforward},
                                {"Load Type"}, {"Use Estimated Inertia"}};
const Ref kVexaTStatus[] = {{"Estimated Inertia Ratio"}};

// The order is used by more than this page: VexaNProperties copies the list and tells the two
// kinds of setting apart by position. The first eleven entries, up to and including kLimitBand,
// are the ones VexaN lists on any firmware, so a new entry must go on the correct side of that
// point.
const Ref kVexaNBProperties[] = {
    {kModeComposite}, {"Tuningless Gain"}, {"Load Inertia Ratio Level"}, {"Load Inertia Ratio Setting"},
    {"Load Type"}, {kGainTuningInterlock}, {kTuninglessInterlock}, {kBandwidth}, {kInterlocking}, {kFeedforward},
    {kLimitBand}, {"Target Position"}, {"Target Velocity"}, {"Acc/Dec Time"}, {"Position Smoothing Filter"},
    {"Target Tact Time"}, {"AutoTune Function"}, {"Direction"}, {"Detect Excessive Resonance Fault"},
    {"Velocity Command Smoothing Filter"}, {"Viscous Friction Coefficient"}, {"Smart Tuning Mode Setting"},
    {"Command Smoothing Filter Interlocking"}, {"Smart Tuning Positioning Mode"}, {"Viscous Friction Compensator"},
    {"On-Line Parameter Estimation"}, {"Tuningless Fine Gain"}, {"Tuningless Feedforward Gain"}, {kPathVelocity},
    {kPathFeedforward}, {"Persistent Oscillation Compensator BPF Center Frequency"},
    {"Persistent Oscillation Compensator BPF Upper Cut-off Frequency"},
    {"Persistent Oscillation Compensator BPF Lower Cut-off Frequency"},
    {"Persistent Oscillation Compensator Kd Gain"}, {"Persistent Oscillation Compensator Kr Filter Bandwidth"},
    {"Outer Loop P Gain"}, {"POC Interlocking Setting"}, {"Persistent Oscillation Compensator Interlocking"},
    {"Persistent Oscillation Compensator Enable"}, {kErrorDisplay}, {"Position Error Monitoring Method"},
    {"DDC Gain"}, {"Sliding Surface Slope (G1 Gain)"}, {"Interlocking Function Setting"}, {"DDC Interlocking"},
    {"Slide Surface Slope Interlocking"}, {"Outer Loop P Gain Interlocking"},
    {"Current Controller Advanced Function"}, {"DDC Q-Filter Order Select"}, {"DDC Q-Value"},
};

// VexaN: the VexaNB order, the smart tuning settings (after the current limit band) from 522.
const std::vector<Ref>& VexaNProperties()
{
    // Copied once from the VexaNB list, so that setting the versions does not affect VexaNB, which
    // lists the same settings without a firmware limit.
    static const std::vector<Ref> list = [] {
        std::vector<Ref> made(std::begin(kVexaNBProperties), std::end(kVexaNBProperties));
        // Index 10 is kLimitBand and index 11 is "Target Position", the first smart tuning
        // setting. If an entry were added among the first eleven without raising this number,
        // kLimitBand would move to index 11 and be listed only from 522.
        for (std::size_t i = 11; i < made.size(); ++i)
            made[i].from = 522;
        return made;
    }();
    return list;
}

// Follows the VexaND table: the path tracking bandwidth goes by its command/feedback name, and the
// friction setting carries id 128 because the monitor of the same name is in the table too. The
// oscillation and sliding surface settings are left out, as that table removes them.
const Ref kVexaNDProperties[] = {
    {kModeComposite}, {"Tuningless Gain"}, {"Load Inertia Ratio Level"}, {"Load Inertia Ratio Setting"},
    {"Load Type"}, {kGainTuningInterlock}, {kTuninglessInterlock}, {kBandwidth}, {kInterlocking}, {kFeedforward},
    {"Target Position"}, {"Target Velocity"}, {"Acc/Dec Time"}, {"Position Smoothing Filter"},
    {"Target Tact Time"}, {"AutoTune Function"}, {"Direction"}, {"Detect Excessive Resonance Fault"},
    {"Velocity Command Smoothing Filter"}, {kPathCommandFeedback}, {kPathFeedforward},
    {"Viscous Friction Coefficient", 128}, {"Smart Tuning Mode Setting"}, {"Command Smoothing Filter Interlocking"},
    {"Smart Tuning Positioning Mode"}, {"Viscous Friction Compensator"}, {"On-Line Parameter Estimation"},
    {"Outer Loop P Gain"}, {"DDC Gain"}, {"Smart Tuning In Position Size"}, {"Freezing Velocity Error"},
    {"Freezing Operation Holding Time"}, {"Freezing Stop Holding Time"}, {"Position Command Abnormal Protection"},
    {kErrorDisplay}, {"Position Error Monitoring Method"}, {"Tuningless Fine Gain"}, {"Tuningless Feedforward Gain"},
    {"Tuningless Feedforward Limit Value"},
};

// The friction coefficient needs no id here, unlike in the VexaAD list, because the VexaNV table
// does not take the monitor of the same name.
const Ref kVexaNVProperties[] = {
    {kModeComposite}, {"Tuningless Gain"}, {"Load Inertia Ratio Level"}, {"Load Inertia Ratio Setting"},
    {"Load Type"}, {kGainTuningInterlock}, {kTuninglessInterlock}, {kBandwidth}, {kInterlocking}, {kFeedforward},
    {kLimitBand}, {"Target Position"}, {"Target Velocity"}, {"Acc/Dec Time"}, {"Position Smoothing Filter"},
    {"Target Tact Time"}, {"AutoTune Function"}, {"Direction"}, {"Detect Excessive Resonance Fault"},
    {"Velocity Command Smoothing Filter"}, {"Viscous Friction Coefficient"}, {"Smart Tuning Mode Setting"},
    {"Command Smoothing Filter Interlocking"}, {"Smart Tuning Positioning Mode"}, {"Viscous Friction Compensator"},
};

// ---- firmware rules -----------------------------------------------------------------------

const tuning::Gate kVexaAGates[] = {{{kInterlocking}, 512, true},         {{kGainTuningInterlock}, 512, true},
                                    {{kTuninglessInterlock}, 512, true}, {{kFeedforward}, 515, true},
                                    {{kLimitBand}, 525, true}};
// One threshold, 90, for the four interlocking records, whose first versions were cleared in the
// table. VexaND has these gates too, since its record starts as a copy of the VexaAD one.
const tuning::Gate kVexaADGates[] = {{{kInterlocking}, 90, true},
                                     {{kGainTuningInterlock}, 90, true},
                                     {{kTuninglessInterlock}, 90, true},
                                     {{kFeedforward}, 90, true}};
// The numbers 513 and 515 appear again in kVexaTAttach, where they decide from which firmware the
// interlocks are shown. The two lists have to change together.
const tuning::Gate kVexaTGates[] = {{{kInterlocking}, 513, true},
                                    {{kGainTuningInterlock}, 513, true},
                                    {{kTuninglessInterlock}, 513, true},
                                    {{kFeedforward}, 515, true}};
// Goes with modbusByNumber, which among the records built here is set for VexaT alone.
const tuning::ModbusRegister kVexaTModbus[] = {{427, 429}, {428, 430}};
// The feedforward is held back until 517 and the limit band until 523, where VexaA has 515 and
// 525. The numbers differ between the two families, so neither list can stand in for the other.
const tuning::Gate kVexaNGates[] = {{{kInterlocking}, 512, true},         {{kGainTuningInterlock}, 512, true},
                                    {{kTuninglessInterlock}, 512, true}, {{kFeedforward}, 517, true},
                                    {{kLimitBand}, 523, true}};
// The five gates share the number 256, which is also the page version given to the VexaNV record.
const tuning::Gate kVexaNVGates[] = {{{kInterlocking}, 256, true},         {{kGainTuningInterlock}, 256, true},
                                     {{kTuninglessInterlock}, 256, true}, {{kFeedforward}, 256, true},
                                     {{kLimitBand}, 256, true}};

// The gain and the bandwidth switch at the same firmware, 515, so their values change as a set: 5
// goes with 804, and 50 with 1146. The inertia range below uses the same number. A new threshold
// has to be entered in all three rows, or a drive could get a mixed set.
const tuning::VersionText kVexaATexts[] = {{{"Tuningless Gain"}, 515, "5", "50", true},
                                           {{kBandwidth}, 515, "804", "1146", true}};
// Two ranges for the one setting, with maxima of 3000 and 600, divided at firmware 515 like the
// texts above.
const tuning::VersionRange kVexaARanges[] = {{{"Load Inertia Ratio Setting"}, 515, 0, 3000, 0, 600}};
// VexaN: the older values also under the "LINEAR" option.
const tuning::VersionText kVexaNTexts[] = {{{"Tuningless Gain"}, 517, "5", "50", true, true},
                                           {{kBandwidth}, 517, "804", "1146", true, true}};
// The same two ranges as for VexaA, but divided at 517, the number the VexaN texts use.
const tuning::VersionRange kVexaNRanges[] = {{{"Load Inertia Ratio Setting"}, 517, 0, 3000, 0, 600}};

// VexaA: the smart tuning settings from 522, the current interlocks from 512 and 515.
constexpr AttachRule Smart(const char* name) { return {name, 522, true, true}; }
// A rule reads: name, first firmware, whether it enables, whether it shows. Smart sets both from
// 522. Two rows only enable: the position error monitoring method and the interlocking composite.
// The versions of the interlocking rows, 512 and 515, repeat those in kVexaAGates and must move
// with them.
const AttachRule kVexaAAttach[] = {
    Smart("Smart Tuning Positioning Mode"), Smart("Position Smoothing Filter"),
    Smart("Velocity Command Smoothing Filter"), Smart("Command Smoothing Filter Interlocking"),
    Smart("Viscous Friction Compensator"), Smart("On-Line Parameter Estimation"),
    Smart("Viscous Friction Coefficient"), Smart("Tuningless Fine Gain"), Smart("Tuningless Feedforward Gain"),
    Smart("Target Position"), Smart("Target Velocity"), Smart("Target Tact Time"), Smart("Acc/Dec Time"),
    Smart("Detect Excessive Resonance Fault"), Smart("Direction"), Smart(kPathVelocity), Smart(kPathFeedforward),
    Smart("Persistent Oscillation Compensator BPF Center Frequency"),
    Smart("Persistent Oscillation Compensator BPF Upper Cut-off Frequency"),
    Smart("Persistent Oscillation Compensator BPF Lower Cut-off Frequency"),
    Smart("Persistent Oscillation Compensator Kd Gain"), Smart("Persistent Oscillation Compensator Kr Filter Bandwidth"),
    Smart("Persistent Oscillation Compensator Interlocking"), Smart("Persistent Oscillation Compensator Enable"),
    Smart("Outer Loop P Gain"), {"Position Error Monitoring Method", 522, true, false},
    {kBandwidth, 512, true, true}, {kInterlocking, 512, true, false}, {kGainTuningInterlock, 512, true, true},
    {kTuninglessInterlock, 512, true, true}, {kFeedforward, 515, true, true},
};
// VexaN: the VexaA rules with the feedforward from 517 and the limit band enabled with it.
const std::vector<AttachRule>& VexaNAttach()
{
    static const std::vector<AttachRule> rules = [] {
        // Starting from a copy means that a rule added for VexaA also reaches VexaN. What differs
        // for VexaN is adjusted by name below.
        std::vector<AttachRule> made(std::begin(kVexaAAttach), std::end(kVexaAAttach));
        for (AttachRule& rule : made) {
            // The comparison goes through string_view so that it compares text and not pointers.
            // The feedforward rule changes from 515 to 517, in step with kVexaNGates.
            if (std::string_view(rule.name) == kFeedforward)
                rule.from = 517;
            // This rule comes from VexaA as enabling only; for VexaN the setting is shown as well,
            // still from 522.
            if (std::string_view(rule.name) == "Position Error Monitoring Method")
                rule.shows = true;
        }
        made.push_back({kLimitBand, 517, true, false});
        return made;
    }();
    return rules;
}

// VexaAD: the smart tuning settings always; the current interlocks enabled and shown.
constexpr AttachRule Always(const char* name) { return {name, 0, true, true}; }
// A first firmware of 0 makes a rule apply whatever the version. VexaND uses these rules too,
// through its copy of the VexaAD record, so a change here affects both pages.
const AttachRule kVexaADAttach[] = {
    Always("Smart Tuning Positioning Mode"), Always("Position Smoothing Filter"),
    Always("Velocity Command Smoothing Filter"), Always("Command Smoothing Filter Interlocking"),
    Always("Viscous Friction Compensator"), Always("Viscous Friction Coefficient"), Always("Target Position"),
    Always("Target Velocity"), Always("Target Tact Time"), Always("Acc/Dec Time"),
    Always("Detect Excessive Resonance Fault"), Always("Direction"), Always("Outer Loop P Gain"), Always("DDC Gain"),
    Always(kBandwidth), {kInterlocking, 0, true, false}, Always(kGainTuningInterlock), Always(kTuninglessInterlock),
    Always(kFeedforward),
};
// VexaT: the current interlocks enabled, and shown where the firmware has them.
const AttachRule kVexaTAttach[] = {
    Always(kBandwidth),
    {kInterlocking, 0, true, false},
    {kGainTuningInterlock, 513, false, true},
    {kTuninglessInterlock, 513, false, true},
    {kFeedforward, 515, false, true},
    {kGainTuningInterlock, 0, true, false},
    {kTuninglessInterlock, 0, true, false},
    {kFeedforward, 0, true, false},
};
// VexaNB: what its attach enables and shows, whatever the firmware.
const AttachRule kVexaNBAttach[] = {
    Always("Smart Tuning Positioning Mode"), Always("Position Smoothing Filter"),
    Always("Velocity Command Smoothing Filter"), Always("Command Smoothing Filter Interlocking"),
    Always("Viscous Friction Compensator"), {"Target Position", 0, true, false}, Always("Target Velocity"),
    Always("Target Tact Time"), Always("Acc/Dec Time"), Always("Detect Excessive Resonance Fault"),
    Always("Direction"), {"Viscous Friction Coefficient", 0, false, true}, Always(kBandwidth),
    {kInterlocking, 0, true, false}, Always(kGainTuningInterlock), Always(kTuninglessInterlock), Always(kFeedforward),
};

// VexaNV: the VexaAD rules without the outer loop and DDC gains, the limit band enabled.
const AttachRule kVexaNVAttach[] = {
    Always("Smart Tuning Positioning Mode"), Always("Position Smoothing Filter"),
    Always("Velocity Command Smoothing Filter"), Always("Command Smoothing Filter Interlocking"),
    Always("Viscous Friction Compensator"), Always("Viscous Friction Coefficient"), Always("Target Position"),
    Always("Target Velocity"), Always("Target Tact Time"), Always("Acc/Dec Time"),
    Always("Detect Excessive Resonance Fault"), Always("Direction"), Always(kBandwidth),
    {kInterlocking, 0, true, false}, Always(kGainTuningInterlock), Always(kTuninglessInterlock),
    Always(kFeedforward), {kLimitBand, 0, true, false},
};
// Becomes keptFields of the VexaAD and VexaT records and reaches VexaND with the copied VexaAD
// record. The other families do not set it here.
const char* const kThreeInterlocks[] = {kGainTuningInterlock, kTuninglessInterlock, kFeedforward};

// VexaAD from a Brenn drive: the tuningless defaults (its tuning page is the one read).
const CopyRow kADFromBrenn[] = {{.target = {"Tuningless Gain"}, .fixed = 50},
                                {.target = {"Load Inertia Ratio Level"}, .fixed = 1},
                                {.target = {"Load Inertia Ratio Setting"}, .fixed = 5.0}};
// Ties the rows above to one source: the Brenn drive with its tuning page, both by the class ids
// that the VexaAB code defines. The values written are fixed, 50, 1 and 5.0, and not taken from
// that page.
const CopySource kADCopies[] = {{vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, kADFromBrenn}};

// VexaN from a VexaA drive older than 276 or from a Brenn drive: the tuningless defaults
// with a belt load in gain tuning.
const CopyRow kNFromOlderDrives[] = {{.target = {kModeComposite}, .fixedText = "0010"},
                                     {.target = {"Tuningless Gain"}, .fixed = 50},
                                     {.target = {"Load Inertia Ratio Level"}, .fixed = 1},
                                     {.target = {"Load Inertia Ratio Setting"}, .fixed = 5.0}};
// Both sources share one set of rows. The second is the VexaA drive, with -521 being the class id
// of its tuningless page, and applies below firmware 276, the number the VexaA record has as
// tuningModeFrom. In the text "0010" the leftmost character is the sensitivity, so the copy leaves
// that at "Low".
const CopySource kNCopies[] = {{vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, kNFromOlderDrives},
                               {-600, -521, kNFromOlderDrives, 276}};

// The Tuning page's gains of the rule; VexaT names its system gain on its own.
const std::vector<const char*>& VexaTTuningGains()
{
    // The VexaAB gains come first and "System Gain" is added at the end. The result is a static of
    // its own, so the VexaAB list does not get the extra name and the VexaT record can refer to
    // this one for as long as it exists.
    static const std::vector<const char*> gains = [] {
        const auto& base = vexaab_tuning::TuninglessRecord().tuningGains;
        std::vector<const char*> made(base.begin(), base.end());
        made.push_back("System Gain");
        return made;
    }();
    return gains;
}

// A family's record: the VexaAB one with that family's identity, table and lists.
TuninglessRecord Record(int classId, std::uint32_t version, std::span<const Def> table,
                        std::span<const Ref> properties, std::span<const Ref> status)
{
    // Starts from a full copy, so whatever a family does not set later keeps its VexaAB value,
    // among them the auto-setup names, the gates and the commands. When the VexaAB record gains or
    // changes a member, these families follow unless they override it.
    TuninglessRecord record = vexaab_tuning::TuninglessRecord();
    record.page.classId = classId;
    record.page.version = version;
    record.page.table = table;
    record.page.properties = properties;
    record.page.status = status;
    // Both attach lists are emptied so that a family has them only by asking. VexaA, VexaN, VexaAD
    // and VexaNV put enabledOnAttach back, and VexaND gets it with its copy of VexaAD. VexaNB and
    // VexaT leave it empty and depend on their attach rules.
    record.enabledOnAttach = {};
    record.shownOnAttach = {};
    return record;
}

// ---- the tuningless nodes -------------------------------------------------------------------

constexpr Versions From(std::uint32_t version) { return {version, 0}; }
// A 0 leaves that end of the range open, and the upper number itself is excluded. From(522) means
// 522 and later, Below(517) ends at 516, and {517, 522} covers 517 to 521. Ranges that meet at the
// same number therefore neither overlap nor leave a gap.
constexpr Versions Below(std::uint32_t version) { return {0, version}; }
// The source says which page the record is looked up on: this tuningless page, the Tuning page or
// the resonance page. These helpers match by name with any id, so a row that needs one of two
// records with the same name is written out with its id, as the "Tuning Mode" rows are with -1.
constexpr Entry Own(const char* name, Versions versions = {}) { return {Source::Own, name, tuning::kAnyId, Edition::All, versions}; }
constexpr Entry Tuning(const char* name, Versions versions = {}) { return {Source::Tuning, name, tuning::kAnyId, Edition::All, versions}; }
constexpr Entry Resonant(const char* name, Versions versions = {}, Edition edition = Edition::All)
{
    return {Source::Resonant, name, tuning::kAnyId, edition, versions};
}

// Expands to three entries separated by commas, so it can stand only inside an initialiser list.
// The ordinal must be a string literal, because it is joined to the text beside it: "1st" gives
// "1st Resonant Frequency Suppression Filter". A range such as {517, 522} cannot be passed, since
// the preprocessor would split it at the comma; From(522) and {} go through.
#define TZ_FILTER_IN(ordinal, versions, edition)                                                                      \
    Resonant(ordinal " Resonant Frequency Suppression Filter", versions, edition),                                   \
        Resonant(ordinal " Resonant Frequency Suppression Filter Width", versions, edition),                         \
        Resonant(ordinal " Resonant Frequency Suppression Filter Depth", versions, edition)
#define TZ_FILTER(ordinal) TZ_FILTER_IN(ordinal, {}, Edition::All)

// VexaA: below 517 the legacy rows, 517 to 521 the middle ones, from 522 the smart tuning.
const Entry kARoot[] = {{Source::Own, "Tuning Mode", -1},
                        Resonant("ANF Function", From(517)),
                        Own("Load Type", Below(517)),
                        Own("Use Estimated Inertia", Below(517)),
                        Own("Tuningless Gain"),
                        Own("Tuningless Fine Gain", From(522)),
                        Own("Load Inertia Ratio Level", Below(517)),
                        Own("Load Inertia Ratio Setting"),
                        Tuning("Moving Average Filter", Below(517))};
// Also the VexaN layout A, so a row named here as Own must exist in both the VexaA and the VexaN
// table. No row carries a range; the groups that use the list supply it.
const Entry kAAdvanced[] = {
    Own("Smart Tuning Mode Setting"), Own("Smart Tuning Positioning Mode"), Own("Load Type"),
    Own("Use Estimated Inertia"), Own(kSensitivity), Own("Load Inertia Ratio Level"), Own("Position Smoothing Filter"),
    Own("Velocity Command Smoothing Filter"), Own("Command Smoothing Filter Interlocking"),
    Own("Viscous Friction Compensator"), Own("On-Line Parameter Estimation"), Own("Viscous Friction Coefficient"),
    Tuning("Moving Average Filter"), Own("Outer Loop P Gain Interlocking"), Own("Outer Loop P Gain"),
    Own("Slide Surface Slope Interlocking"), Own("Sliding Surface Slope (G1 Gain)"), Own("DDC Interlocking"),
    Own("DDC Gain"), Own("DDC Q-Filter Order Select"), Own("DDC Q-Value"), Own("Tuningless Feedforward Gain")};
// Exactly the four rows that the root list stops showing at 517. From that version they move here,
// so a row taken out of one list has to be kept in the other. VexaN uses this list for its layout
// B.
const Entry kAMiddleAdvanced[] = {Own("Load Type"), Own("Use Estimated Inertia"), Own("Load Inertia Ratio Level"),
                                  Tuning("Moving Average Filter")};
// Shared by VexaA, VexaN and VexaNB, whose tables hold both records under these names. VexaND
// cannot use it, as its table has renamed the first one.
const Entry kPathTracking[] = {Own(kPathVelocity), Own(kPathFeedforward)};
// From 517; the 4th and 5th filters from 522, and in the WEXO edition only, where the
// resonance page lists them.
const Entry kACurrent[] = {Tuning("Main Current Regulator Gain"), Own(kFeedforward), Own(kTuninglessInterlock),
                           Own(kBandwidth), TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd"),
                           TZ_FILTER_IN("4th", From(522), Edition::Wexo), TZ_FILTER_IN("5th", From(522), Edition::Wexo)};
// The ranges work inside a group that itself ends below 517. On firmware 300 the rows include the
// 1st current command bandwidth but neither the feedforward nor the maximum bandwidth; on 515 it
// is the other way round, because the first range ends before 512 and the other two begin at 515.
const Entry kALegacyCurrent[] = {Tuning("Main Current Regulator Gain"),
                                 Own(kFeedforward, From(515)),
                                 Tuning("Main Current Regulator Max Bandwidth", From(515)),
                                 Own(kTuninglessInterlock),
                                 Own(kBandwidth),
                                 Tuning("1st Current Command LPF Bandwidth", {276, 512}),
                                 TZ_FILTER("1st"),
                                 TZ_FILTER("2nd"),
                                 TZ_FILTER("3rd")};
// The entries of a VexaAB node group, by its name's string id.
std::span<const Entry> Shared(std::span<const tuning::Group> groups, int nameId)
{
    // Takes the first group with that id and ignores its versions, so it suits ids that occur once
    // in the VexaAB node. The result is a view into the VexaAB group, not a copy.
    for (const tuning::Group& group : groups)
        if (group.nameId == nameId)
            return group.entries;
    // An empty result would leave a heading with no rows and no sign of the cause, so an unknown
    // id is treated as an error.
    throw std::logic_error("no VexaAB tuningless group " + std::to_string(nameId));
}
std::span<const Entry> SharedGroup(int nameId) { return Shared(vexaab_tuning::TuninglessNode().properties, nameId); }
// Searches the status groups instead of the property groups; there, id 0 is the unnamed group at
// the root.
std::span<const Entry> SharedStatus(int nameId) { return Shared(vexaab_tuning::TuninglessNode().status, nameId); }

const std::vector<tuning::Group>& VexaAGroups()
{
    // Repeated headings carry ranges that do not overlap, so one version of each appears. On 516
    // the page has the root rows and the legacy current group. On 520 it has the middle advanced
    // group and the newer current group, still without the 4th and 5th filters. From 522 the full
    // advanced list, path tracking, autosetup and oscillation groups are there as well.
    static const std::vector<tuning::Group> groups = {
        {0, nullptr, false, kARoot},
        {45485, "Advanced Settings", false, kAAdvanced, From(522)},
        {45485, "Advanced Settings", false, kAMiddleAdvanced, {517, 522}},
        {45670, "Path Tracking Mode Settings", true, kPathTracking, From(522)},
        {45486, "Autosetup Settings", false, SharedGroup(45486), From(522)},
        {40599, "Main Current Regulator Gains", false, kACurrent, From(517)},
        {40599, "Main Current Regulator Gains", false, kALegacyCurrent, Below(517)},
        {61476, "Persistent Oscillation Filter", false, SharedGroup(61476), From(522)},
    };
    return groups;
}
const std::vector<tuning::Group>& VexaAStatus()
{
    // The root status rows apply to any firmware; the tuning information begins at 522, like the
    // status entries in kVexaAStatus that are marked with that version.
    static const std::vector<tuning::Group> groups = {{0, nullptr, false, SharedStatus(0)},
                                                      {45497, "Tuning Info.", false, SharedStatus(45497), From(522)}};
    return groups;
}

// The command numbers are used twice: 42542, 42544, 42633 and 42630 appear again in
// VexaATuninglessCommands, and 42530 is the save command of VexaATuninglessNode. If one changes on
// a single side, the row and the node no longer mean the same command.
const tuning::CommandRow kARows[] = {
    {4816, "Notch Filter Reset", 42542},
    {45470, "Smart Tuning Autosetup", 42544, tuning::RowWhen::Eng, From(522)},
    {4903, "Tuning with Programmed Run", 42633, tuning::RowWhen::Always, From(522)},
    {4810, "Save Parameters", 42530},
    {45469, "View Tooltips", 42630, tuning::RowWhen::Always, From(522)},
};

// VexaAD: the newest VexaA layout with its resonance page's oscillation and DDC settings.
const Entry kADRoot[] = {{Source::Own, "Tuning Mode", -1}, Resonant("ANF Function"), Own("Tuningless Gain"),
                         Own("Load Inertia Ratio Setting")};
// The interlocking and slide surface rows come from the resonance page because the VexaAD table
// removes those records; as Own entries they would have nothing to refer to. The two gains
// themselves are still records of this page.
const Entry kADAdvanced[] = {
    Own("Smart Tuning Mode Setting"), Own("Smart Tuning Positioning Mode"), Own("Load Type"),
    Own("Use Estimated Inertia"), Own("Load Inertia Ratio Level"), Own("Position Smoothing Filter"),
    Own("Velocity Command Smoothing Filter"), Own("Command Smoothing Filter Interlocking"),
    Own("Viscous Friction Compensator"), {Source::Own, "Viscous Friction Coefficient", 128},
    Tuning("Moving Average Filter"), Resonant("DDC Interlocking"), Own("DDC Gain"),
    Resonant("Slide Surface Slope Interlocking"), Resonant("Slide Surface Slope"),
    Resonant("Outer Loop P Gain Interlocking"), Own("Outer Loop P Gain")};
// Lists the five filters on any firmware and in any edition, where VexaA limits the 4th and 5th.
// VexaND uses this list too.
const Entry kADCurrent[] = {Tuning("Main Current Regulator Gain"), Own(kFeedforward), Own(kTuninglessInterlock),
                            Own(kBandwidth), TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd"),
                            TZ_FILTER("4th"), TZ_FILTER("5th")};
// The oscillation settings of VexaAD and VexaND are on the resonance page, under the shorter POC
// names, and their tables no longer have the VexaA records. The VexaAB group that VexaA and VexaN
// share is therefore replaced by this one.
const Entry kADOscillation[] = {Resonant("POC Band Pass Filter"), Resonant("POC Interlocking"),
                                Resonant("POC Enable"), Resonant("POC BPF Low Frequency"),
                                Resonant("POC BPF High Frequency"), Resonant("POC Kd Gain"),
                                Resonant("POC Kr Filter")};
const std::vector<tuning::Group>& VexaADGroups()
{
    static const std::vector<tuning::Group> groups = {
        {0, nullptr, false, kADRoot},
        {45485, "Advanced Settings", false, kADAdvanced},
        {45486, "Autosetup Settings", false, SharedGroup(45486)},
        {40599, "Main Current Regulator Gains", false, kADCurrent},
        {61476, "Persistent Oscillation Filter", false, kADOscillation},
    };
    return groups;
}
// The id is needed here as well: with the name alone, the row could stand for the friction setting
// 128 instead of the measured value. VexaND shows these rows too, through VexaADStatus.
const Entry kADStatusRoot[] = {Own("Estimated Inertia Ratio"), {Source::Own, "Viscous Friction Coefficient", Id(5, 120)}};
const std::vector<tuning::Group>& VexaADStatus()
{
    static const std::vector<tuning::Group> groups = {{0, nullptr, false, kADStatusRoot},
                                                      {45497, "Tuning Info.", false, SharedStatus(45497)}};
    return groups;
}
const tuning::CommandRow kADRows[] = {
    {4816, "Notch Filter Reset", 61541},
    {45470, "Smart Tuning Autosetup", 61543, tuning::RowWhen::Eng},
    {4903, "Tuning with Programmed Run", 61562},
    {4810, "Save Parameters", 61529},
    {45469, "View Tooltips", 61561},
};

// VexaT: the legacy VexaA layout, its bandwidth always, the interlocking composite last.
const Entry kTRoot[] = {{Source::Own, "Tuning Mode", -1}, Own("Load Type"), Own("Use Estimated Inertia"),
                        Own("Tuningless Gain"), Own("Load Inertia Ratio Level"), Own("Load Inertia Ratio Setting"),
                        Tuning("Moving Average Filter")};
// Differs from the VexaA legacy list in one row: the 1st current command bandwidth has no range,
// where VexaA shows it from 276 to 511.
const Entry kTCurrent[] = {Tuning("Main Current Regulator Gain"),
                           Own(kFeedforward, From(515)),
                           Tuning("Main Current Regulator Max Bandwidth", From(515)),
                           Own(kTuninglessInterlock),
                           Own(kBandwidth),
                           Tuning("1st Current Command LPF Bandwidth"),
                           TZ_FILTER("1st"),
                           TZ_FILTER("2nd"),
                           TZ_FILTER("3rd")};
const Entry kTComposite[] = {Own(kInterlocking)};
// The third group has neither a name nor an id, like the first. Being separate, it puts the
// interlocking composite after the current regulator group instead of among the root rows.
const tuning::Group kTGroups[] = {
    {0, nullptr, false, kTRoot},
    {40599, "Main Current Regulator Gains", false, kTCurrent},
    {0, nullptr, false, kTComposite},
};
const std::vector<tuning::Group>& VexaTStatus()
{
    // A function and not a plain array, because the rows are looked up in the VexaAB node, which
    // should happen on first use and not while the program loads. kTGroups uses arrays of this
    // file alone and needs no such care.
    static const std::vector<tuning::Group> groups = {{0, nullptr, false, SharedStatus(0)}};
    return groups;
}
// Saving is the one row of this node, which is why the other numbers in VexaTTuninglessCommands
// are 0.
const tuning::CommandRow kTRows[] = {{4810, "Save Parameters", 42701}};

// VexaN: layout A from 522, B from 517, C from 515, D below 515 or under "LINEAR".
using tuning::Linear;
// A range that counts only while the "LINEAR" option is absent. The upper bound defaults to 0,
// which leaves it open.
constexpr Versions Without(std::uint32_t from, std::uint32_t below = 0) { return {from, below, Linear::Without}; }
// Used by VexaND too, which has both gains and the ANF row on any firmware.
const Entry kNRootA[] = {{Source::Own, "Tuning Mode", -1}, Resonant("ANF Function"), Own("Tuningless Gain"),
                         Own("Tuningless Fine Gain"), Own("Load Inertia Ratio Setting")};
// Layout A without the fine gain. VexaNV uses it as its root as well; its table has no fine gain
// record, so the row must not be added here.
const Entry kNRootB[] = {{Source::Own, "Tuning Mode", -1}, Resonant("ANF Function"), Own("Tuningless Gain"),
                         Own("Load Inertia Ratio Setting")};
const Entry kNRootCD[] = {{Source::Own, "Tuning Mode", -1}, Own("Load Type"), Own("Use Estimated Inertia"),
                          Own("Tuningless Gain"), Own("Load Inertia Ratio Level"), Own("Load Inertia Ratio Setting"),
                          Tuning("Moving Average Filter")};
// The 4th and 5th filters need no range of their own, because this list is used in a group that
// begins at 522.
const Entry kNCurrentA[] = {Tuning("Main Current Regulator Gain"), Own(kFeedforward), Own(kTuninglessInterlock),
                            Own(kBandwidth), TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd"),
                            TZ_FILTER("4th"), TZ_FILTER("5th")};
const Entry kNCurrentB[] = {Tuning("Main Current Regulator Gain"), Own(kFeedforward), Own(kTuninglessInterlock),
                            Own(kBandwidth), TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd")};
// The group that holds this list covers 515 and 516 only, so its rows carry no ranges.
const Entry kNCurrentC[] = {Tuning("Main Current Regulator Gain"), Own(kFeedforward),
                            Tuning("Main Current Regulator Max Bandwidth"), Own(kTuninglessInterlock),
                            Own(kBandwidth), Tuning("1st Current Command LPF Bandwidth"),
                            TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd")};
// Serves two cases, old firmware and "LINEAR", and the rows tell them apart. On 514 without the
// option, the tuningless interlock and bandwidth appear and the feedforward does not. On 530 with
// the option, the feedforward and the maximum bandwidth appear, while the rows marked Without are
// dropped.
const Entry kNCurrentD[] = {Tuning("Main Current Regulator Gain"),
                            Own(kFeedforward, From(517)),
                            Tuning("Main Current Regulator Max Bandwidth", From(517)),
                            Own(kTuninglessInterlock, Without(512)),
                            Own(kBandwidth, Without(512)),
                            Tuning("1st Current Command LPF Bandwidth", Without(0, 277)),
                            TZ_FILTER("1st"),
                            TZ_FILTER("2nd"),
                            TZ_FILTER("3rd")};
const std::vector<tuning::Group>& VexaNGroups()
{
    // The ranges a, b and c exclude the "LINEAR" option, while cd and d hold below their bound or
    // whenever the option is present. On 520 without it, b alone matches. On 516, c and cd match,
    // giving the common root with current list C. On 530 with the option, cd and d match, giving
    // the same root with list D. Changing one bound means changing its neighbour, or a version
    // would get two layouts or none.
    constexpr Versions a = Without(522), b = Without(517, 522), c = Without(515, 517);
    constexpr Versions cd = {0, 517, Linear::OrWith}, d = {0, 515, Linear::OrWith};
    static const std::vector<tuning::Group> groups = {
        {0, nullptr, false, kNRootA, a},
        {0, nullptr, false, kNRootB, b},
        {0, nullptr, false, kNRootCD, cd},
        {45485, "Advanced Settings", false, kAAdvanced, a},
        {45485, "Advanced Settings", false, kAMiddleAdvanced, b},
        {45670, "Path Tracking Mode Settings", true, kPathTracking, a},
        {45486, "Autosetup Settings", false, SharedGroup(45486), a},
        {40599, "Main Current Regulator Gains", false, kNCurrentA, a},
        {40599, "Main Current Regulator Gains", false, kNCurrentB, b},
        {40599, "Main Current Regulator Gains", false, kNCurrentC, c},
        {40599, "Main Current Regulator Gains", false, kNCurrentD, d},
        {61476, "Persistent Oscillation Filter", false, SharedGroup(61476), a},
    };
    return groups;
}
// Same rows and string ids as for VexaA, but with the command numbers of VexaN; 42562, 42545,
// 42634 and 42631 come again in VexaNTuninglessCommands and 42550 in VexaNTuninglessNode.
const tuning::CommandRow kNRows[] = {
    {4816, "Notch Filter Reset", 42562},
    {45470, "Smart Tuning Autosetup", 42545, tuning::RowWhen::Eng, From(522)},
    {4903, "Tuning with Programmed Run", 42634, tuning::RowWhen::Always, From(522)},
    {4810, "Save Parameters", 42550},
    {45469, "View Tooltips", 42631, tuning::RowWhen::Always, From(522)},
};


// VexaND: one layout, its resonance page's DDC and oscillation settings, the feedforward
// gains in a group of their own.
const Entry kNDAdvanced[] = {
    Own("Smart Tuning Mode Setting"), Own("Smart Tuning Positioning Mode"), Own("Load Type"),
    Own("Use Estimated Inertia"), Own("Load Inertia Ratio Level"), Own("Position Smoothing Filter"),
    Own("Velocity Command Smoothing Filter"), Own(kPathCommandFeedback), Own(kPathFeedforward),
    Own("Command Smoothing Filter Interlocking"), Own("Viscous Friction Compensator"),
    Own("On-Line Parameter Estimation"), {Source::Own, "Viscous Friction Coefficient", 128},
    Tuning("Moving Average Filter"), Resonant("DDC Interlocking"), Own("DDC Gain"),
    Resonant("Slide Surface Slope Interlocking"), Resonant("Slide Surface Slope"),
    Resonant("Outer Loop P Gain Interlocking"), Own("Outer Loop P Gain"), Resonant("DDC Q-Filter Order Select"),
    Resonant("DDC Q-Value")};
// Both gains appear in this group only; the VexaND advanced list leaves them out, whereas the
// VexaA one ends with the feedforward gain.
const Entry kNDFeedforward[] = {Own("Tuningless Feedforward Gain"), Own("Tuningless Feedforward Limit Value")};
const std::vector<tuning::Group>& VexaNDGroups()
{
    // Built largely from lists of other families: the root is VexaN's layout A, the current and
    // oscillation rows are VexaAD's and the autosetup rows are VexaAB's. An edit to any of those
    // lists shows on this page too, and its Own names must be in the VexaND table.
    static const std::vector<tuning::Group> groups = {
        {0, nullptr, false, kNRootA},
        {45485, "Advanced Settings", false, kNDAdvanced},
        {45671, "Tuningless Feedforward", true, kNDFeedforward},
        {45486, "Autosetup Settings", false, SharedGroup(45486)},
        {40599, "Main Current Regulator Gains", false, kADCurrent},
        {61476, "Persistent Oscillation Filter", false, kADOscillation},
    };
    return groups;
}
const tuning::CommandRow kNDRows[] = {
    {4816, "Notch Filter Reset", 61607},
    {45470, "Smart Tuning Autosetup", 61594},
    {4903, "Tuning with Programmed Run", 61657},
    {4810, "Save Parameters", 61595},
    {45469, "View Tooltips", 61655},
};

// VexaNV: one layout, the VexaN B rows without the gates, the smart tuning settings it has.
const Entry kNVAdvanced[] = {
    Own("Smart Tuning Mode Setting"), Own("Smart Tuning Positioning Mode"), Own("Load Type"),
    Own("Use Estimated Inertia"), Own("Load Inertia Ratio Level"), Own("Position Smoothing Filter"),
    Own("Velocity Command Smoothing Filter"), Own("Command Smoothing Filter Interlocking"),
    Own("Viscous Friction Compensator"), Own("Viscous Friction Coefficient"), Tuning("Moving Average Filter")};
// Written out here and not taken through SharedGroup, so a change to the VexaAB autosetup group
// does not reach VexaNV.
const Entry kNVAutosetup[] = {Own("Target Position"), Own("Target Velocity"), Own("Target Tact Time"),
                              Own("Acc/Dec Time"), Own("Detect Excessive Resonance Fault"), Own("Direction")};
// Has no path tracking or oscillation group, since the VexaNV table removes those records. The
// root and current rows are the VexaN layout B lists without their version ranges, because here
// the groups set none.
const tuning::Group kNVGroups[] = {
    {0, nullptr, false, kNRootB},
    {45485, "Advanced Settings", false, kNVAdvanced},
    {45486, "Autosetup Settings", false, kNVAutosetup},
    {40599, "Main Current Regulator Gains", false, kNCurrentB},
};
const tuning::CommandRow kNVRows[] = {
    {4816, "Notch Filter Reset", 6050},
    {45470, "Smart Tuning Autosetup", 6061},
    {4903, "Tuning with Programmed Run", 6060},
    {4810, "Save Parameters", 6003},
    {45469, "View Tooltips", 6007},
};

#undef TZ_FILTER
#undef TZ_FILTER_IN

// VexaNB: the VexaAB groups with its path tracking names.
const std::vector<tuning::Group>& VexaNBGroups()
{
    // The group vector is copied because one group in it is altered. The entries themselves are
    // views, so the untouched groups still refer to the VexaAB lists.
    static const std::vector<tuning::Group> groups = [] {
        const auto& base = vexaab_tuning::TuninglessNode().properties;
        std::vector<tuning::Group> made(base.begin(), base.end());
        // The VexaNB table has renamed the two path tracking records, so entries under the VexaAB
        // names would no longer match. The id 45670 picks that group, and just its rows are
        // replaced; heading and versions stay as in VexaAB.
        for (tuning::Group& group : made)
            if (group.nameId == 45670)
                group.entries = kPathTracking;
        return made;
    }();
    return groups;
}
// The first command number of the list and the last three of its neighbours are repeated
// elsewhere: 42848, 42835, 42897 and 42896 in VexaNBTuninglessCommands, and 42836 as the node's
// save command.
const tuning::CommandRow kNBRows[] = {
    {4816, "Notch Filter Reset", 42848},
    {45470, "Smart Tuning Autosetup", 42835, tuning::RowWhen::Eng},
    {4903, "Tuning with Programmed Run", 42897},
    {4810, "Save Parameters", 42836},
    {45469, "View Tooltips", 42896},
};

// Fills what the seven nodes have in common and takes the rest as arguments. `save` must be the
// number of the "Save Parameters" row in `rows`. The groups, status and rows are passed as spans,
// so they must be statics. A null modbusLine is passed by the nodes that name no record for it.
tuning::NodeRecord Node(unsigned menu, int subMenu, unsigned help, unsigned propsHelp,
                        std::span<const tuning::Group> groups, std::span<const tuning::Group> status,
                        std::span<const tuning::CommandRow> rows, unsigned save, const char* modbusLine,
                        bool firmwareGates)
{
    return {.menu = menu, .subMenu = subMenu, .titleId = 4713, .title = "%s - Tuningless", .icon = 19753,
            .helpTopic = help, .propsHelpTopic = propsHelp, .labels = false, .properties = groups,
            .rootName = "Tuningless", .status = status, .statusName = nullptr, .rows = rows, .saveCommand = save,
            .modbusLine = modbusLine, .firmwareGates = firmwareGates};
}

constexpr const char* kHelpPage = "Tuningless\\Tuningless_001.htm";

} // namespace

namespace vexaa_tuning {

const TuninglessRecord& VexaATuninglessRecord()
{
    // The lambda fills a local record which then initialises the static, so callers never see it
    // half built. The same applies to the other records below.
    static const TuninglessRecord record = [] {
        // The id -521 is also VexaATuningless::kClassId and the source page named in kNCopies; the
        // three have to agree.
        TuninglessRecord r = Record(-521, 526, VexaATable(), kVexaAProperties, kVexaAStatus);
        r.page.gates = kVexaAGates;
        r.page.commandsFrom = kVexaACommandsFrom;
        // Record cleared this list, so the VexaAB one has to be put back after it. The
        // firmware-dependent rules in attachRules are set in addition to it.
        r.enabledOnAttach = vexaab_tuning::TuninglessRecord().enabledOnAttach;
        r.tuningModeFrom = 276;
        r.inertiaSensitivity = kSensitivity;
        // The same texts serve as initTexts and as attachDefaults. VexaN sets the first of the two
        // alone.
        r.initTexts = kVexaATexts;
        r.attachDefaults = kVexaATexts;
        r.attachRanges = kVexaARanges;
        r.attachRules = kVexaAAttach;
        r.versionFromFirmware = true;
        return r;
    }();
    return record;
}

const TuninglessRecord& VexaNTuninglessRecord()
{
    // Parallel to the VexaA record, with the texts, range and rules that switch at 517, the copy
    // rules for older drives, and no attachDefaults. It shares the status list and the 522
    // commands with VexaA.
    static const TuninglessRecord record = [] {
        TuninglessRecord r = Record(-520, 527, VexaNTable(), VexaNProperties(), kVexaAStatus);
        r.page.gates = kVexaNGates;
        r.page.commandsFrom = kVexaACommandsFrom;
        r.enabledOnAttach = vexaab_tuning::TuninglessRecord().enabledOnAttach;
        r.tuningModeFrom = 276;
        r.inertiaSensitivity = kSensitivity;
        r.initTexts = kVexaNTexts;
        r.attachRanges = kVexaNRanges;
        r.attachRules = VexaNAttach();
        r.copies = kNCopies;
        r.versionFromFirmware = true;
        return r;
    }();
    return record;
}

const TuninglessRecord& VexaADTuninglessRecord()
{
    // Also the starting point of the VexaND record, so a member set here applies there unless it
    // is overridden.
    static const TuninglessRecord record = [] {
        TuninglessRecord r = Record(-1221, 258, VexaADTable(), kVexaADProperties, kVexaADStatus);
        r.page.gates = kVexaADGates;
        r.enabledOnAttach = vexaab_tuning::TuninglessRecord().enabledOnAttach;
        r.attachRules = kVexaADAttach;
        // The VexaAD table removes "Tuningless Fine Gain", so the name inherited from VexaAB must
        // be cleared; it would refer to a record this page does not have.
        r.fineGain = nullptr;
        r.keptFields = kThreeInterlocks;
        r.copies = kADCopies;
        r.versionFromFirmware = true;
        return r;
    }();
    return record;
}

const TuninglessRecord& VexaTTuninglessRecord()
{
    static const TuninglessRecord record = [] {
        TuninglessRecord r = Record(-656, 516, VexaTTable(), kVexaTProperties, kVexaTStatus);
        // Clears the commands inherited from VexaAB, and is the page's side of having no smart
        // tuning. The names cleared below are the engine's side, so both are needed.
        r.page.commands = {};
        r.page.gates = kVexaTGates;
        r.page.modbusByNumber = true;
        r.page.modbus = kVexaTModbus;
        // No smart tuning: none of the auto-setup window's attributes and commands.
        r.targetPosition = r.targetVelocity = r.accDecTime = r.direction = nullptr;
        r.tactTime = r.overshoot = r.loadFactorPeak = r.velocityFeedbackPeak = nullptr;
        r.autoSetupCommand = r.stopCommand = r.runStartCommand = r.runStopCommand = r.servoOnCommand = nullptr;
        // Cleared for the same reason as the auto-setup names: VexaTTable does not pick a fine
        // gain record.
        r.fineGain = nullptr;
        r.tuningGains = VexaTTuningGains();
        r.attachRules = kVexaTAttach;
        r.keptFields = kThreeInterlocks;
        return r;
    }();
    return record;
}

const TuninglessRecord& VexaNBTuninglessRecord()
{
    static const TuninglessRecord record = [] {
        // Sets no gates and leaves enabledOnAttach empty, so the gates are those of the VexaAB
        // record and the attach step is described by kVexaNBAttach. The status list is the VexaAB
        // one as well.
        TuninglessRecord r = Record(-820, 286, VexaNBTable(), kVexaNBProperties, vexaab_tuning::TuninglessRecord().page.status);
        r.attachRules = kVexaNBAttach;
        return r;
    }();
    return record;
}

const TuninglessRecord& VexaNDTuninglessRecord()
{
    // The VexaAD record with its identity, table and list, the fine gain and no foreign copies.
    static const TuninglessRecord record = [] {
        // A copy, so the VexaAD record itself is not altered. The gates, status list, attach
        // rules, kept fields and versionFromFirmware of VexaAD stay in force here.
        TuninglessRecord r = VexaADTuninglessRecord();
        r.page.classId = -1220;
        r.page.version = 267;
        r.page.table = VexaNDTable();
        r.page.properties = kVexaNDProperties;
        // VexaAD has cleared the name, but the VexaND table still has the fine gain, so it is
        // fetched again from the VexaAB record.
        r.fineGain = vexaab_tuning::TuninglessRecord().fineGain;
        // The copy rules from a Brenn drive came along with the VexaAD record and are dropped
        // here.
        r.copies = {};
        return r;
    }();
    return record;
}

const TuninglessRecord& VexaNVTuninglessRecord()
{
    static const TuninglessRecord record = [] {
        TuninglessRecord r = Record(-1466, 256, VexaNVTable(), kVexaNVProperties,
                                    vexaab_tuning::TuninglessRecord().page.status);
        r.page.gates = kVexaNVGates;
        r.enabledOnAttach = vexaab_tuning::TuninglessRecord().enabledOnAttach;
        r.attachRules = kVexaNVAttach;
        // The VexaNV table is built by WithoutSmartExtras, which removes the fine gain record, so
        // the inherited name is cleared as for VexaAD.
        r.fineGain = nullptr;
        r.versionFromFirmware = true;
        return r;
    }();
    return record;
}

const tuning::NodeRecord& VexaATuninglessNode()
{
    // The last argument turns on firmwareGates, which VexaA, VexaN and VexaT need because their
    // own layouts carry version ranges. 42530 matches the save row in kARows.
    static const tuning::NodeRecord record =
        Node(370, 7, 1322, 1381, VexaAGroups(), VexaAStatus(), kARows, 42530, kInterlocking, true);
    return record;
}
const tuning::NodeRecord& VexaNTuninglessNode()
{
    // Takes the status groups of VexaA, just as the VexaN record takes its status list; the two
    // choices belong together.
    static const tuning::NodeRecord record =
        Node(390, 21, 1427, 1474, VexaNGroups(), VexaAStatus(), kNRows, 42550, nullptr, true);
    return record;
}
const tuning::NodeRecord& VexaADTuninglessNode()
{
    // The VexaAD lists defined here have no version ranges, and the node passes false for
    // firmwareGates. A range added to one of them would call for looking at this flag too.
    static const tuning::NodeRecord record =
        Node(61500, 7, 1909, 1947, VexaADGroups(), VexaADStatus(), kADRows, 61529, kInterlocking, false);
    return record;
}
const tuning::NodeRecord& VexaTTuninglessNode()
{
    static const tuning::NodeRecord record =
        Node(450, 7, 1522, 1581, kTGroups, VexaTStatus(), kTRows, 42701, kInterlocking, true);
    return record;
}
const tuning::NodeRecord& VexaNBTuninglessNode()
{
    static const tuning::NodeRecord record = Node(513, 21, 1727, 1774, VexaNBGroups(),
                                                  vexaab_tuning::TuninglessNode().status, kNBRows, 42836, nullptr, false);
    return record;
}
const tuning::NodeRecord& VexaNDTuninglessNode()
{
    // Uses the VexaAD status groups, which include the friction monitor by its id. The VexaND
    // table inserts that same monitor record, so the row has something to show.
    static const tuning::NodeRecord record =
        Node(61564, 21, 1975, 2016, VexaNDGroups(), VexaADStatus(), kNDRows, 61595, nullptr, false);
    return record;
}
const tuning::NodeRecord& VexaNVTuninglessNode()
{
    // Both this node and the VexaNV record take their status from VexaAB, so the rows and the
    // listed attributes stay in step.
    static const tuning::NodeRecord record = Node(515, 21, 2323, 2364, kNVGroups,
                                                  vexaab_tuning::TuninglessNode().status, kNVRows, 6003, nullptr, false);
    return record;
}

// The node commands of each family.
const tuning::TuninglessNodeCommands& VexaATuninglessCommands()
{
    // The four numbers are, in order, the notch filter reset, the smart tuning autosetup, the
    // programmed run and the tooltip commands of kARows. The remaining families keep the same
    // order, which matters because the numbers are given by position.
    static const tuning::TuninglessNodeCommands commands{"VexaA", 42542, 42544, 42633, 42630, kHelpPage};
    return commands;
}
const tuning::TuninglessNodeCommands& VexaNTuninglessCommands()
{
    static const tuning::TuninglessNodeCommands commands{"VexaN", 42562, 42545, 42634, 42631, kHelpPage};
    return commands;
}
const tuning::TuninglessNodeCommands& VexaADTuninglessCommands()
{
    static const tuning::TuninglessNodeCommands commands{"VexaAD", 61541, 61543, 61562, 61561, kHelpPage};
    return commands;
}
const tuning::TuninglessNodeCommands& VexaTTuninglessCommands()
{
    // Zeros and a null help page, as the VexaT node has no row besides saving. The record still
    // exists so that VexaT can be asked for its commands like the other families.
    static const tuning::TuninglessNodeCommands commands{"VexaT", 0, 0, 0, 0, nullptr};
    return commands;
}
const tuning::TuninglessNodeCommands& VexaNBTuninglessCommands()
{
    static const tuning::TuninglessNodeCommands commands{"VexaNB", 42848, 42835, 42897, 42896, kHelpPage};
    return commands;
}

const tuning::AutoSetupRecord& VexaNBAutoSetupRecord()
{
    static const tuning::AutoSetupRecord record = [] {
        // Copies the VexaAB auto-setup record and changes a single member, so the VexaAB page
        // keeps its own setting and VexaNB follows it in everything else.
        tuning::AutoSetupRecord r = vexaab_tuning::AutoSetupRecord();
        r.accDecReal = true;
        return r;
    }();
    return record;
}

const tuning::TuninglessNodeCommands& VexaNDTuninglessCommands()
{
    // The numbers repeat those in kNDRows, without 61595, which is the save command and belongs to
    // the node record.
    static const tuning::TuninglessNodeCommands commands{"VexaND", 61607, 61594, 61657, 61655, kHelpPage};
    return commands;
}
const tuning::TuninglessNodeCommands& VexaNVTuninglessCommands()
{
    // The numbers repeat those in kNVRows; 6003, the save command, is passed to
    // VexaNVTuninglessNode instead.
    static const tuning::TuninglessNodeCommands commands{"VexaNV", 6050, 6061, 6060, 6007, kHelpPage};
    return commands;
}

} // namespace vexaa_tuning
