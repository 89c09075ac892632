// The Quen pages as records of the tuning engines. The gain tuning page is the Ostrel one
// with the moving average filter up to 2000, the third position gain at 20, its own third
// and fourth velocity gains and the synchronous error compensator and velocity observer
// rows of the special firmware; its node is the Ostrel node under the Quen menu and ids.
// The tuningless page is the Ostrel one with its own initial values and ranges, the
// freezing, protection, error display and feedforward rows; its node adds the DDC filter
// rows and the feedforward group and lists the POC band-pass High Frequency before Low.

#include "drives/tuning/QuenTuningTables.h"

#include "drives/tuning/LinearTuningTables.h"
#include "drives/tuning/LinearTuninglessTables.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuninglessNodeMgr.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzGainTuningNodeMgr.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace drive_param;
using tuning::GainTuningRecord;
using tuning::Ref;

// This one name ties the composite row, the `composite` link of its two switches and the
// special-firmware list together, so it is spelled once here.
constexpr const char* kObserver = "Velocity Observer Enable";

constexpr std::array<Option, 2> kOffOn{{{0, "Disable"}, {1, "Enable"}}};
// The rows keep the address of this list, not a copy, so it has to stay at namespace scope.
constexpr OptionList kOffOnList = List(Options::Long, 2, kOffOn);

// `value` is the text shown at the start and `max` the upper limit; no minimum is given, so the
// one of Def's own default applies.
constexpr Def Gain(int id, const char* name, const char* units, double max, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Long, .units = units, .range = Range::Shown, .max = max,
            .valueKind = Value::Shown, .value = value};
}
// A switch has no parameter of its own, hence id -1: it stands for one character, at `start`, of
// the observer composite's four-character text. The two switches must therefore keep different
// positions, 3 and 2.
constexpr Def ObserverSwitch(const char* name, int start)
{
    return {.id = -1, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
            .composite = kObserver, .start = start, .length = 1, .options = &kOffOnList};
}

// These rows go into the table of every Quen axis; the names in kSpecialGains mark which
// parameters belong to the special firmware. A row added here needs its name there too, unless it
// is part of a composite already named.
const Def kSpecialRows[] = {
    Gain(134, "Synchronous Error Compensator Gain", nullptr, 100, "5"),
    Gain(135, "Synchronous Error Compensator Fine Gain", nullptr, 100, "0"),
    Gain(136, "Synchronous Error Compensator DDC Gain", nullptr, 60, "1"),
    {.id = 240, .name = kObserver, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"},
    ObserverSwitch("Smart Tuning Velocity Observer Enable", 3),
    ObserverSwitch("SEC Velocity Observer Enable", 2),
    Gain(241, "Observer LPF(K_r)", "Hz", 6000, "1000"),
};

// Five names for the seven rows above: the two observer switches are left out because they are
// characters of the composite, which is listed. The list serves twice, as the tail of the page's
// properties and as the record's `specialRows`.
const Ref kSpecialGains[] = {{"Synchronous Error Compensator Gain"},
                             {"Synchronous Error Compensator Fine Gain"},
                             {"Synchronous Error Compensator DDC Gain"},
                             {kObserver},
                             {"Observer LPF(K_r)"}};

// The record of that name in a table, as `change` leaves it.
template <class Change>
Def Changed(std::span<const Def> table, const char* name, Change change)
{
    // The first row of the name wins. That matters for names a table holds twice, such as a
    // composite followed by its field.
    for (const Def& def : table)
        if (std::string_view(def.name) == name) {
            // The change is made on a copy, so the Ostrel table, which its own pages use, stays as
            // it is.
            Def changed = def;
            change(changed);
            return changed;
        }
    // A misspelt or renamed row ends here instead of yielding an empty record. The callers run
    // inside the initialiser of a function static, so the exception reaches whoever first asked
    // for the table, and the next call tries to build it again.
    throw std::logic_error(std::string("no tuning record named ") + name);
}

const std::vector<Def>& GainTable()
{
    // Built on the first call and kept for the life of the program. Being a function static, it
    // does not depend on the order in which source files initialise their globals when it reads
    // the Ostrel record.
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = linear_tuning::OstrelGainRecord().page.table;
        // The I gain mode and the current regulator gain are character 3 of a composite each.
        const auto composite = [](int id, const char* name) {
            return Def{.id = id, .name = name, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000"};
        };
        // Turns the Ostrel row of that name into one character of the composite with the same
        // name: it keeps its other settings but loses its parameter number, which the composite
        // now carries. It reads `base`, not the edited table, so it still finds the Ostrel row
        // although the edit list replaces that row with the composite.
        const auto field = [base](const char* name, const char* value) {
            return Changed(base, name, [name, value](Def& d) {
                d.id = -1;
                d.value = value;
                d.composite = name;
                d.start = 3;
                d.length = 1;
            });
        };
        // Each split takes a pair of edits, for example "Main Current Regulator Gain": the row
        // becomes composite 406, then a field with id -1 and value "1" goes in after it. The
        // composite keeps the old name, so the name the insertion is anchored to still exists.
        // Afterwards two rows share that name, and a reference that means the field has to ask for
        // id -1.
        std::vector<Edit<Def>> edits = {
            {EditOp::Replace, "Velocity Regulator I Gain Mode", composite(104, "Velocity Regulator I Gain Mode")},
            {EditOp::InsertAfter, "Velocity Regulator I Gain Mode", field("Velocity Regulator I Gain Mode", "0")},
            {EditOp::Replace, "Main Current Regulator Gain", composite(406, "Main Current Regulator Gain")},
            {EditOp::InsertAfter, "Main Current Regulator Gain", field("Main Current Regulator Gain", "1")},
            {EditOp::Replace, "Moving Average Filter",
             Changed(base, "Moving Average Filter", [](Def& d) { d.max = 2000; })},
            {EditOp::Replace, "3rd Position Regulator Kp Gain",
             Changed(base, "3rd Position Regulator Kp Gain", [](Def& d) { d.value = "20"; })},
        };
        // The third set starts switched off (P 0, I 0), the fourth at P 50, I 25.
        for (const auto& [name, value] : {std::pair{"3rd Velocity Regulator P Gain", "0"},
                                          std::pair{"3rd Velocity Regulator I Gain", "0"},
                                          std::pair{"4th Velocity Regulator P Gain", "50"},
                                          std::pair{"4th Velocity Regulator I Gain", "25"}})
            edits.push_back({EditOp::Replace, name, Changed(base, name, [v = value](Def& d) { d.value = v; })});
        // The special rows name no anchor row. They are added in the order of kSpecialRows, which
        // puts the observer composite ahead of its switches.
        for (const Def& row : kSpecialRows)
            edits.push_back({EditOp::InsertAfter, nullptr, row});
        return Edited(base, std::span<const Edit<Def>>(edits));
    }();
    return table;
}

const std::vector<Ref>& GainProperties()
{
    // The Ostrel references come first and unchanged, with the special-firmware names behind them.
    static const std::vector<Ref> list = [] {
        const std::span<const Ref> base = linear_tuning::OstrelGainRecord().page.properties;
        std::vector<Ref> made(base.begin(), base.end());
        made.insert(made.end(), std::begin(kSpecialGains), std::end(kSpecialGains));
        return made;
    }();
    return list;
}

// The Ostrel groups with the two fields in place of their composites.
const std::vector<tuning::Group>& GainGroups()
{
    // A group holds a view of its entries, not the entries themselves. The edited lists therefore
    // live in this static, which has to last as long as the groups that point into it.
    static std::vector<std::vector<tuning::Entry>> entries;
    static const std::vector<tuning::Group> groups = [] {
        const std::span<const tuning::Group> base = linear_tuning::OstrelGainNode().properties;
        // One slot for each group, so adding a list does not move the ones already viewed.
        entries.reserve(base.size());
        std::vector<tuning::Group> made;
        for (const tuning::Group& group : base) {
            std::vector<tuning::Entry>& list = entries.emplace_back(group.entries.begin(), group.entries.end());
            // Two rows of the gain table now bear each of these names. Id -1 selects the
            // one-character field, so the tree shows the setting and not the raw text of composite
            // 104 or 406. Entries whose source is another page are left alone, since the split
            // concerns this page's table.
            for (tuning::Entry& entry : list)
                if (entry.source == tuning::Source::Own &&
                    (std::string_view(entry.name) == "Velocity Regulator I Gain Mode" ||
                     std::string_view(entry.name) == "Main Current Regulator Gain"))
                    entry.id = -1;
            // Copying the group keeps its heading and flags; the entry list is the one thing
            // exchanged.
            tuning::Group changed = group;
            changed.entries = list;
            made.push_back(changed);
        }
        return made;
    }();
    return groups;
}

using tuning::RowWhen;
// The rows of the tree and the command records below use these same constants. An id changed in
// one place alone would leave a row sending a command its node does not expect.
constexpr unsigned kStartAutotuning = 46033;
// The first of four consecutive ids: 46037 copies to the 2nd gains, 46038 to the 3rd, 46039 to the
// 4th and 46040 to all. Both kRows and QuenGainCommands count up from it, so the three ids after
// it must stay reserved for these copies.
constexpr unsigned kCopyTo2nd = 46037;
constexpr unsigned kSave = 46031;
constexpr unsigned kAutotuningTest = 46044;
constexpr unsigned kProgrammedRun = 46092;

// Each row has a string id, its text, the command it sends and the state it belongs to. The
// autotuning test row alone is marked Test; the other seven are Idle.
const tuning::CommandRow kRows[] = {
    {4828, "Start Off-Line Autotuning", kStartAutotuning, RowWhen::Idle},
    {4829, "Copy Main Gains To 2nd Gains", kCopyTo2nd, RowWhen::Idle},
    {4830, "Copy Main Gains To 3rd Gains", kCopyTo2nd + 1, RowWhen::Idle},
    {4831, "Copy Main Gains To 4th Gains", kCopyTo2nd + 2, RowWhen::Idle},
    {4832, "Copy Main Gains To all Gains", kCopyTo2nd + 3, RowWhen::Idle},
    {4903, "Tuning with Programmed Run", kProgrammedRun, RowWhen::Idle},
    {4810, "Save Parameters", kSave, RowWhen::Idle},
    {4879, "Start/End Autotuning Test", kAutotuningTest, RowWhen::Test},
};

// ---- tuningless --------------------------------------------------------------------------

constexpr const char* kErrorDisplay = "Error Display Method";
// This name and the two path tracking ones must match the Ostrel table letter for letter:
// TuninglessTable looks the rows up by them, and a mismatch throws when the table is first built.
constexpr const char* kPositionFilter = "Position Smoothing Filter Frequency";
constexpr const char* kPathVelocity = "Path Tracking Velocity Smoothing";
constexpr const char* kPathFeedforward = "Path Tracking Velocity Feedforward Smoothing";
// Unlike the names above, this one and the limit's name rows that are added by kTuninglessRows, so
// they are not looked up in the Ostrel table.
constexpr const char* kFeedforwardGain = "Tuningless Feedforward Gain";
constexpr const char* kFeedforwardLimit = "Tuningless Feedforward Limit Value";

// The number is what the composite's character holds, the text what the user sees. The row using
// this list gives its value as text, so "Raw" there must match an option's text here.
constexpr std::array<Option, 2> kMonitoring{{{0, "Filtered"}, {1, "Raw"}}};
constexpr OptionList kMonitoringList = List(Options::Long, 2, kMonitoring);

// Differs from Gain in its unsigned kind and in its range, which is marked Drive instead of Shown.
// The two feedforward rows are signed and so are written out in full below.
constexpr Def Unsigned(int id, const char* name, const char* units, double max, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .units = units, .range = Range::Drive, .max = max,
            .valueKind = Value::Shown, .value = value};
}

// The error display composite is hidden, and its character 3 appears as the monitoring method
// instead. The feedforward limit is stored in hundredths: its maximum of 10000 divided by the
// scale of 100 gives the 100.00 of `maxText`, so those three values have to change together.
const Def kTuninglessRows[] = {
    Unsigned(337, "Freezing Velocity Error", "RPM", 6000, "200"),
    Unsigned(338, "Freezing Operation Holding Time", "ms", 10000, "1"),
    Unsigned(339, "Freezing Stop Holding Time", "ms", 10000, "1"),
    Unsigned(340, "Position Command Abnormal Protection", "pulse", 8388608, "41"),
    {.id = 341, .name = kErrorDisplay, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Hidden},
    {.id = -1, .name = "Position Error Monitoring Method", .kind = Kind::Choice, .valueKind = Value::Text,
     .value = "Raw", .composite = kErrorDisplay, .start = 3, .length = 1, .options = &kMonitoringList,
     .defaultText = "Raw"},
    {.id = 133, .name = kFeedforwardGain, .kind = Kind::Long, .units = "%", .range = Range::Drive, .max = 500,
     .valueKind = Value::Shown, .value = "0"},
    {.id = 442, .name = kFeedforwardLimit, .kind = Kind::Long, .units = "x (max motor current)", .scale = 100,
     .precision = 2, .range = Range::Drive, .max = 10000, .valueKind = Value::Shown, .value = "0",
     .maxText = "100.00"},
};

const std::vector<Def>& TuninglessTable()
{
    static const std::vector<Def> table = [] {
        const std::span<const Def> base = linear_tuning::OstrelTuninglessRecord().page.table;
        // Alters the limit and the starting value, and on request sets the default text to the
        // same string so that the two agree. Units, scale and precision remain those of the Ostrel
        // row.
        const auto tenths = [base](const char* name, double max, const char* value, bool defaultText) {
            return Changed(base, name, [max, value, defaultText](Def& d) {
                d.max = max;
                d.value = value;
                if (defaultText)
                    d.defaultText = value;
            });
        };
        // These are plain replacements, so no name occurs twice because of them. The rows changed
        // without `tenths` keep the default text of the Ostrel row; for "DDC Gain" the limit of 60
        // is set along with the value of 8.
        std::vector<Edit<Def>> edits = {
            {EditOp::Replace, kPositionFilter, tenths(kPositionFilter, 10000, "3.9", true)},
            {EditOp::Replace, kPathVelocity, tenths(kPathVelocity, 6000, "3.7", true)},
            {EditOp::Replace, kPathFeedforward, tenths(kPathFeedforward, 6000, "0.3", true)},
            {EditOp::Replace, "Tuningless Gain", Changed(base, "Tuningless Gain", [](Def& d) { d.value = "5"; })},
            {EditOp::Replace, "Velocity Command Smoothing Filter",
             Changed(base, "Velocity Command Smoothing Filter", [](Def& d) { d.value = "38.6"; })},
            {EditOp::Replace, "DDC Gain", Changed(base, "DDC Gain", [](Def& d) {
                 d.max = 60;
                 d.value = "8";
             })},
        };
        for (const Def& row : kTuninglessRows)
            edits.push_back({EditOp::InsertAfter, nullptr, row});
        return Edited(base, std::span<const Edit<Def>>(edits));
    }();
    return table;
}

const std::vector<Ref>& TuninglessProperties()
{
    // Names each of the eight rows of kTuninglessRows, including both the hidden composite and its
    // field. The names are repeated here by hand, so a row added to that table has to be added to
    // this list as well.
    static const std::vector<Ref> list = [] {
        const std::span<const Ref> base = linear_tuning::OstrelTuninglessRecord().page.properties;
        std::vector<Ref> made(base.begin(), base.end());
        for (const char* name : {"Freezing Velocity Error", "Freezing Operation Holding Time",
                                 "Freezing Stop Holding Time", "Position Command Abnormal Protection", kErrorDisplay,
                                 "Position Error Monitoring Method", kFeedforwardGain, kFeedforwardLimit})
            made.push_back({name});
        return made;
    }();
    return list;
}

using tuning::Entry;
using tuning::Source;
// The helpers state on which page an entry's parameter lives: this one, the resonance page or the
// gain tuning page. One tree node can thus show parameters of three pages.
constexpr Entry Own(const char* name) { return {Source::Own, name}; }
constexpr Entry Resonant(const char* name) { return {Source::Resonant, name}; }
// An id is needed when the name alone is ambiguous on the gain tuning page; without one, a row of
// that name is accepted whatever its id.
constexpr Entry OnTuning(const char* name, int id = tuning::kAnyId) { return {Source::Tuning, name, id}; }
// Marks a resonance page entry as belonging to the special firmware; the 6th filter's three
// entries use it.
constexpr Entry Special(const char* name)
{
    return {.source = Source::Resonant, .name = name, .specialFirmware = true};
}
// Expands to three entries of an initialiser list, which a function could not do. The ordinal has
// to be a string literal, because it is joined to the text after it: "2nd" gives "2nd Resonant
// Frequency Suppression Filter", then its Width and Depth.
#define TZ_FILTER(ordinal)                                                                                     \
    Resonant(ordinal " Resonant Frequency Suppression Filter"),                                                \
        Resonant(ordinal " Resonant Frequency Suppression Filter Width"),                                      \
        Resonant(ordinal " Resonant Frequency Suppression Filter Depth")

// The fine gain is taken from the gain tuning page, in step with `fineGainOnTuning` in
// QuenTuninglessRecord. "Tuning Mode" is requested with id -1, the id that rows without a
// parameter number of their own carry.
const Entry kTuninglessRoot[] = {{Source::Own, "Tuning Mode", -1}, Resonant("ANF Function"), Own("Tuningless Gain"),
                                 OnTuning("Tuningless Fine Gain"), Own("Load Inertia Ratio Setting")};
// The viscous friction coefficient is picked by its id, 128; the other entries go by name alone.
const Entry kAdvanced[] = {
    Own("Smart Tuning Mode Setting"), Own("Smart Tuning Positioning Mode"), Own("Load Type"),
    Own("Use Estimated Inertia"), Own("Load Inertia Ratio Level"), Own(kPositionFilter),
    Own("Velocity Command Smoothing Filter"), Own("Command Smoothing Filter Interlocking"),
    Own("Viscous Friction Compensator"), Own("Online Parameter Estimation"),
    {Source::Own, "Viscous Friction Coefficient", 128}, OnTuning("Moving Average Filter"),
    Resonant("DDC Interlocking"), Own("DDC Gain"), Resonant("Slide Surface Slope Interlocking"),
    Resonant("Slide Surface Slope"), Resonant("Outer Loop P Gain Interlocking"),
    Own("Smart Tuning Outer Loop P Gain"), Resonant("DDC Q-Filter Order Select"), Resonant("DDC Q-Value")};
const Entry kPathTracking[] = {Own(kPathVelocity), Own(kPathFeedforward)};
const Entry kFeedforward[] = {Own(kFeedforwardGain), Own(kFeedforwardLimit)};
// The gain table holds this name twice, as composite 406 and as its field; -1 asks for the field.
// The 6th filter is written out instead of using TZ_FILTER because its entries need the
// special-firmware mark.
const Entry kCurrent[] = {OnTuning("Main Current Regulator Gain", -1),
                          Own("Current Command Feedforward"),
                          Own("Current Command LPF Bandwidth Interlocking(Tuningless)"),
                          Own("Current Command LPF Bandwidth (Tuningless)"),
                          TZ_FILTER("1st"),
                          TZ_FILTER("2nd"),
                          TZ_FILTER("3rd"),
                          TZ_FILTER("4th"),
                          TZ_FILTER("5th"),
                          Special("6th Resonant Frequency Suppression Filter"),
                          Special("6th Resonant Frequency Suppression Filter Width"),
                          Special("6th Resonant Frequency Suppression Filter Depth")};
#undef TZ_FILTER
// Each of these entries refers to the resonance page, so renaming a row there means changing it
// here too.
const Entry kOscillation[] = {Resonant("POC Band Pass Filter"),  Resonant("POC Interlocking"),
                              Resonant("POC Enable"),            Resonant("POC BPF High Frequency"),
                              Resonant("POC BPF Low Frequency"), Resonant("POC Kd Gain"),
                              Resonant("POC Kr Filter")};

// The Ostrel group of that name's string id.
std::span<const Entry> OstrelTuninglessGroup(int nameId)
{
    // Returns a view of the Ostrel entries, not a copy, so they must outlive the Quen groups.
    // Search by a real string id: 0 stands for "no id" and, in the list below, belongs to two
    // groups.
    for (const tuning::Group& group : linear_tuning::OstrelTuninglessNode().properties)
        if (group.nameId == nameId)
            return group.entries;
    throw std::logic_error("no Ostrel tuningless group " + std::to_string(nameId));
}

const std::vector<tuning::Group>& TuninglessGroups()
{
    // The order here is the order of the list. The first group has neither id nor name, and
    // "Tuningless Feedforward" has a text but no string id. The autosetup group is the Ostrel one
    // as it stands, so a change to it shows up on both axes.
    static const std::vector<tuning::Group> groups = {
        {0, nullptr, false, kTuninglessRoot},
        {45485, "Advanced Settings", false, kAdvanced},
        {45670, "Path Tracking Mode Settings", true, kPathTracking},
        {0, "Tuningless Feedforward", true, kFeedforward},
        {45486, "Autosetup Settings", false, OstrelTuninglessGroup(45486)},
        {40599, "Main Current Regulator Gains", false, kCurrent},
        {61476, "Persistent Oscillation Filter", false, kOscillation},
    };
    return groups;
}

// The save and programmed run commands are not defined again, as this node shares them with the
// gain tuning node.
constexpr unsigned kNotchReset = 46043;
constexpr unsigned kAutoSetup = 46030;
constexpr unsigned kTooltips = 46091;

// The autosetup row alone names a state, Eng; the others take the default of CommandRow.
const tuning::CommandRow kTuninglessRowList[] = {
    {4816, "Notch Filter Reset", kNotchReset},
    {45470, "Smart Tuning Autosetup", kAutoSetup, tuning::RowWhen::Eng},
    {4903, "Tuning with Programmed Run", kProgrammedRun},
    {4810, "Save Parameters", kSave},
    {45469, "View Tooltips", kTooltips},
};

} // namespace

namespace quen_tuning {

const GainTuningRecord& QuenGainRecord()
{
    // Starts from a copy of the Ostrel record, so a member not assigned below keeps its Ostrel
    // value, and a change to the Ostrel record carries over to this page.
    static const GainTuningRecord record = [] {
        GainTuningRecord r = linear_tuning::OstrelGainRecord();
        // Must equal QuenTuning::kClassId; the number is written in both places.
        r.page.classId = -988;
        r.page.version = 260;
        r.page.table = GainTable();
        r.page.properties = GainProperties();
        r.page.specialRows = kSpecialGains;
        r.iGainModeId = -1;
        // Only a page of its own class is copied.
        r.copies = {};
        return r;
    }();
    return record;
}

const tuning::NodeRecord& QuenGainNode()
{
    // Takes over the Ostrel node and gives it the Quen menu, help topics, groups and rows. The
    // save command is named separately although it is also one of the rows, so the two must agree.
    static const tuning::NodeRecord record = [] {
        tuning::NodeRecord r = linear_tuning::OstrelGainNode();
        r.menu = 46000;
        r.helpTopic = 1802;
        r.propsHelpTopic = 1852;
        r.properties = GainGroups();
        r.rows = kRows;
        r.saveCommand = kSave;
        return r;
    }();
    return record;
}

const tuning::GainNodeCommands& QuenGainCommands()
{
    static const tuning::GainNodeCommands commands = [] {
        // Commands not assigned here stay as the Ostrel record has them.
        tuning::GainNodeCommands c = linear_tuning::OstrelGainCommands();
        c.family = "Quen";
        c.startAutotuning = kStartAutotuning;
        // The alias and the command proper get the same id, 46037, because this node has one row
        // for copying to the 2nd gains.
        c.copyTo2ndAlias = c.copyTo2nd = kCopyTo2nd;
        c.copyTo3rd = kCopyTo2nd + 1;
        c.copyTo4th = kCopyTo2nd + 2;
        c.copyToAll = kCopyTo2nd + 3;
        c.autotuningTest = kAutotuningTest;
        c.programmedRun = kProgrammedRun;
        return c;
    }();
    return commands;
}

const tuning::TuninglessRecord& QuenTuninglessRecord()
{
    static const tuning::TuninglessRecord record = [] {
        tuning::TuninglessRecord r = linear_tuning::OstrelTuninglessRecord();
        // The page's own class id; the Ostrel tuningless page class has -1166.
        r.page.classId = -966;
        r.page.version = 260;
        r.page.table = TuninglessTable();
        r.page.properties = TuninglessProperties();
        // These three go together: the fine gain is found by this name, reaches up to 5 and lives
        // on the gain tuning page, which is where kTuninglessRoot looks for it too.
        r.fineGain = "Tuningless Fine Gain";
        r.fineGainMax = 5;
        r.fineGainOnTuning = true;
        return r;
    }();
    return record;
}

const tuning::NodeRecord& QuenTuninglessNode()
{
    static const tuning::NodeRecord record = [] {
        tuning::NodeRecord r = linear_tuning::OstrelTuninglessNode();
        // The menu resource's "Tuningless" pop-up, which holds "Properties..." alone.
        r.menu = 46000;
        // The menu resource is the same as the gain tuning node's, so this index is what leads to
        // a different pop-up.
        r.subMenu = 20;
        r.helpTopic = 1827;
        r.propsHelpTopic = 1874;
        r.properties = TuninglessGroups();
        r.rows = kTuninglessRowList;
        r.saveCommand = kSave;
        return r;
    }();
    return record;
}

const tuning::TuninglessNodeCommands& QuenTuninglessCommands()
{
    // Built whole instead of from a copy of the Ostrel commands. The values are matched to the
    // members by position, and the four ids in the middle are plain numbers of one type, so two of
    // them swapped would still compile and would send the wrong command.
    static const tuning::TuninglessNodeCommands commands{"Quen", kNotchReset, kAutoSetup, kProgrammedRun, kTooltips,
                                                         "Tuningless\\Tuningless_001.htm"};
    return commands;
}

} // namespace quen_tuning
