/*
 * Builds the gain tuning data of seven drive families by editing the VexaAB tables rather than
 * spelling out each family. Parameter tables, property lists and copy rows are derived by
 * name-based edits, often from another family's result, and Record() joins them into a page
 * record. A second half describes the tree nodes: groups of entries limited by firmware and
 * edition, command ids and context rows, joined by MakeGainNode(). Everything derived lives in
 * function-local statics, so it is built on first use, in dependency order, and the references
 * handed out stay valid. A name changed in one table must be followed in every list, edit and
 * entry that uses it.
 */
#include "drives/tuning/VexaATuningTables.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"
#include "drives/tuning/VexaABTuningTables.h"

#include <array>
#include <vector>

namespace {

using namespace drive_param;
using tuning::CopyRow;
using tuning::CopySource;
using tuning::GainTuningRecord;
using tuning::Ref;

// These texts are lookup keys as well as labels: edits, the composite link of a field and the
// record's mask target use them, so they must equal the table's names character for character.
constexpr const char* kOnlineTuning = "Online Tuning (Ft-0.03)";
constexpr const char* kMask = "Online Tuning (Ft-0.03) Masking with 0xF0F0";

// The class ids that the VexaNB, VexaN and VexaND copy sources use for a VexaA drive and its
// tuning page. The second must equal the class id given to Record() in VexaAGainRecord().
constexpr int kVexaADrive = -600;
constexpr int kVexaATuning = -588;

// The position decides the parameter id in VexaNDTable(), which adds the index to 209, so
// reordering the names would attach them to other parameters.
constexpr const char* kPresetVelocities[] = {"Preset Velocity 1", "Preset Velocity 2", "Preset Velocity 3",
                                             "Preset Velocity 4", "Preset Velocity 5", "Preset Velocity 6",
                                             "Preset Velocity 7"};

// Key functions for EditedBy(). A copy row is known by its target name, so an edit of a row names
// the parameter written, not the one read.
const char* RefName(const Ref& ref) { return ref.name; }
const char* CopyName(const CopyRow& row) { return row.target.name; }

// A record of the VexaAB table, found by name, with its changes applied.
template <class Change>
Def Changed(const char* name, Change change)
{
    // The search covers the VexaAB table only; a record that exists just in a family's own table
    // cannot be found here.
    for (const Def& def : vexaab_tuning::GainTable())
        if (std::string_view(def.name) == name) {
            // The change works on a copy, so the shared VexaAB table keeps its values for the
            // other families. The name has already been matched, so a change may also rename the
            // record.
            Def changed = def;
            change(changed);
            return changed;
        }
    // A name that no longer matches stops the build of the table instead of dropping the change
    // unnoticed. The exception leaves the caller's static uninitialised, so the next call tries
    // again and throws again.
    throw std::logic_error(std::string("no VexaAB tuning record named ") + name);
}

// The name is the record to look for and may differ from the name inside def: replacing "Main
// Velocity Regulator Gain" with a record called "System Gain" is also how a rename is done.
Edit<Def> Replace(const char* name, const Def& def) { return {EditOp::Replace, name, def}; }

// The option's number is the hundreds of its text: 2 stands for "200" and 9 for "900". There is no
// entry for 0 or 1, so the number is not a position in the list.
constexpr std::array<Option, 8> kAutoTuningVelocities{
    {{2, "200"}, {3, "300"}, {4, "400"}, {5, "500"}, {6, "600"}, {7, "700"}, {8, "800"}, {9, "900"}}};
// Records keep the address of these lists, so they must stay at namespace scope and not move into
// the functions that build the tables.
constexpr OptionList kAutoTuningVelocityList = List(Options::Long, 2, kAutoTuningVelocities);
constexpr OptionList kDisableEnable = List(Options::Long, 2, drive_lists::kDisableEnable);
constexpr std::array<Option, 2> kRegulatorConfigurations{{{0, "PI Regulator"}, {1, "IP Regulator"}}};
constexpr OptionList kRegulatorConfigurationList = List(Options::Long, 2, kRegulatorConfigurations);

// Inserted after the composite in the VexaA and VexaNB tables; VexaAD, VexaT, VexaNV and VexaND
// inherit it through the table they start from.
const Def kMaskDef{.id = -1, .name = kMask, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"};
const Def kInPositionHoldTime{.id = 336, .name = "In Position Hold Time", .kind = Kind::Long, .units = "ms",
                              .range = Range::Shown, .max = 10000, .valueKind = Value::Shown, .value = "0"};

// The auto-tuning mode's default goes into character 3 of the composite after its text.
Def ModeDefault()
{
    // Changes the default only; id, composite, position and options stay as the VexaAB record has
    // them.
    return Changed("Off-Line Auto Tuning Mode", [](Def& d) {
        d.valueKind = Value::Index;
        d.value = "1";
    });
}
Def VisibleOnlineTuning()
{
    // Clears the one bit and keeps the other flags. Hidden is converted to unsigned first, so the
    // complement is taken on an unsigned value.
    return Changed(kOnlineTuning, [](Def& d) { d.flags &= ~unsigned{Hidden}; });
}
Def DampingFrequency(const char* name, double max)
{
    // Only the upper limit moves; the lower limit, units and default remain those of the VexaAB
    // record.
    return Changed(name, [max](Def& d) { d.max = max; });
}

// ---- VexaA: the VexaAB table with its own system gain, ranges and first versions ----

const std::vector<Def>& VexaATable()
{
    // The lambda runs once, on the first call, and later calls return the same vector. Records
    // hold spans over it, so it must neither be rebuilt nor be a temporary.
    static const std::vector<Def> table = [] {
        // The three velocity monitors take their scale from the "VelocityScale" object; only the
        // feedback also gets a precision of its own.
        const Def velocityMonitor[] = {
            Changed("Velocity Command", [](Def& d) { d.scaleObject = "VelocityScale"; }),
            Changed("Velocity Feedback", [](Def& d) { d.scaleObject = "VelocityScale"; d.precision = 1; }),
            Changed("Velocity Error", [](Def& d) { d.scaleObject = "VelocityScale"; }),
        };
        // The names on the left are those of the VexaAB table. Two records leave under a new name,
        // "System Gain" and "Current Commnad(D-Axis)", and tables derived from this one must use
        // the new names to find them.
        const Edit<Def> edits[] = {
            Replace("Main Velocity Regulator Gain",
                    {.id = 101, .name = "System Gain", .kind = Kind::Ulong, .units = "Hz", .range = Range::Drive,
                     .min = 10, .max = 500, .valueKind = Value::Shown, .value = "50"}),
            {EditOp::InsertAfter, kOnlineTuning, kMaskDef},
            Replace("Off-Line Auto Tuning Mode", ModeDefault()),
            Replace("1st Velocity Regulator P Gain", Changed("1st Velocity Regulator P Gain", [](Def& d) { d.max = 10000; })),
            Replace("1st Velocity Regulator I Gain", Changed("1st Velocity Regulator I Gain", [](Def& d) { d.max = 60000; })),
            Replace("Velocity Command LPF Bandwidth",
                    Changed("Velocity Command LPF Bandwidth", [](Def& d) { d.firstVersion = 512; })),
            Replace("Off-Line Auto Tuning Velocity",
                    Changed("Off-Line Auto Tuning Velocity", [](Def& d) { d.options = &kAutoTuningVelocityList; })),
            Replace("Velocity Command", velocityMonitor[0]),
            Replace("Velocity Feedback", velocityMonitor[1]),
            Replace("Velocity Error", velocityMonitor[2]),
            Replace("Moving Average Filter", Changed("Moving Average Filter", [](Def& d) { d.max = 1000; })),
            Replace("Angle Search Current Command(Hall Sensorless)",
                    Changed("Angle Search Current Command(Hall Sensorless)",
                            [](Def& d) { d.name = "Current Commnad(D-Axis)"; })),
            Replace("Main Current Regulator Max Bandwidth",
                    Changed("Main Current Regulator Max Bandwidth", [](Def& d) { d.firstVersion = 515; })),
            {EditOp::InsertAfter, nullptr, kInPositionHoldTime},
        };
        // The edits give a new vector and leave the VexaAB table as it was.
        return Edited(vexaab_tuning::GainTable(), edits);
    }();
    return table;
}

// VexaAD: no first versions, the wider moving average filter, the narrower damping
// frequencies, the angle search current and no hold time.
const std::vector<Def>& VexaADTable()
{
    // Starts from the VexaA table, so what is not edited here, such as the mask, the system gain
    // of 10 to 500 and the velocity scales, carries over.
    static const std::vector<Def> table = [] {
        // Changed() with an empty change yields the plain VexaAB record, so these replacements
        // undo a VexaA edit: the first versions 512 and 515 and the filter limit of 1000
        // disappear. The angle search current is looked up by its VexaA name and gets its VexaAB
        // name back.
        const Edit<Def> edits[] = {
            Replace("Velocity Command LPF Bandwidth", Changed("Velocity Command LPF Bandwidth", [](Def&) {})),
            Replace("Main Current Regulator Max Bandwidth", Changed("Main Current Regulator Max Bandwidth", [](Def&) {})),
            Replace("Moving Average Filter", Changed("Moving Average Filter", [](Def&) {})),
            Replace("1st Damping Frequency", DampingFrequency("1st Damping Frequency", 10000)),
            Replace("2nd Damping Frequency", DampingFrequency("2nd Damping Frequency", 10000)),
            Replace("Current Commnad(D-Axis)", Changed("Angle Search Current Command(Hall Sensorless)", [](Def&) {})),
            {EditOp::Remove, "In Position Hold Time"},
        };
        return Edited(VexaATable(), edits);
    }();
    return table;
}

// VexaT: the VexaAD table with a lower system gain, the narrow moving average filter,
// the real-time inertia field and the regulator configuration.
const std::vector<Def>& VexaTTable()
{
    // Two tables are read here: the system gain comes from VexaATable(), while the edits are
    // applied to VexaADTable().
    static const std::vector<Def> table = [] {
        // Changed() cannot supply this record, because the name "System Gain" is introduced by
        // VexaATable(). The text must stay in step with that table: a search without a match
        // leaves the record at its defaults and does not throw.
        Def systemGain{};
        for (const Def& def : VexaATable())
            if (std::string_view(def.name) == "System Gain")
                systemGain = def;
        // The range becomes 4 to 500 instead of 10 to 500; the default of 50 is kept.
        systemGain.min = 4;
        // VexaAD went back to the VexaAB moving average filter, so the limit of 1000 has to be set
        // again. The inertia choice has id -1 and lives in character 0 of the online tuning
        // composite, one character long, whereas the regulator configuration is a parameter of its
        // own with id 109.
        const Edit<Def> edits[] = {
            Replace("System Gain", systemGain),
            Replace("Moving Average Filter", Changed("Moving Average Filter", [](Def& d) { d.max = 1000; })),
            {EditOp::InsertAfter, "Off-Line Auto Tuning Velocity",
             {.id = -1, .name = "Real Time Inertia(Mass) Estimation", .kind = Kind::Choice, .valueKind = Value::Index,
              .value = "0", .composite = kOnlineTuning, .start = 0, .length = 1, .options = &kDisableEnable}},
            {EditOp::InsertAfter, "4th Current Command LPF Bandwidth",
             {.id = 109, .name = "Velocity Regulator Configuration", .kind = Kind::Choice, .valueKind = Value::Index,
              .value = "0", .options = &kRegulatorConfigurationList}},
        };
        return Edited(VexaADTable(), edits);
    }();
    return table;
}

// VexaNB: the VexaAB table with the composite shown, the mask, the auto-tuning mode's
// default and the hold time.
const std::vector<Def>& VexaNBTable()
{
    // This table starts from VexaAB and not from VexaA, so the gain keeps the name "Main Velocity
    // Regulator Gain". The property list, the copies and the system gain name of VexaNB all rely
    // on that.
    static const std::vector<Def> table = [] {
        // The replaced composite keeps its name, so the mask can still be placed after it by that
        // name.
        const Edit<Def> edits[] = {
            Replace(kOnlineTuning, VisibleOnlineTuning()),
            {EditOp::InsertAfter, kOnlineTuning, kMaskDef},
            Replace("Off-Line Auto Tuning Mode", ModeDefault()),
            {EditOp::InsertAfter, nullptr, kInPositionHoldTime},
        };
        return Edited(vexaab_tuning::GainTable(), edits);
    }();
    return table;
}

// VexaNV: the VexaAD table with the composite shown.
const std::vector<Def>& VexaNVTable()
{
    static const std::vector<Def> table = [] {
        // The replacement is made from the VexaAB record. Neither the VexaA nor the VexaAD edits
        // alter the composite itself, so no change of theirs is lost.
        const Edit<Def> edits[] = {Replace(kOnlineTuning, VisibleOnlineTuning())};
        return Edited(VexaADTable(), edits);
    }();
    return table;
}

// VexaND: the VexaA table without first versions, with the seven preset velocities
// first, the I gain mode and the current regulator gain held in character 3 of a
// composite each, the wider moving average filter and the angle search current.
const std::vector<Def>& VexaNDTable()
{
    static const std::vector<Def> table = [] {
        // A four-character text parameter that takes over the id of the plain parameter, 104 or
        // 406.
        const auto composite = [](int id, const char* name) {
            return Def{.id = id, .name = name, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"};
        };
        // The field keeps the options and other settings of the VexaAB record but gives up its id,
        // since the composite now has it. Both records then share one name in the table, and the
        // id tells them apart: 104 or 406 is the composite and -1 the field.
        const auto field = [](const char* name, const char* value) {
            // The two pointers are captured by value; they point to string literals, so the texts
            // outlast the lambda.
            return Changed(name, [name, value](Def& d) {
                d.id = -1;
                d.value = value;
                d.composite = name;
                // Counting from 0, this is the last character of the composite's "0000".
                d.start = 3;
                d.length = 1;
            });
        };
        // The first four edits undo VexaA changes as in VexaADTable(). The hold time and the VexaA
        // damping frequencies are left in place, because this table starts from VexaA and not from
        // VexaAD.
        const Edit<Def> edits[] = {
            Replace("Velocity Command LPF Bandwidth", Changed("Velocity Command LPF Bandwidth", [](Def&) {})),
            Replace("Main Current Regulator Max Bandwidth", Changed("Main Current Regulator Max Bandwidth", [](Def&) {})),
            Replace("Moving Average Filter", Changed("Moving Average Filter", [](Def&) {})),
            Replace("Current Commnad(D-Axis)", Changed("Angle Search Current Command(Hall Sensorless)", [](Def&) {})),
            Replace("Velocity Regulator I Gain Mode", composite(104, "Velocity Regulator I Gain Mode")),
            {EditOp::InsertAfter, "Velocity Regulator I Gain Mode", field("Velocity Regulator I Gain Mode", "0")},
            Replace("Main Current Regulator Gain", composite(406, "Main Current Regulator Gain")),
            {EditOp::InsertAfter, "Main Current Regulator Gain", field("Main Current Regulator Gain", "1")},
        };
        // The presets go in before the edited records, so the order of this vector is the order of
        // the table.
        std::vector<Def> made;
        // Ids run from 209 for "Preset Velocity 1" to 215 for "Preset Velocity 7". The bound must
        // match the number of names in kPresetVelocities.
        for (int i = 0; i < 7; ++i)
            made.push_back({.id = 209 + i, .name = kPresetVelocities[i], .kind = Kind::Long,
                            .unitsObject = "VelocityUnits", .scaleObject = "VelocityScale", .range = Range::Drive,
                            .min = -6000, .max = 6000, .valueKind = Value::Shown, .value = "0", .rotary = "0",
                            .linear = "0.000"});
        // The edited vector is a temporary that the loop keeps alive until it ends; its records
        // are copied into the result.
        for (const Def& def : Edited(VexaATable(), edits))
            made.push_back(def);
        return made;
    }();
    return table;
}

// ---- lists --------------------------------------------------------------------------

std::vector<Ref> EditedRefs(std::span<const Ref> base, std::initializer_list<Edit<Ref>> edits)
{
    // The span covers the caller's braced list, which lives only until the call is over. The
    // result is a vector of its own, so nothing refers to that list afterwards.
    return EditedBy<Ref>(base, std::span<const Edit<Ref>>(edits.begin(), edits.size()), RefName);
}

// The starting point of the property lists, so a property added to the VexaAB page also reaches
// the families here.
std::span<const Ref> BaseProperties() { return vexaab_tuning::GainRecord().page.properties; }

const std::vector<Ref>& VexaAProperties()
{
    // Follows VexaATable(): the gain under its new name, and the hold time that the table adds.
    // VexaN uses this list too, together with the same table.
    static const std::vector<Ref> list = EditedRefs(
        BaseProperties(), {{EditOp::Replace, "Main Velocity Regulator Gain", {"System Gain"}},
                           {EditOp::InsertAfter, nullptr, {"In Position Hold Time"}}});
    return list;
}
const std::vector<Ref>& VexaADProperties()
{
    // No hold time here, because VexaADTable() removes that record. VexaNV shares the list, as its
    // table has the same names.
    static const std::vector<Ref> list =
        EditedRefs(BaseProperties(), {{EditOp::Replace, "Main Velocity Regulator Gain", {"System Gain"}}});
    return list;
}
const std::vector<Ref>& VexaTProperties()
{
    // Names the record with id 109 that VexaTTable() adds. The real-time inertia field is not put
    // in this list; it is shown through the node's autotuning group.
    static const std::vector<Ref> list = EditedRefs(
        VexaADProperties(), {{EditOp::InsertAfter, nullptr, {"Velocity Regulator Configuration"}}});
    return list;
}
const std::vector<Ref>& VexaNBProperties()
{
    // The gain is not renamed, because VexaNBTable() keeps the VexaAB name.
    static const std::vector<Ref> list =
        EditedRefs(BaseProperties(), {{EditOp::InsertAfter, nullptr, {"In Position Hold Time"}}});
    return list;
}
const std::vector<Ref>& VexaNDProperties()
{
    static const std::vector<Ref> list = [] {
        // Presets first, as in VexaNDTable().
        std::vector<Ref> made;
        for (const char* name : kPresetVelocities)
            made.push_back({name});
        // Both calls return the same static vector, so the two iterators belong together.
        made.insert(made.end(), VexaAProperties().begin(), VexaAProperties().end());
        return made;
    }();
    return list;
}
const std::vector<Ref>& VexaACurrentMonitors()
{
    // Meant for tables that carry the renamed record, which are those of VexaA and VexaN. The
    // other families have the VexaAB name in their tables and keep the VexaAB monitors that
    // Record() copies.
    static const std::vector<Ref> list =
        EditedRefs(vexaab_tuning::GainRecord().currentMonitors,
                   {{EditOp::Replace, "Angle Search Current Command(Hall Sensorless)", {"Current Commnad(D-Axis)"}}});
    return list;
}

// ---- copies -------------------------------------------------------------------------

// The rows with the system gain read through the source page's own attribute.
std::vector<CopyRow> EditedRows(std::span<const CopyRow> base, std::initializer_list<Edit<CopyRow>> edits)
{
    // Rows are found by their target name, and the result is a new vector, so the shared VexaAB
    // rows stay unchanged.
    return EditedBy<CopyRow>(base, std::span<const Edit<CopyRow>>(edits.begin(), edits.size()), CopyName);
}

// Sets neither a source id nor a source name; the flag alone says where the value comes from. This
// suits sources whose gain has another name than the target.
constexpr CopyRow SystemGainFrom(const char* target) { return {.target = {target}, .systemGain = true}; }

// VexaA and VexaAD: from a Brenn drive into "System Gain", from a VexaN drive likewise.
const std::vector<CopySource>& AnalogCopies()
{
    // The VexaAB row writes to "Main Velocity Regulator Gain", a name the VexaA and VexaAD tables
    // lack, so the row is replaced by one that reads id 101 and writes "System Gain".
    static const std::vector<CopyRow> brenn = EditedRows(
        vexaab_tuning::GainFromBrenn(),
        {{EditOp::Replace, "Main Velocity Regulator Gain",
          {.target = {"System Gain"}, .sourceId = 101}}});
    // Only the gain's row differs from what VexaAB copies from a VexaN drive.
    static const std::vector<CopyRow> vexan = EditedRows(
        vexaab_tuning::GainFromVexaN(),
        {{EditOp::Replace, "Main Velocity Regulator Gain", SystemGainFrom("System Gain")}});
    // Each source pairs a drive class and its tuning page class with the rows to copy. The row
    // lists are statics defined first, because the sources are built from them.
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, brenn},
        {vexaab_tuning::kVexaNDrive, vexaab_tuning::kVexaNTuning, vexan},
    };
    return sources;
}

// VexaNB: from a Brenn drive as VexaAB does, from a VexaA drive every gain, 202 included.
const std::vector<CopySource>& VexaNBCopies()
{
    // The rows for a VexaN source serve as the base for a VexaA source, with three edits. The gain
    // is written under its VexaAB name. The low-pass bandwidth row is removed and put in again
    // after the threshold with just a source name, so nothing else from the old row remains.
    static const std::vector<CopyRow> vexaa = EditedRows(
        vexaab_tuning::GainFromVexaN(),
        {{EditOp::Replace, "Main Velocity Regulator Gain", SystemGainFrom("Main Velocity Regulator Gain")},
         {EditOp::Remove, "Velocity Command LPF Bandwidth"},
         {EditOp::InsertAfter, "Velocity Regulator I Gain Disable Threshold",
          {.target = {"Velocity Command LPF Bandwidth"}, .sourceName = "Velocity Command LPF Bandwidth"}}});
    // The Brenn rows are used unedited, since VexaNB has the same target names as VexaAB.
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, vexaab_tuning::GainFromBrenn()},
        {kVexaADrive, kVexaATuning, vexaa},
    };
    return sources;
}

// VexaN: from a VexaA drive every gain, 202 included, from a Brenn drive its gains as
// they are; VexaND leaves out the I gain mode and the current regulator gain, which it
// holds in composites.
std::vector<CopyRow> NetworkFromVexaA()
{
    // Differs from the VexaNB rows in one point: the gain goes to "System Gain", the name in the
    // VexaN and VexaND tables. It returns a fresh vector, so VexaND can drop rows without touching
    // those of VexaN.
    return EditedRows(
        vexaab_tuning::GainFromVexaN(),
        {{EditOp::Replace, "Main Velocity Regulator Gain", SystemGainFrom("System Gain")},
         {EditOp::Remove, "Velocity Command LPF Bandwidth"},
         {EditOp::InsertAfter, "Velocity Regulator I Gain Disable Threshold",
          {.target = {"Velocity Command LPF Bandwidth"}, .sourceName = "Velocity Command LPF Bandwidth"}}});
}
std::vector<CopyRow> NetworkFromBrenn()
{
    return EditedRows(vexaab_tuning::GainFromBrenn(),
                      {{EditOp::Replace, "Main Velocity Regulator Gain", {.target = {"System Gain"}, .sourceId = 101}},
                       {EditOp::Replace, "1st Velocity Regulator I Gain",
                        {.target = {"1st Velocity Regulator I Gain"}, .sourceId = 103}},
                       {EditOp::Replace, "Velocity Regulator D Gain",
                        {.target = {"Velocity Regulator D Gain"}, .sourceId = 104}}});
}
std::vector<CopyRow> WithoutComposites(std::vector<CopyRow> rows)
{
    // In the VexaND table these two names belong to both a composite and its field, so a row with
    // only a target name would not say which is meant.
    return EditedRows(rows, {{EditOp::Remove, "Velocity Regulator I Gain Mode"},
                             {EditOp::Remove, "Main Current Regulator Gain"}});
}
const std::vector<CopySource>& VexaNCopies()
{
    // The row lists are built once from the shared helpers; VexaND builds its own from the same
    // helpers.
    static const std::vector<CopyRow> vexaa = NetworkFromVexaA();
    static const std::vector<CopyRow> brenn = NetworkFromBrenn();
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, brenn},
        {kVexaADrive, kVexaATuning, vexaa},
    };
    return sources;
}
const std::vector<CopySource>& VexaNDCopies()
{
    // The same two sources as VexaN, with two rows fewer in each list.
    static const std::vector<CopyRow> vexaa = WithoutComposites(NetworkFromVexaA());
    static const std::vector<CopyRow> brenn = WithoutComposites(NetworkFromBrenn());
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, brenn},
        {kVexaADrive, kVexaATuning, vexaa},
    };
    return sources;
}

// 515 is also the firstVersion that VexaATable() gives this record and the version at which
// kAMainCurrent starts to show it. The three belong together.
const tuning::Gate kVexaAGates[] = {{{"Main Current Regulator Max Bandwidth"}, 515}};
// The closing 1000 equals the limit that VexaATable() gives the filter, so a change of one calls
// for a change of the other.
const tuning::VersionRange kVexaARanges[] = {{{"Moving Average Filter"}, 515, 0, 1600, 0, 1000}};
// The versions match the limits of the node rows: From(515) in kTMainCurrent and From(516) in
// kTAutotuning. Moving one without the other would separate what the page and the tree show.
const tuning::Gate kVexaTGates[] = {{{"Main Current Regulator Max Bandwidth"}, 515, true},
                                    {{"Real Time Inertia(Mass) Estimation"}, 516, true}};
// The pairs follow no single offset: 314 to 317 go with numbers 8 higher, but 3 goes with 4 and
// 435 with 437, so they are listed one by one.
const tuning::ModbusRegister kVexaTModbus[] = {{3, 4},     {435, 437}, {314, 322},
                                               {315, 323}, {316, 324}, {317, 325}};

// A family's record: the VexaAB one with that family's identity, tables and lists.
GainTuningRecord Record(int classId, std::uint32_t version, std::span<const Def> table,
                        std::span<const Ref> properties, const char* systemGain)
{
    // Starts from a full copy, so whatever is not assigned here or by the caller, such as gates,
    // ranges and current monitors, stays as in VexaAB. The table and properties are passed as
    // spans and must refer to storage that lasts, as the statics above do.
    GainTuningRecord record = vexaab_tuning::GainRecord();
    record.page.classId = classId;
    record.page.version = version;
    record.page.table = table;
    record.page.properties = properties;
    record.systemGain = systemGain;
    // Drops the VexaAB copy sources. Families that set none of their own, VexaT and VexaNV, are
    // left with an empty list.
    record.copies = {};
    // These names are the same for the families here, because each of their tables contains both
    // the composite and the mask.
    record.mask = kMask;
    record.maskTarget = kOnlineTuning;
    return record;
}


// ---- the gain tuning nodes ----------------------------------------------------------------

using tuning::Edition;
using tuning::Entry;
using tuning::Source;
using tuning::Versions;

// An entry read from the tuning page itself, whatever the record's id. Without a versions argument
// it has no firmware limit.
constexpr Entry Own(const char* name, Versions versions = {}) { return {Source::Own, name, tuning::kAnyId, Edition::All, versions}; }
// An entry taken from the resonance page; it can be limited to an edition but not to a firmware
// version.
constexpr Entry Filter(const char* name, Edition edition = Edition::All) { return {Source::Resonant, name, tuning::kAnyId, edition}; }
// The pair is a half-open range, first version included and second excluded, with 0 for no limit
// on that side. From(515) therefore covers 515 and up, Below(513) ends with 512, and {512, 513}
// means 512 alone.
constexpr Versions From(std::uint32_t version) { return {version, 0}; }
constexpr Versions Below(std::uint32_t version) { return {0, version}; }

// Expands to three entries: frequency, width and depth. The ordinal is joined to the text by
// literal concatenation, so it must be a string literal and not a variable.
#define TZ_FILTER_IN(ordinal, edition)                                                                         \
    Filter(ordinal " Resonant Frequency Suppression Filter", edition),                                         \
        Filter(ordinal " Resonant Frequency Suppression Filter Width", edition),                               \
        Filter(ordinal " Resonant Frequency Suppression Filter Depth", edition)
#define TZ_FILTER(ordinal) TZ_FILTER_IN(ordinal, Edition::All)

// VexaA: the firmware picks the root's rows, the main velocity layout (below 512, at 512,
// above), the current regulator's tuningless rows and the damping group.
const Entry kARoot[] = {{Source::Tuningless, "Tuning Mode", -1, Edition::All, From(276)},
                        {Source::Motor, "Inertia Ratio", tuning::kAnyId, Edition::All, From(259)},
                        Own("Velocity Regulator Response Level"), Own("System Gain")};
const Entry kAMainVelocity[] = {
    Own("1st Velocity Regulator P Gain"), Own("1st Velocity Regulator I Gain"), Own("Velocity Regulator I Gain Mode"),
    Own("Velocity Regulator I Gain Disable Threshold"), Own("Velocity Regulator D Gain", Below(513)),
    Own("Velocity Regulator Kff Gain"), Own("Velocity Command LPF Bandwidth", {512, 513}),
    Own("Velocity Error Filter Bandwidth", Below(513))};
// Below 512 the rows are the regulator gain, the first low-pass bandwidth and the filters. The
// interlocking row joins at 512, the feedforward and the maximum bandwidth at 515.
const Entry kAMainCurrent[] = {
    Own("Main Current Regulator Gain"),
    {Source::Tuningless, "Current Command Feedforward", tuning::kAnyId, Edition::All, From(515)},
    Own("Main Current Regulator Max Bandwidth", From(515)),
    {Source::Tuningless, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)", tuning::kAnyId, Edition::All,
     From(512)},
    Own("1st Current Command LPF Bandwidth"),
    // The 4th and 5th filters are the resonance page's properties in the WEXO edition only.
    TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd"), TZ_FILTER_IN("4th", Edition::Wexo),
    TZ_FILTER_IN("5th", Edition::Wexo)};
// Also used by VexaN, VexaND and VexaNV; VexaT has its own list because it adds a row.
const Entry kAAutotuning[] = {Own("Off-Line Auto Tuning Velocity"), Own("Off-Line Auto Tuning Mode")};
// Rows of the "Vibration Suppression" group, which VexaA and VexaN add for firmware below 276.
const Entry kDamping[] = {Own("1st Damping Frequency"), Own("1st Damping Ratio"), Own("2nd Damping Frequency"),
                          Own("2nd Damping Ratio")};

// A group of the VexaAB node, shared as it is (by its name's string id).
tuning::Group Shared(int nameId, Versions versions = {})
{
    // The loop variable is a copy, so setting the versions does not reach the VexaAB node.
    for (tuning::Group group : vexaab_tuning::GainNode().properties)
        if (group.nameId == nameId) {
            // Overwrites the limits the group had, also when the caller passes none; the default
            // means no limits.
            group.versions = versions;
            return group;
        }
    // An id missing from the VexaAB node stops the build of the groups, rather than leaving a gap
    // in the tree.
    throw std::logic_error("no VexaAB tuning group " + std::to_string(nameId));
}

// The groups of a family's node: its root, main velocity, current and autotuning groups
// between the VexaAB ones.
std::vector<tuning::Group> Groups(std::span<const Entry> root, const tuning::Group& mainVelocity,
                                  std::span<const Entry> current, std::span<const Entry> autotuning,
                                  Versions additional = {})
{
    // The order here is the order of the node's groups. The root entries form the first group,
    // with id 0 and no name. The additional versions apply to group 40589 alone, and
    // WithAllFilters() later finds the current group by its id 40599.
    return {{0, nullptr, false, root},
            mainVelocity,
            Shared(40589, additional),
            Shared(40593),
            {40599, "Main Current Regulator Gains", false, current},
            {40614, "Autotuning", false, autotuning},
            Shared(40617),
            Shared(40624),
            Shared(40629),
            Shared(40634)};
}

const std::vector<tuning::Group>& VexaAGroups()
{
    static const std::vector<tuning::Group> groups = [] {
        // Version 513 is one boundary kept in several places: here, in From(513) for group 40589
        // and in the limits of kAMainVelocity. The D gain and error filter rows leave the main
        // group at the version where group 40589 comes in.
        std::vector<tuning::Group> made =
            Groups(kARoot, {40583, "Main Velocity Regulator Gains", true, kAMainVelocity, {}, 513}, kAMainCurrent,
                   kAAutotuning, From(513));
        // Complements the root's "Tuning Mode" row, which starts at 276: firmware 275 has this
        // group without that row, and 276 has the row without this group.
        made.push_back({40717, "Vibration Suppression", true, kDamping, Below(276)});
        return made;
    }();
    return groups;
}

// VexaT: the VexaAD layout with its regulator configuration, three filters and the gated
// current and inertia rows.
const Entry kTRoot[] = {{Source::Tuningless, "Tuning Mode", -1}, {Source::Motor, "Inertia Ratio"},
                        Own("Velocity Regulator Response Level"), Own("System Gain")};
// No row here depends on the firmware. The last one shows the parameter with id 109 that only
// VexaTTable() adds.
const Entry kTMainVelocity[] = {Own("1st Velocity Regulator P Gain"), Own("1st Velocity Regulator I Gain"),
                                Own("Velocity Regulator I Gain Mode"), Own("Velocity Regulator I Gain Disable Threshold"),
                                Own("Velocity Regulator Kff Gain"), Own("Velocity Regulator Configuration")};
// Only the maximum bandwidth depends on the firmware; the other rows carry no version limit.
const Entry kTMainCurrent[] = {
    Own("Main Current Regulator Gain"),
    {Source::Tuningless, "Current Command Feedforward"},
    Own("Main Current Regulator Max Bandwidth", From(515)),
    {Source::Tuningless, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)"},
    Own("1st Current Command LPF Bandwidth"),
    TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd")};
// The inertia row names a field of the online tuning composite, added by VexaTTable().
const Entry kTAutotuning[] = {Own("Off-Line Auto Tuning Velocity"), Own("Off-Line Auto Tuning Mode"),
                              Own("Real Time Inertia(Mass) Estimation", From(516))};
const std::vector<tuning::Group>& VexaTGroups()
{
    // No versions are passed for group 40589, so it appears with every firmware.
    static const std::vector<tuning::Group> groups =
        Groups(kTRoot, {40583, "Main Velocity Regulator Gains", false, kTMainVelocity}, kTMainCurrent, kTAutotuning);
    return groups;
}

// Carries neither version nor edition limits, unlike kAMainCurrent, which it replaces for VexaAD.
const Entry kAllFiltersCurrent[] = {
    Own("Main Current Regulator Gain"),
    {Source::Tuningless, "Current Command Feedforward"},
    Own("Main Current Regulator Max Bandwidth"),
    {Source::Tuningless, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)"},
    Own("1st Current Command LPF Bandwidth"),
    TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd"), TZ_FILTER("4th"), TZ_FILTER("5th")};
// A family's groups with the current regulator group that shows every filter in every edition.
std::vector<tuning::Group> WithAllFilters(std::span<const tuning::Group> groups)
{
    // Works on a copy, so the groups of VexaA and VexaAB keep their own entries.
    std::vector<tuning::Group> made(groups.begin(), groups.end());
    // The loop goes by reference, so the assignment reaches the copy. Only the entries are
    // exchanged; the group's name, position and limits stay. A list without group 40599 comes back
    // as it was.
    for (tuning::Group& group : made)
        if (group.nameId == 40599)
            group.entries = kAllFiltersCurrent;
    return made;
}

// VexaAD: the VexaA layout of the newest firmware, every filter shown.
const std::vector<tuning::Group>& VexaADGroups()
{
    // The other groups keep the version limits written for VexaA; VexaADNode() switches the node's
    // firmware gates off.
    static const std::vector<tuning::Group> groups = WithAllFilters(VexaAGroups());
    return groups;
}

// VexaNB: the VexaAB groups, with every filter in every edition.
const std::vector<tuning::Group>& VexaNBGroups()
{
    // Takes the VexaAB groups directly and not through Groups(), so the root and main velocity
    // rows are those of VexaAB, with the gain under its old name.
    static const std::vector<tuning::Group> groups = WithAllFilters(vexaab_tuning::GainNode().properties);
    return groups;
}
// VexaN: the firmware and the "LINEAR" option pick the root's rows, the main velocity
// layout (below 512, 512 and 513, from 514), the current regulator's rows, the damping
// group and the maximum bandwidth's own group of firmware 515.
using tuning::Linear;
// The opposite of BelowOrLinear() for the same version, so a pair of them splits the drives with
// no overlap. With 514, a drive on firmware 520 falls under this one, but with the "LINEAR" option
// it falls under the other.
constexpr Versions FromWithout(std::uint32_t version) { return {version, 0, Linear::Without}; }
constexpr Versions BelowOrLinear(std::uint32_t version) { return {0, version, Linear::OrWith}; }
const Entry kNRoot[] = {{Source::Tuningless, "Tuning Mode", -1, Edition::All, FromWithout(276)},
                        {Source::Motor, "Inertia Ratio", tuning::kAnyId, Edition::All, FromWithout(262)},
                        Own("Velocity Regulator Response Level"), Own("System Gain")};
// With the "LINEAR" option the seven rows of the old layout stay for every firmware. Without it,
// 512 and 513 show eight rows, the command low-pass bandwidth included, and 514 onwards shows
// five.
const Entry kNMainVelocity[] = {
    Own("1st Velocity Regulator P Gain"), Own("1st Velocity Regulator I Gain"), Own("Velocity Regulator I Gain Mode"),
    Own("Velocity Regulator I Gain Disable Threshold"), Own("Velocity Regulator D Gain", BelowOrLinear(514)),
    Own("Velocity Regulator Kff Gain"), Own("Velocity Command LPF Bandwidth", {512, 514, Linear::Without}),
    Own("Velocity Error Filter Bandwidth", BelowOrLinear(514))};
// The maximum bandwidth is in this group from 518 on. At 515 it is in kNExtension instead, and at
// 516 and 517 in neither.
const Entry kNMainCurrent[] = {
    Own("Main Current Regulator Gain"),
    Own("Main Current Regulator Max Bandwidth", FromWithout(518)),
    {Source::Tuningless, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)", tuning::kAnyId, Edition::All,
     FromWithout(512)},
    Own("1st Current Command LPF Bandwidth"),
    TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd"), TZ_FILTER("4th"), TZ_FILTER("5th")};
const Entry kNExtension[] = {Own("Main Current Regulator Max Bandwidth")};

const std::vector<tuning::Group>& VexaNGroups()
{
    static const std::vector<tuning::Group> groups = [] {
        // 514 plays the part that 513 has for VexaA: group 40589 comes in where the D gain and
        // error filter rows go out, unless the drive has the "LINEAR" option.
        std::vector<tuning::Group> made =
            Groups(kNRoot, {40583, "Main Velocity Regulator Gains", false, kNMainVelocity}, kNMainCurrent,
                   kAAutotuning, FromWithout(514));
        // With the "LINEAR" option this group stays at 276 and above, where the "Tuning Mode" row
        // is absent.
        made.push_back({40717, "Vibration Suppression", true, kDamping, BelowOrLinear(276)});
        // The upper limit is excluded, so the group exists for firmware 515 alone.
        made.push_back({0, "Extenstion", true, kNExtension, {515, 516, Linear::Without}});
        return made;
    }();
    return groups;
}

// VexaND and VexaNV: one layout, three filters; VexaND's I gain mode and current
// regulator gain are the fields of its composites.
const Entry kNetworkRoot[] = {{Source::Tuningless, "Tuning Mode", -1}, {Source::Motor, "Inertia Ratio"},
                              Own("Velocity Regulator Response Level"), Own("System Gain")};
// The id settles which record a shared name means. The VexaND table holds a composite and a field
// of the same name, and -1 picks the field; VexaNV has one record of that name, so any id will do.
#define TZ_NETWORK_VELOCITY(modeId)                                                                            \
    Own("1st Velocity Regulator P Gain"), Own("1st Velocity Regulator I Gain"),                               \
        {Source::Own, "Velocity Regulator I Gain Mode", modeId}, Own("Velocity Regulator I Gain Disable Threshold"), \
        Own("Velocity Regulator Kff Gain")
// The id serves the same purpose for the current regulator gain. There is no feedforward row in
// this layout, and the filters stop at the third.
#define TZ_NETWORK_CURRENT(gainId)                                                                             \
    {Source::Own, "Main Current Regulator Gain", gainId}, Own("Main Current Regulator Max Bandwidth"),          \
        {Source::Tuningless, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)"},                   \
        Own("1st Current Command LPF Bandwidth"), TZ_FILTER("1st"), TZ_FILTER("2nd"), TZ_FILTER("3rd")
const Entry kNDMainVelocity[] = {TZ_NETWORK_VELOCITY(-1)};
const Entry kNDMainCurrent[] = {TZ_NETWORK_CURRENT(-1)};
// VexaNV descends from the VexaAD table, where both parameters are plain records and not
// composites.
const Entry kNVMainVelocity[] = {TZ_NETWORK_VELOCITY(tuning::kAnyId)};
const Entry kNVMainCurrent[] = {TZ_NETWORK_CURRENT(tuning::kAnyId)};
#undef TZ_NETWORK_VELOCITY
#undef TZ_NETWORK_CURRENT

const std::vector<tuning::Group>& VexaNDGroups()
{
    // Differs from VexaNVGroups() only in the two entry lists that carry the ids.
    static const std::vector<tuning::Group> groups = Groups(
        kNetworkRoot, {40583, "Main Velocity Regulator Gains", false, kNDMainVelocity}, kNDMainCurrent, kAAutotuning);
    return groups;
}
const std::vector<tuning::Group>& VexaNVGroups()
{
    static const std::vector<tuning::Group> groups = Groups(
        kNetworkRoot, {40583, "Main Velocity Regulator Gains", false, kNVMainVelocity}, kNVMainCurrent, kAAutotuning);
    return groups;
}
#undef TZ_FILTER
#undef TZ_FILTER_IN


// A family's gain node: its command ids, in the order of the rows.
struct GainIds {
    // The members are filled by position in the node functions below, so their order is part of
    // the contract. The last two may be left out, but an alias needs tuningModeFrom before it, if
    // only as 0.
    const char* family;
    unsigned menu, start, copy2, copy3, copy4, copyAll, programmedRun, save, test;
    unsigned help, propsHelp;
    std::uint32_t tuningModeFrom = 0;
    unsigned copy2Alias = 0; // a second id of the copy to set 2 (0: none)
};

// Keeps the command rows beside the record that uses them, so both have the same lifetime.
struct GainNode {
    tuning::NodeRecord record;
    tuning::GainNodeCommands commands;
    std::vector<tuning::CommandRow> rows;
};

// Makes the node's record; `programmedRunFrom` gates its row (0: always; no id: no row).
GainNode* MakeGainNode(const GainIds& ids, std::span<const tuning::Group> groups, std::uint32_t programmedRunFrom,
                       bool network)
{
    // Never deleted: the caller keeps the pointer in a static, and the references handed out stay
    // valid until the program ends.
    auto* node = new GainNode;
    using tuning::RowWhen;
    // Every row but the test's is offered when idle. The ids differ by family, while the text ids
    // are shared.
    node->rows = {{4828, "Start Off-Line Autotuning", ids.start, RowWhen::Idle},
                  {4829, "Copy Main Gains To 2nd Gains", ids.copy2, RowWhen::Idle},
                  {4830, "Copy Main Gains To 3rd Gains", ids.copy3, RowWhen::Idle},
                  {4831, "Copy Main Gains To 4th Gains", ids.copy4, RowWhen::Idle},
                  {4832, "Copy Main Gains To all Gains", ids.copyAll, RowWhen::Idle}};
    // VexaT passes 0 as its id and gets no row. A start version of 0 gives From(0), which is no
    // limit at all, while VexaA and VexaN start at 522.
    if (ids.programmedRun)
        node->rows.push_back({4903, "Tuning with Programmed Run", ids.programmedRun, RowWhen::Idle, From(programmedRunFrom)});
    node->rows.push_back({4810, "Save Parameters", ids.save, RowWhen::Idle});
    node->rows.push_back({4879, "Start/End Autotuning Test", ids.test, RowWhen::Test});
    // The rows must be complete before this point, because the record takes them here. One flag
    // sets two opposite things, greyed drive commands for network families and firmware gates for
    // the others; VexaAD and VexaN correct the gates afterwards.
    node->record = {.menu = ids.menu, .subMenu = 7, .titleId = 4712, .title = "%s - Tuning", .icon = 19715,
                    .helpTopic = ids.help, .propsHelpTopic = ids.propsHelp, .labels = false, .properties = groups,
                    .rootName = "Tuning", .status = vexaab_tuning::GainNode().status, .statusName = nullptr, .rows = node->rows,
                    .saveCommand = ids.save, .greysDriveCommands = network, .firmwareGates = !network};
    // A family without an alias gets the ordinary id twice, so the alias field is never 0. VexaN
    // has 42553 beside 42556, while VexaT has 42707 in both. The test period of 15000 ms is 15
    // seconds.
    node->commands = {.family = ids.family, .startAutotuning = ids.start,
                      .copyTo2ndAlias = ids.copy2Alias ? ids.copy2Alias : ids.copy2,
                      .copyTo2nd = ids.copy2, .copyTo3rd = ids.copy3, .copyTo4th = ids.copy4,
                      .copyToAll = ids.copyAll, .autotuningTest = ids.test, .programmedRun = ids.programmedRun,
                      .enableDrive = 42500, .testPeriodMs = 15000};
    node->commands.tuningModeFrom = ids.tuningModeFrom;
    return node;
}

const GainNode& VexaANode()
{
    // 276 is the version from which kARoot shows the "Tuning Mode" row; 522 is the first with the
    // programmed run.
    static const GainNode* node = MakeGainNode(
        {"VexaA", 370, 42532, 42536, 42537, 42538, 42539, 42633, 42530, 42543, 1308, 1357, 276}, VexaAGroups(), 522, false);
    return *node;
}
const GainNode& VexaADNode()
{
    // No firmware gates: the layout of the newest VexaA firmware.
    static const GainNode* node = [] {
        // The node is still writable here, so the gates can be changed before it is published as
        // const.
        GainNode* made = MakeGainNode(
            {"VexaAD", 61500, 61531, 61535, 61536, 61537, 61538, 61562, 61529, 61542, 1890, 1923}, VexaADGroups(), 0, false);
        made->record.firmwareGates = false;
        return made;
    }();
    return *node;
}
const GainNode& VexaTNode()
{
    // The 0 after the copy ids is the programmed run, which this family lacks.
    static const GainNode* node = MakeGainNode(
        {"VexaT", 450, 42703, 42707, 42708, 42709, 42700, 0, 42701, 42713, 1508, 1557}, VexaTGroups(), 0, false);
    return *node;
}
const GainNode& VexaNBNode()
{
    // As a network family it gets greyed drive commands and no firmware gates.
    static const GainNode* node = MakeGainNode(
        {"VexaNB", 513, 42838, 42842, 42843, 42844, 42845, 42897, 42836, 42849, 1702, 1752}, VexaNBGroups(), 0, true);
    return *node;
}

const GainNode& VexaNNode()
{
    // The network's greyed drive commands with the VexaA kind of firmware gates.
    static const GainNode* node = [] {
        // The list ends with 276, matching the "Tuning Mode" limit in kNRoot, and the alias 42553.
        // The network flag has turned the gates off, so they are turned on again below; without
        // them the version limits in VexaNGroups() would not be in force.
        GainNode* made = MakeGainNode({"VexaN", 390, 42552, 42556, 42557, 42558, 42559, 42634, 42550, 42563, 1402,
                                       1452, 276, 42553},
                                      VexaNGroups(), 522, true);
        made->record.firmwareGates = true;
        return made;
    }();
    return *node;
}
const GainNode& VexaNDNode()
{
    // The 0 before the last number holds the place of tuningModeFrom, so that 61598 lands in the
    // alias.
    static const GainNode* node = MakeGainNode(
        {"VexaND", 61564, 61597, 61601, 61602, 61603, 61604, 61657, 61595, 61608, 1954, 1992, 0, 61598},
        VexaNDGroups(), 0, true);
    return *node;
}
const GainNode& VexaNVNode()
{
    // As with VexaND, the 0 is a placeholder and 6054 is the alias.
    static const GainNode* node = MakeGainNode(
        {"VexaNV", 515, 6053, 6055, 6056, 6057, 6058, 6060, 6003, 6059, 2302, 2340, 0, 6054}, VexaNVGroups(), 0, true);
    return *node;
}

} // namespace

namespace vexaa_tuning {

// Both functions of a family go through the same node, so the record and the commands come from
// one set of ids, whichever is asked for first.
const tuning::NodeRecord& VexaNGainNode() { return VexaNNode().record; }
const tuning::GainNodeCommands& VexaNGainCommands() { return VexaNNode().commands; }
const tuning::NodeRecord& VexaNDGainNode() { return VexaNDNode().record; }
const tuning::GainNodeCommands& VexaNDGainCommands() { return VexaNDNode().commands; }
const tuning::NodeRecord& VexaNVGainNode() { return VexaNVNode().record; }
const tuning::GainNodeCommands& VexaNVGainCommands() { return VexaNVNode().commands; }

const tuning::NodeRecord& VexaAGainNode() { return VexaANode().record; }
const tuning::GainNodeCommands& VexaAGainCommands() { return VexaANode().commands; }
const tuning::NodeRecord& VexaADGainNode() { return VexaADNode().record; }
const tuning::GainNodeCommands& VexaADGainCommands() { return VexaADNode().commands; }
const tuning::NodeRecord& VexaTGainNode() { return VexaTNode().record; }
const tuning::GainNodeCommands& VexaTGainCommands() { return VexaTNode().commands; }
const tuning::NodeRecord& VexaNBGainNode() { return VexaNBNode().record; }
const tuning::GainNodeCommands& VexaNBGainCommands() { return VexaNBNode().commands; }

const GainTuningRecord& VexaAGainRecord()
{
    // The record is finished inside the lambda and const from then on. The lists it refers to are
    // built by the calls in it, so no start-up order has to be kept.
    static const GainTuningRecord record = [] {
        // The last argument must be the gain's name in the table passed, which is "System Gain"
        // for the tables derived from VexaA.
        GainTuningRecord r = Record(-588, 526, VexaATable(), VexaAProperties(), "System Gain");
        r.page.gates = kVexaAGates;
        r.page.ranges = kVexaARanges;
        r.currentMonitors = VexaACurrentMonitors();
        r.copies = AnalogCopies();
        return r;
    }();
    return record;
}

const GainTuningRecord& VexaADGainRecord()
{
    static const GainTuningRecord record = [] {
        // Gates, ranges and current monitors remain those of VexaAB, which fits a table that drops
        // the VexaA first versions and takes back the VexaAB name of the angle search current.
        GainTuningRecord r = Record(-1288, 258, VexaADTable(), VexaADProperties(), "System Gain");
        r.copies = AnalogCopies();
        return r;
    }();
    return record;
}

const GainTuningRecord& VexaTGainRecord()
{
    static const GainTuningRecord record = [] {
        // The system gain name is null and no copy sources are added, so this family differs from
        // the others in both respects.
        GainTuningRecord r = Record(-688, 516, VexaTTable(), VexaTProperties(), nullptr);
        r.page.gates = kVexaTGates;
        r.page.modbusByNumber = true;
        r.page.modbus = kVexaTModbus;
        return r;
    }();
    return record;
}

const GainTuningRecord& VexaNBGainRecord()
{
    static const GainTuningRecord record = [] {
        // Names the gain as VexaNBTable() does; "System Gain" does not occur in that table.
        GainTuningRecord r = Record(-847, 286, VexaNBTable(), VexaNBProperties(), "Main Velocity Regulator Gain");
        r.copies = VexaNBCopies();
        return r;
    }();
    return record;
}

const GainTuningRecord& VexaNGainRecord()
{
    static const GainTuningRecord record = [] {
        // Shares table, properties, gates, ranges and monitors with VexaA, so a change to any of
        // those affects both families. Its own are the class id, the version and the copy sources.
        GainTuningRecord r = Record(-547, 527, VexaATable(), VexaAProperties(), "System Gain");
        r.page.gates = kVexaAGates;
        r.page.ranges = kVexaARanges;
        r.currentMonitors = VexaACurrentMonitors();
        r.copies = VexaNCopies();
        return r;
    }();
    return record;
}

// The reset question follows the composite of the current regulator gain, the threshold
// the field of the I gain mode's.
const GainTuningRecord& VexaNDGainRecord()
{
    static const GainTuningRecord record = [] {
        GainTuningRecord r = Record(-1247, 267, VexaNDTable(), VexaNDProperties(), "System Gain");
        r.copies = VexaNDCopies();
        // -1 is the id that VexaNDTable() gives the field; the composite of the same name has 104.
        r.iGainModeId = -1;
        return r;
    }();
    return record;
}

const GainTuningRecord& VexaNVGainRecord()
{
    // Nothing needs changing after Record(). The VexaAD properties fit because the VexaNV table
    // differs from the VexaAD one only in a flag.
    static const GainTuningRecord record = Record(-1488, 256, VexaNVTable(), VexaADProperties(), "System Gain");
    return record;
}

} // namespace vexaa_tuning
