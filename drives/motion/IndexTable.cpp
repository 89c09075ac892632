/*
 * Builds an index table page from static records and keeps its dependent values in step with the
 * drive. DefsOf makes a variant's option and entry records once. BuildEntries gives each entry a
 * builder of its own and stores the resulting attributes as Entry pointers, which List puts on the
 * page and observes. From then on control comes in through OnUpdate, which recalculates rates,
 * ramp times, the display copy of the position and the position units, or asks for a drive reset.
 * Copy fills the table from another table or drive, falling back to fixed values where the source
 * has none to give. Observers have to be dropped before the entries and their builders are.
 */
#include "drives/motion/IndexTable.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace motion {

namespace {

using namespace drive_param;

// The largest signed 32-bit value. Ranges use it with both signs, so they are symmetrical and
// leave out -2147483648.
constexpr double kMaxLong = 2147483647;
constexpr double kPramoMaxPosition = 499999999;

// The page classes: VexaA, VexaAB, VexaAD, VexaT, Brenn, Pramo, Travex, Quen.
const IndexVariant kVariants[] = {
    {.classId = -595},
    {.classId = -895},
    {.classId = -1295},
    {.classId = -695, .extraOptions = true, .derived = false, .rampsAsTimes = true, .copiesOtherDrives = false},
    {.classId = -114, .layout = IndexLayout::Brenn, .entries = 64, .dataClass = 6},
    {.classId = -131, .layout = IndexLayout::Pramo, .entries = 8, .dataClass = 6, .rampsAsTimes = true,
     .copiesOtherDrives = false},
    {.classId = -792, .layout = IndexLayout::Linear, .fixedFrom = -797},
    {.classId = -995, .layout = IndexLayout::Linear, .fixedFrom = -1000},
};

// The option arrays and lists need static storage, because the records keep pointers to them and
// live as long as the program. In each pair the number is the stored value and the text its label,
// and the order of the pairs is independent of the numbers: "Stop" is 0 but comes last among the
// actions.
constexpr Option kModes[] = {{0, "Absolute"}, {1, "Incremental"}};
constexpr OptionList kModeList{Options::Long, 1, std::span<const Option>(kModes)};
constexpr Option kActions[] = {{1, "Start Next Index"}, {2, "Wait for Start"}, {0, "Stop"}};
constexpr OptionList kActionList{Options::Long, 1, std::span<const Option>(kActions)};
constexpr Option kGainBanks[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}};
constexpr OptionList kGainBankList{Options::Long, 2, std::span<const Option>(kGainBanks)};
constexpr Option kOnOff[] = {{0, "Disable"}, {1, "Enable"}};
constexpr OptionList kOnOffList{Options::Long, 2, std::span<const Option>(kOnOff)};
// The label of value 2 is repeated letter by letter as the default in PramoOptionDefs, so a change
// to one has to be made in the other.
constexpr Option kTravelModes[] = {
    {0, "Automatic Sequential Travel"}, {1, "Step Sequential Travel"}, {2, "Selective Positon Travel"}};
constexpr OptionList kTravelModeList{Options::Long, 1, std::span<const Option>(kTravelModes)};

// The VexaT registers of the options; the entries have none.
constexpr ModbusAddress kVexaTRegisters[] = {
    {Id(9, 0), 5000},     {Id(9, 1), 5001, 4},  {Id(9, 2), 5003, 4},  {Id(9, 3), 5005, 4},  {Id(9, 4), 5007},
    {Id(9, 5), 5008, 4},  {Id(9, 6), 5010, 4},  {Id(9, 7), 5012, 4},  {Id(9, 8), 5014},     {Id(9, 9), 5015, 4},
    {Id(9, 10), 5017},    {Id(9, 11), 5018},    {Id(9, 12), 5019},    {Id(9, 13), 5020},
};

// A two-state record that starts as false. Callers that leave out the texts get "Disable" and
// "Enable"; others pass "Off" and "On".
Def Flag(int id, const char* name, const char* falseText = "Disable", const char* trueText = "Enable")
{
    return {.id = id, .name = name, .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
            .falseText = falseText, .trueText = trueText};
}

// The default value is given as an internal one, in drive units, not as the text a user sees.
// Where Scaled adds display units, it also takes the displayed defaults as separate texts.
Def Number(int id, const char* name, Kind kind, double min, double max, const char* value)
{
    return {.id = id, .name = name, .kind = kind, .range = Range::Drive, .min = min, .max = max,
            .valueKind = Value::Internal, .value = value};
}

// Ties a record to the drive's unit and scale objects by name: "Accel" gives "AccelUnits" and
// "AccelScale". The last two texts are the displayed defaults by motor kind. An internal 6250, for
// example, goes with "62.50" for a rotary motor and "6.250" for a linear one, and either may be
// null.
Def Scaled(Def def, const char* kind, int precision, const char* rotary, const char* linear)
{
    const std::string units = std::string(kind) + "Units";
    const std::string scale = std::string(kind) + "Scale";
    // The kinds are the drive's own names; the texts outlive every page.
    static std::deque<std::string> names;
    // The record keeps bare pointers into these strings. A deque leaves its elements in place when
    // it grows at the end, so earlier pointers stay good; a vector would move short strings and
    // leave the pointers dangling. Each call adds two strings that are never removed, which stays
    // bounded because DefsOf makes each set of records once.
    def.unitsObject = names.emplace_back(units).c_str();
    def.scaleObject = names.emplace_back(scale).c_str();
    def.precision = precision;
    def.rotary = rotary;
    def.linear = linear;
    return def;
}

// A value the page keeps beside a time, never stored: 100000 / the time, in acceleration
// units of a hundred drive units.
Def RateBeside(const char* name)
{
    // The rate bears the same name as the time it stands beside, and the id of -1 is what tells
    // them apart. Code that wants the rate among the options therefore has to look it up by name
    // and -1.
    return {.id = -1, .name = name, .kind = Kind::Ulong, .unitsObject = "AccelUnits", .scale = 100,
            .precision = 2, .range = Range::Drive, .min = 0, .max = 4294967295.0, .valueKind = Value::Internal,
            .value = "0", .flags = Disabled};
}

Def Time(Def def)
{
    def.units = "ms";
    return def;
}

Def WithDefaultText(Def def, const char* text)
{
    def.defaultText = text;
    return def;
}

// Three flags read from single bits of one drive parameter, so they share an id and differ in the
// bit alone. A value of 5 (binary 101) means in motion and homed, but not in dwell.
std::vector<Def> StatusDefs()
{
    return {
        {.id = Id(4, 30), .name = "In Motion", .kind = Kind::Bool, .bit = 0, .flags = ReadOnly},
        {.id = Id(4, 30), .name = "In Dwell", .kind = Kind::Bool, .bit = 1, .flags = ReadOnly},
        {.id = Id(4, 30), .name = "Axis Homed", .kind = Kind::Bool, .bit = 2, .flags = ReadOnly},
    };
}

// This table holds no software limits or deceleration distances of its own, so CopyFromBrenn has
// to fetch those from the drive's attributes instead.
std::vector<Def> BrennOptionDefs()
{
    const auto id = [](int number) { return Id(6, number); };
    Def user = Number(id(7), "User Defined Distance Per Motor Revolution", Kind::Ulong, 0, 99999, "0");
    user.precision = 0;
    std::vector<Def> defs = {
        Flag(id(0), "Auto Start Indexing", "Off", "On"),
        WithDefaultText(Scaled(Number(id(1), "Abort Index Decel", Kind::Ulong, 1, kMaxLong, "6250"), "Accel", 2,
                               nullptr, nullptr),
                        ""),
        user,
        Number(-1, "Index Number", Kind::Ulong, 0, 63, "0"),
    };
    for (const Def& def : StatusDefs())
        defs.push_back(def);
    return defs;
}

std::vector<Def> PramoOptionDefs()
{
    const auto id = [](int number) { return Id(6, number); };
    // The composite text packs one option per character, counted from 0. In "0020" character 2 is
    // 2, which selects "Selective Positon Travel", and character 3 is 0, which selects "Absolute".
    // These are the defaults the two field records below give, so the three values have to be
    // changed together.
    Def options{.id = id(7), .name = "Index Options", .kind = Kind::Composite, .valueKind = Value::Text,
                .value = "0020", .flags = Bitfield};
    Def type{.id = -1, .name = "Index Type", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Absolute",
             .composite = "Index Options", .start = 3, .length = 1, .options = &kModeList};
    Def travel{.id = -1, .name = "Travel Mode", .kind = Kind::Choice, .valueKind = Value::Text,
               .value = "Selective Positon Travel", .composite = "Index Options", .start = 2, .length = 1,
               .options = &kTravelModeList, .defaultText = ""};
    Def limits[2] = {
        Number(id(5), "Positive Software Limit", Kind::Long, -kPramoMaxPosition, kPramoMaxPosition, "499999999"),
        Number(id(6), "Negative Software Limit", Kind::Long, -kPramoMaxPosition, kPramoMaxPosition, "-499999999"),
    };
    for (Def& def : limits)
        def.units = "Counts";
    std::vector<Def> defs = {
        options,
        type,
        travel,
        Number(-1, "Index Number", Kind::Ulong, 0, 7, "0"),
        Flag(id(4), "Enable Software Limits", "Off", "On"),
        limits[0],
        limits[1],
        Time(Number(id(1), "Abort Index Decel", Kind::Ulong, 0, 65535, "200")),
        RateBeside("Abort Index Decel"),
        Number(id(8), "Number of Indexes", Kind::Ulong, 0, 7, "7"),
    };
    for (const Def& def : StatusDefs())
        defs.push_back(def);
    return defs;
}

// Brenn and Pramo have option lists of their own. The rest of the function serves the Vexa and
// Linear layouts, which use the same parameter numbers under the variant's data class.
std::vector<Def> OptionDefs(const IndexVariant& v)
{
    const auto id = [&](int number) { return Id(v.dataClass, number); };
    if (v.layout == IndexLayout::Brenn)
        return BrennOptionDefs();
    if (v.layout == IndexLayout::Pramo)
        return PramoOptionDefs();
    const bool linear = v.layout == IndexLayout::Linear;
    Def gainBank{.id = id(10), .name = "Gain Bank Select", .kind = Kind::Choice, .units = "Gains",
                 .valueKind = Value::Text, .value = "1st", .options = &kGainBankList};
    Def collision{.id = id(13), .name = "Collision Detection", .kind = Kind::Choice, .valueKind = Value::Text,
                  .value = "Disable", .options = &kOnOffList};
    Def threshold = Number(id(11), "Collision Detection Current Threshold", Kind::Long, 0, 500, "350");
    threshold.units = "%";
    // The same parameter has two meanings of range: with the extra options it is signed, from -100
    // to 100 percent and starting at 0; otherwise it runs from 0 to 500 and starts at 350.
    Def compliance = v.extraOptions ? Number(id(12), "Compliance Current Limit", Kind::Long, -100, 100, "0")
                                    : Number(id(12), "Compliance Current Limit", Kind::Long, 0, 500, "350");
    compliance.units = "%";
    Def user = Number(id(7), "User Defined Distance Per Motor Revolution", Kind::Ulong, 0, kMaxLong, "0");
    user.precision = 0;
    Def counts[4] = {
        Number(id(5), "Positive Software Limit", Kind::Long, -kMaxLong, kMaxLong, "2147483647"),
        Number(id(6), "Negative Software Limit", Kind::Long, -kMaxLong, kMaxLong, "-2147483647"),
        Number(id(2), "Positive Deceleration Distance", Kind::Long, 0, kMaxLong, "0"),
        Number(id(3), "Negative Deceleration Distance", Kind::Long, 0, kMaxLong, "0"),
    };
    for (Def& def : counts)
        def.units = "Counts";
    const std::vector<Def> status = StatusDefs();
    // The Linear list leaves out the gain bank, collision and compliance records and the index
    // number. It also calls parameter 4 "Enable Software Limits", where the Vexa list below says
    // "Software Limits". Limits() hides that difference, so the names have to stay in step with
    // it.
    if (linear)
        return {
            Flag(id(0), "Auto Start Indexing", "Off", "On"),
            Scaled(Number(id(1), "Abort Index Deceleration", Kind::Ulong, 1, kMaxLong, "6250"), "Accel", 2, "62.50",
                   "6.250"),
            user,
            Flag(id(4), "Enable Software Limits"),
            counts[0],
            counts[1],
            counts[2],
            counts[3],
            Scaled(Number(id(8), "Jog Velocity Command", Kind::Long, 1, 6000, "50"), "Velocity", -1, "50", "0.050"),
            Scaled(Number(id(9), "Jog Accel/Decel", Kind::Long, 1, kMaxLong, "6250"), "Accel", -1, "62.50", "6.250"),
            status[0],
            status[1],
            status[2],
        };
    // The gain bank, threshold, compliance and collision records are made for each Vexa variant,
    // even one without the extra options. List puts them on the page only with the extra options
    // but observes them by name in either case, so they cannot be dropped from this list for the
    // other variants.
    return {
        Flag(id(0), "Auto Start Indexing"),
        Scaled(Number(id(1), "Abort Index Deceleration", Kind::Ulong, 1, kMaxLong, "6250"), "Accel", 2, "62.50",
               "6.250"),
        user,
        Number(-1, "Index Number", Kind::Ulong, 0, 127, "0"),
        Flag(id(4), "Software Limits"),
        counts[0],
        counts[1],
        counts[2],
        counts[3],
        gainBank,
        threshold,
        compliance,
        collision,
        Scaled(Number(id(8), "Jog Velocity Command", Kind::Long, 1, 6000, "50"), "Velocity", -1, "50", "0.050"),
        Scaled(Number(id(9), "Jog Accel/Decel", Kind::Long, 1, kMaxLong, "6250"), "Accel", -1, "62.50", "6.250"),
        status[0],
        status[1],
        status[2],
    };
}

const char* DisplayName(int i)
{
    // Held in a deque for the same reason as the names in Scaled: the returned pointer has to stay
    // good while more names are added. The number shown is the zero-based entry index, so the
    // first entry is "Index #0".
    static std::deque<std::string> names;
    return names.emplace_back("Index #" + std::to_string(i) + " : Distance or Position").c_str();
}

// The Pramo entry: its columns lie a hundred ids apart from 400; the ramps are times, each
// with its rate beside it.
std::vector<Def> PramoEntryDefs(int i)
{
    // The entry index is added to the column's base: entry 3 has its distance at 403, its velocity
    // at 803 and its acceleration time at 1003. With 8 entries the columns, at least a hundred
    // apart, cannot meet.
    const auto id = [&](int number) { return Id(6, number + i); };
    // Two bytes are enough for the dwell, whose range ends at 65535.
    Def dwell = Time(Number(id(700), "Dwell", Kind::Ulong, 0, 65535, "0"));
    dwell.size = 2;
    Def registration = Scaled(Number(id(500), "Registration Distance", Kind::Ulong, 0, kPramoMaxPosition, "250"),
                              "Position", -1, nullptr, nullptr);
    registration.flags = Hidden;
    return {Scaled(Number(id(400), "Distance", Kind::Long, -kPramoMaxPosition, kPramoMaxPosition, "250"), "Position",
                   -1, nullptr, nullptr),
            dwell,
            registration,
            WithDefaultText(Scaled(Number(id(800), "Velocity", Kind::Ulong, 0, 5000, "500"), "Velocity", 1, nullptr,
                                   nullptr),
                            ""),
            Time(Number(id(1000), "Acceleration", Kind::Ulong, 0, 65535, "200")),
            RateBeside("Acceleration"),
            Time(Number(id(1100), "Deceleration", Kind::Ulong, 0, 65535, "0")),
            RateBeside("Deceleration")};
}

// The records of entry i, composite first (its fields follow it). The Brenn entry has the
// Vexa columns on the drive's own numbers (a hundred ids apart from 200); in the Tarsk
// edition its ramps are times and the computed times are hidden.
std::vector<Def> EntryDefs(const IndexVariant& v, int i, bool tarsk)
{
    if (v.layout == IndexLayout::Pramo)
        return PramoEntryDefs(i);
    const bool brenn = v.layout == IndexLayout::Brenn;
    // Each column has two bases, the first for the Vexa and Linear layouts and the second for
    // Brenn. The position of entry 5 is thus number 4005 on the former and 405 on the latter.
    // Brenn's columns are a hundred apart, which leaves room for its 64 entries.
    const auto id = [&](int vexa, int serial) { return Id(v.dataClass, (brenn ? serial : vexa) + i); };
    // Character 3 of the text is the mode and character 2 the action. "0000" is an absolute move
    // that stops, while "0010" would be an absolute move that goes on to the next index.
    Def options{.id = id(2000, 200), .name = "Index Options", .kind = Kind::Composite, .valueKind = Value::Text,
                .value = brenn ? "0001" : "0000", .flags = Bitfield | Hidden};
    Def dwell = Time(Number(id(7000, 700), "Dwell", Kind::Ulong, 0, 65535, "0"));
    dwell.size = 2;
    Def next = Number(id(12000, 1200), "Next Index", Kind::Ulong, 0, brenn ? 63 : 127, "0");
    Def mode{.id = -1, .name = "Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Absolute",
             .composite = "Index Options", .start = 3, .length = 1, .options = &kModeList};
    Def action{.id = -1, .name = "Action When Complete", .kind = Kind::Choice, .valueKind = Value::Text,
               .value = "Stop", .composite = "Index Options", .start = 2, .length = 1, .options = &kActionList};
    if (brenn) {
        // A new Brenn entry holds "0001": the fields show what the options text holds
        // (an incremental move that stops), and set nothing of their own.
        for (Def* field : {&mode, &action}) {
            field->valueKind = Value::None;
            field->value = nullptr;
            field->defaultText = "";
        }
    }
    const Def position = Scaled(Number(id(4000, 400), brenn ? "Distance or Position" : "Position/Distance",
                                       Kind::Long, -kMaxLong, kMaxLong, "0"),
                                "Position", -1, nullptr, nullptr);
    // A second record of the position under a numbered name. With the id of -1 it is no drive
    // parameter; ShowPosition copies the value over whenever the real position changes.
    Def display = position;
    display.id = -1;
    display.name = DisplayName(i);
    Def accel = Number(id(10000, 1000), "Acceleration", Kind::Ulong, 1, kMaxLong, "6250");
    Def decel = Number(id(11000, 1100), "Deceleration", Kind::Ulong, 1, kMaxLong, "6250");
    Def velocity = Scaled(Number(id(8000, 800), "Velocity", Kind::Ulong, 1, 6000, "750"), "Velocity", 1, "750", "0.750");
    Def time = Time(Number(-1, "Acceleration Time", Kind::Ulong, 0, kMaxLong, "200"));
    time.rotary = "200";
    time.linear = "120";
    time.flags = Disabled;
    // Of the variants that get this far only VexaT has its ramps as times, since Pramo has already
    // returned. Its ramps get plain milliseconds and no acceleration scale.
    if (v.rampsAsTimes) {
        accel.units = "ms";
        decel.units = "ms";
    } else if (brenn && tarsk) {
        // In this edition the ramp is a time, so it is shown as a whole number without scaling,
        // and 0 is allowed where a rate has to be at least 1.
        for (Def* ramp : {&accel, &decel}) {
            ramp->units = "ms";
            ramp->scale = 1.0;
            ramp->precision = 0;
            ramp->min = 0;
        }
        time.flags = Disabled | Hidden;
    } else {
        accel = Scaled(accel, "Accel", 2, "62.50", "6.250");
        decel = Scaled(decel, "Accel", 2, "62.50", "6.250");
    }
    if (brenn) {
        // The Brenn defaults are the drive's, whatever its motor.
        for (Def* def : {&accel, &decel, &velocity}) {
            def->rotary = nullptr;
            def->linear = nullptr;
            def->defaultText = "";
        }
        time.rotary = nullptr;
        time.linear = nullptr;
    }
    // Copied after the adjustments above so that the deceleration time gets the same flags and
    // default texts as the acceleration time.
    Def decelTime = time;
    decelTime.name = "Deceleration Time";
    // BuildEntries picks the attributes by their place in this list, from options at 0 to next at
    // 11. Adding, removing or moving a record here means changing the numbers there, as a wrong
    // one would still compile and bind an entry to the wrong attribute.
    return {options, mode, action, position, display, dwell, velocity, accel, time, decel, decelTime, next};
}

// The records of a variant, made once and kept for the life of the program: the builders
// keep pointers to them.
struct VariantDefs {
    std::vector<Def> options;
    std::vector<std::vector<Def>> entries;
};

// The Brenn records differ by edition (read when a page is built).
const VariantDefs& DefsOf(const IndexVariant& v)
{
    // The edition counts for Brenn alone, so the other variants have a single set under the key
    // false. Brenn can have two sets, and making the second leaves the first untouched for pages
    // already built from it.
    const bool tarsk = v.layout == IndexLayout::Brenn && tuning::IsTarsk();
    static std::map<std::pair<int, bool>, VariantDefs> made;
    // Adding to a map does not move its other elements, so references returned earlier stay good.
    // The records are filled in on the first request and not changed afterwards, which the
    // builders' pointers rely on.
    auto [it, added] = made.try_emplace(std::pair{v.classId, tarsk});
    if (added) {
        it->second.options = OptionDefs(v);
        for (int i = 0; i < v.entries; ++i)
            it->second.entries.push_back(EntryDefs(v, i, tarsk));
    }
    return it->second;
}

// Sends a bare notice with no new value. The update lives on the stack, so an observer may use it
// during the call but must not keep a pointer to it.
void Send(TzAttribute* attribute, int reason)
{
    if (!attribute)
        return;
    TzUpdate update(reason);
    attribute->Notify(nullptr, &update);
}

TzValAttribute* Val(TzAttribute* attribute)
{
    return dynamic_cast<TzValAttribute*>(attribute);
}

// The drive classes are tried one by one, and a drive that is none of the three gets no prompt. A
// new family that needs the prompt has to be added here, and in IndexRampTime if it has computed
// ramp times.
void ScheduleReset(TzObject* drive)
{
    if (auto* vexa = dynamic_cast<VexaADrive*>(drive))
        vexa->ScheduleResetPrompt();
    else if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        network->ScheduleResetPrompt();
    else if (auto* brenn = dynamic_cast<BrennDrive*>(drive))
        brenn->ScheduleResetPrompt();
}

// The formula belongs to the drive class. A null drive or one of another class gives 0, which
// UpdateRamps would then show as the time.
double IndexRampTime(TzObject* drive, double rate, unsigned velocity)
{
    if (auto* vexa = dynamic_cast<VexaADrive*>(drive))
        return vexa->CalcIndexRampTime(rate, velocity);
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->CalcIndexRampTime(rate, velocity);
    if (auto* brenn = dynamic_cast<BrennDrive*>(drive))
        return brenn->CalcIndexRampTime(rate, velocity);
    return 0;
}

TzAttribute* FollowerPositionIn(TzObject* page)
{
    // Both the name and the id have to match, so another attribute that shares just one of them is
    // passed over. The status list is searched before the properties.
    if (!page)
        return nullptr;
    for (auto* list : {&page->GetStatus(), &page->GetProperties()})
        for (TzAttribute* a : *list)
            if (a->GetName() == "Follower Position" && a->GetAttribute() == Id(4, 4))
                return a;
    return nullptr;
}

} // namespace

const IndexVariant& IndexVariantOf(int classId)
{
    // An unknown class id throws rather than falling back to some layout. As the constructor calls
    // this, no table can exist without a variant.
    for (const IndexVariant& v : kVariants)
        if (v.classId == classId)
            return v;
    throw std::out_of_range("no index table of class " + std::to_string(classId));
}

IndexTable::IndexTable(const mode_config::PageRecord& record)
    : ModePage(record), m_variant(IndexVariantOf(record.classId))
{
}

IndexTable::~IndexTable()
{
    // The destructor's body runs before the members are destroyed, so the builders and their
    // attributes are still there when the observers are removed.
    StopObserving();
}

std::span<const drive_param::Def> IndexTable::Definitions() const
{
    // Only the options are handed to the base page. The entries repeat names such as "Velocity"
    // and "Dwell" in each entry, so a lookup by name could not tell them apart; they are reached
    // through the Entry pointers instead.
    return DefsOf(m_variant).options;
}

void IndexTable::Init()
{
    // The order matters when a page is set up again: first the observers go, while the attributes
    // they point to still exist, then the entries, then the builders those entries came from.
    StopObserving();
    m_entries.clear();
    m_entryBuilders.clear();
    ModePage::Init();
}

void IndexTable::BuildEntries()
{
    const VariantDefs& defs = DefsOf(m_variant);
    const bool pramo = m_variant.layout == IndexLayout::Pramo;
    for (const std::vector<Def>& table : defs.entries) {
        auto builder = std::make_unique<drive_param::Builder>(this, GetDevice());
        ConnectToDrive(*builder);
        builder->Build(table);
        builder->AssignUnitObjects();
        // The attributes come in the order of the entry's records, and the fixed numbers below
        // depend on it: Pramo follows PramoEntryDefs, the other layouts the list at the end of
        // EntryDefs. Pramo sets neither options, mode, action nor next, so code that uses those
        // has to keep Pramo entries out.
        const auto& all = builder->All();
        Entry entry;
        if (pramo) {
            // Distance, dwell, registration, velocity, then each ramp time with its rate.
            entry.position = all[0];
            entry.dwell = all[1];
            entry.registration = all[2];
            entry.velocity = all[3];
            entry.accel = all[4];
            entry.accelRate = all[5];
            entry.decel = all[6];
            entry.decelRate = all[7];
        } else {
            entry.options = all[0];
            entry.mode = all[1];
            entry.action = all[2];
            entry.position = all[3];
            entry.positionDisplay = all[4];
            entry.positionDisplay->SetReadable(false);
            entry.dwell = all[5];
            entry.velocity = all[6];
            entry.accel = all[7];
            entry.accelTime = all[8];
            entry.decel = all[9];
            entry.decelTime = all[10];
            entry.next = all[11];
            if (m_variant.layout == IndexLayout::Brenn) {
                // Setting up the fields wrote their first options into the text: the
                // entry's own text holds, and the fields read it back.
                entry.options->SetAsString(table.front().value, TzValueOrigin::Own);
                entry.options->UpdateDefaultValue();
            }
        }
        m_entries.push_back(entry);
        m_entryBuilders.push_back(std::move(builder));
    }
}

void IndexTable::List()
{
    // The entries have to exist before anything below can list or observe them.
    BuildEntries();
    const auto add = [&](const char* name) { AddProperty(&Attr(name)); };
    // Observers are only collected here and attached near the end, so OnUpdate is not called for a
    // page that is half listed. Null attributes are skipped.
    const auto observe = [&](std::initializer_list<TzAttribute*> attributes) {
        for (TzAttribute* a : attributes)
            if (a)
                m_observed.push_back(a);
    };
    // Ramp times are calculated unless the variant has no derived values or the ramps are
    // themselves times, as with Brenn in the Tarsk edition. There the display copy of the position
    // is still kept up, which is why this flag is separate from the variant's own.
    m_ramps = m_variant.derived && !(m_variant.layout == IndexLayout::Brenn && tuning::IsTarsk());
    switch (m_variant.layout) {
    case IndexLayout::Pramo: {
        // The rate shares its name with the time, so it is found by its id of -1.
        TzAttribute* abortRate = Parameters().Find("Abort Index Decel", -1);
        for (TzAttribute* a : {&Attr("Number of Indexes"), &Attr("Enable Software Limits"),
                               &Attr("Abort Index Decel"), abortRate, &Attr("Positive Software Limit"),
                               &Attr("Negative Software Limit"), &Attr("Index Options"), &Attr("Index Type"),
                               &Attr("Travel Mode")})
            AddProperty(a);
        for (const Entry& e : m_entries) {
            for (TzAttribute* a : {e.position, e.dwell, e.registration, e.velocity, e.accel, e.accelRate, e.decel,
                                   e.decelRate})
                AddProperty(a);
            observe({e.accel, e.decel});
        }
        observe({&Attr("Abort Index Decel")});
        break;
    }
    case IndexLayout::Brenn:
        for (const char* name : {"Auto Start Indexing", "Abort Index Decel", "User Defined Distance Per Motor Revolution"})
            add(name);
        observe({&Attr("Auto Start Indexing"), &Attr("Abort Index Decel"),
                 &Attr("User Defined Distance Per Motor Revolution")});
        break;
    case IndexLayout::Linear:
        for (const char* name : {"Auto Start Indexing", "Abort Index Deceleration",
                                 "User Defined Distance Per Motor Revolution", "Enable Software Limits",
                                 "Positive Software Limit", "Negative Software Limit",
                                 "Positive Deceleration Distance", "Negative Deceleration Distance",
                                 "Jog Velocity Command", "Jog Accel/Decel"})
            add(name);
        for (const char* name : {"Auto Start Indexing", "Abort Index Deceleration",
                                 "User Defined Distance Per Motor Revolution", "Enable Software Limits",
                                 "Positive Software Limit", "Negative Software Limit",
                                 "Positive Deceleration Distance", "Negative Deceleration Distance"})
            observe({&Attr(name)});
        break;
    case IndexLayout::Vexa:
        for (const char* name : {"Auto Start Indexing", "Abort Index Deceleration",
                                 "User Defined Distance Per Motor Revolution", "Software Limits",
                                 "Positive Software Limit", "Negative Software Limit",
                                 "Positive Deceleration Distance", "Negative Deceleration Distance",
                                 "Jog Velocity Command", "Jog Accel/Decel"})
            add(name);
        if (m_variant.extraOptions) {
            for (const char* name : {"Gain Bank Select", "Collision Detection", "Collision Detection Current Threshold",
                                     "Compliance Current Limit"})
                add(name);
            // Only the options have registers.
            const_cast<drive_param::Builder&>(Parameters()).SetModbusAddresses(kVexaTRegisters);
        }
        // Observed: the options a change of which matters.
        for (const char* name : {"Auto Start Indexing", "Abort Index Deceleration",
                                 "User Defined Distance Per Motor Revolution", "Software Limits",
                                 "Positive Software Limit", "Negative Software Limit",
                                 "Positive Deceleration Distance", "Negative Deceleration Distance",
                                 "Gain Bank Select", "Collision Detection Current Threshold",
                                 "Compliance Current Limit", "Collision Detection"})
            observe({&Attr(name)});
        break;
    }
    if (m_variant.layout != IndexLayout::Pramo)
        for (const Entry& e : m_entries) {
            // Brenn and Linear list the mode and action fields as properties beside the composite;
            // Vexa lists the composite alone. The fields exist in both cases, and NodeRows shows
            // them for either.
            if (m_variant.layout == IndexLayout::Brenn || m_variant.layout == IndexLayout::Linear)
                for (TzAttribute* a : {e.options, e.mode, e.action})
                    AddProperty(a);
            else
                AddProperty(e.options);
            for (TzAttribute* a : {e.position, e.positionDisplay, e.dwell, e.velocity, e.accel, e.accelTime,
                                   e.decel, e.decelTime, e.next})
                AddProperty(a);
            // What the derived values follow.
            observe({e.position, e.velocity, e.accel, e.decel});
        }
    for (const char* name : {"In Motion", "In Dwell", "Axis Homed"})
        AddStatus(&Attr(name));
    for (TzAttribute* a : m_observed)
        a->AddObserver(this);
    // Called directly because OnUpdate does nothing while the page has no drive. With the
    // defaults, a time of 200 gives a rate of 500 and a deceleration of 0 gives 0.
    if (m_variant.layout == IndexLayout::Pramo) {
        // The rates agree with the times from the start.
        UpdateRate(&Attr("Abort Index Decel"), Parameters().Find("Abort Index Decel", -1));
        for (const Entry& e : m_entries) {
            UpdateRate(e.accel, e.accelRate);
            UpdateRate(e.decel, e.decelRate);
        }
    }
}

void IndexTable::StopObserving()
{
    // Uses the very list the observers were attached from and then empties it, so a second call,
    // as from Init and later the destructor, does nothing more.
    for (TzAttribute* a : m_observed)
        a->RemoveObserver(this);
    m_observed.clear();
}

std::vector<TzAttribute*> IndexTable::NodeOptions() const
{
    // The rows of the node's main group, in display order. That order is independent of the one in
    // which List adds the properties.
    std::vector<const char*> names;
    switch (m_variant.layout) {
    case IndexLayout::Pramo:
        return {&Attr("Abort Index Decel"),      Parameters().Find("Abort Index Decel", -1),
                &Attr("Enable Software Limits"), &Attr("Positive Software Limit"),
                &Attr("Negative Software Limit"), &Attr("Number of Indexes"),
                &Attr("Index Type"),             &Attr("Travel Mode")};
    case IndexLayout::Brenn:
        names = {"Auto Start Indexing", "Abort Index Decel"};
        // A drive before 1.20.0 has no user distance.
        if (!mode_config::DriveOf(*this) || DriveFirmware() >= kUserDistanceFirmware)
            names.push_back("User Defined Distance Per Motor Revolution");
        break;
    case IndexLayout::Vexa:
    case IndexLayout::Linear:
        names = {"Auto Start Indexing", "Abort Index Deceleration", "Positive Deceleration Distance",
                 "Negative Deceleration Distance",
                 m_variant.layout == IndexLayout::Linear ? "Enable Software Limits" : "Software Limits",
                 "Positive Software Limit",
                 "Negative Software Limit", "User Defined Distance Per Motor Revolution",
                 "Jog Velocity Command", "Jog Accel/Decel"};
        if (m_variant.extraOptions)
            names.insert(names.end(), {"Gain Bank Select", "Collision Detection Current Threshold",
                                       "Compliance Current Limit", "Collision Detection"});
        break;
    }
    std::vector<TzAttribute*> rows;
    for (const char* name : names)
        rows.push_back(&Attr(name));
    return rows;
}

std::vector<TzAttribute*> IndexTable::NodeRows(int index) const
{
    const Entry& e = At(index);
    if (m_variant.layout == IndexLayout::Pramo)
        return {e.position, e.dwell, e.registration, e.velocity, e.accel, e.accelRate, e.decel, e.decelRate};
    // The composite and the display copy are left out: mode and action already show what the
    // composite holds, and the position itself is shown.
    return {e.mode, e.position, e.dwell, e.velocity, e.accel, e.accelTime, e.decel, e.decelTime, e.next, e.action};
}

TzAttribute* IndexTable::FollowerPosition() const
{
    auto* drive = dynamic_cast<Drive*>(mode_config::DriveOf(*this));
    if (!drive)
        return nullptr;
    // The accessor is tried first and the children are searched only if it gives no match. Null
    // means that there is no drive or that none of its pages has the attribute, so callers have to
    // check.
    if (TzAttribute* follower = FollowerPositionIn(drive->GetTuning()))
        return follower;
    // A drive without a tuning accessor: its tuning page among its children.
    for (TzObject* child : drive->GetChildren())
        if (TzAttribute* follower = FollowerPositionIn(child))
            return follower;
    return nullptr;
}

// For the Vexa and Linear layouts only. Brenn has no such option, and Pramo has it under the
// Linear name, which this choice would not give.
TzAttribute& IndexTable::Limits() const
{
    return Attr(m_variant.layout == IndexLayout::Linear ? "Enable Software Limits" : "Software Limits");
}

std::uint32_t IndexTable::DriveFirmware() const
{
    auto* brenn = dynamic_cast<BrennDrive*>(mode_config::DriveOf(*this));
    // The 0 for no drive or one that is not a Brenn is lower than any real threshold, so a
    // comparison treats it as old firmware. Callers that want "no drive" to count as supported
    // test for that first.
    return brenn ? brenn->FirmwareVersion() : 0;
}

void IndexTable::HideUserDistance()
{
    TzAttribute& user = Attr("User Defined Distance Per Motor Revolution");
    user.SetWritable(false);
    user.SetHidden(true);
}

void IndexTable::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    const bool brenn = m_variant.layout == IndexLayout::Brenn;
    const bool onLine = device && !device->IsOffLine();
    // The firmware comes from the drive when the page has one, and the version passed in stands in
    // for it otherwise.
    const std::uint32_t firmware = mode_config::DriveOf(*this) ? DriveFirmware() : version;
    if (brenn) {
        // Off line there is no firmware to rule the option out, so it stays available. On line it
        // is shown, enabled and writable from the threshold version onwards, and all three are
        // switched off below it.
        const bool supported = !onLine || firmware >= kUserDistanceFirmware;
        TzAttribute& user = Attr("User Defined Distance Per Motor Revolution");
        user.SetHidden(!supported);
        user.SetEnabled(supported);
        user.SetWritable(supported);
    }
    ModePage::Attach(device, instance, version);
    if (brenn && onLine) {
        // Older firmware takes a velocity of 0.
        const double floor = firmware < kVelocityFloorFirmware ? 0 : 1;
        for (const Entry& e : m_entries)
            if (TzRangeValidation* range = e.velocity->GetRangeValidation())
                range->SetMin(floor);
    }
}

void IndexTable::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // Two reasons matter: a changed value recalculates what depends on it, and a value written to
    // the drive may call for a reset. Without a drive neither is acted on.
    const int reason = TzUpdate::ReasonOf(message);
    if (reason != TzUpdate::ValueChanged && reason != TzUpdate::ValueWritten)
        return;
    TzObject* drive = mode_config::DriveOf(*this);
    if (!drive)
        return;
    if (m_variant.layout == IndexLayout::Pramo) {
        if (reason != TzUpdate::ValueChanged)
            return;
        if (subject == Find("Abort Index Decel"))
            UpdateRate(&Attr("Abort Index Decel"), Parameters().Find("Abort Index Decel", -1));
        for (const Entry& e : m_entries) {
            if (subject == e.accel)
                UpdateRate(e.accel, e.accelRate);
            else if (subject == e.decel)
                UpdateRate(e.decel, e.decelRate);
        }
        return;
    }
    TzAttribute* user = Find("User Defined Distance Per Motor Revolution");
    if (reason == TzUpdate::ValueWritten) {
        // Both take effect only after the drive resets.
        if (subject == user || subject == Find("Auto Start Indexing"))
            ScheduleReset(drive);
        return;
    }
    // Comes before the test for derived values, so the position units follow the user distance
    // even on a variant that calculates nothing else.
    if (subject == user) {
        ApplyPositionUnits();
        return;
    }
    if (!m_variant.derived)
        return;
    for (int i = 0; i < EntryCount(); ++i) {
        const Entry& e = m_entries[static_cast<std::size_t>(i)];
        const bool velocity = subject == e.velocity;
        // A new velocity affects both ramp times, while a new acceleration or deceleration affects
        // its own alone. An attribute belongs to one entry, so the search can end at the first
        // match.
        if (velocity || subject == e.accel || subject == e.decel) {
            if (m_ramps)
                UpdateRamps(i, velocity || subject == e.accel, velocity || subject == e.decel);
            return;
        }
        if (subject == e.position) {
            ShowPosition(e);
            return;
        }
    }
}

void IndexTable::ShowPosition(const Entry& e) const
{
    if (!e.position || !e.positionDisplay)
        return;
    // A notice that changes nothing held (a scale change, or the drive's units going as the
    // drive is deleted) writes nothing.
    const std::string held = e.position->GetInternalAsString();
    if (e.positionDisplay->GetInternalAsString() == held)
        return;
    e.positionDisplay->SetInternalAsString(held);
    e.positionDisplay->Refresh(true);
}

void IndexTable::UpdateRate(TzAttribute* time, TzAttribute* rate)
{
    auto* ms = dynamic_cast<TzUlongAttribute*>(time);
    auto* shown = dynamic_cast<TzUlongAttribute*>(rate);
    if (!ms || !shown)
        return;
    // Whole-number division: 200 ms gives 500 and 300 ms gives 333. The longest time in range,
    // 65535, still gives 1, so a shown 0 stands for a time of 0, which is handled apart to avoid
    // dividing by it.
    const std::uint32_t value = ms->GetInternalValue();
    shown->SetInternalValue(value == 0 ? 0 : 100000 / value);
}

void IndexTable::UpdateRamps(int index, bool accel, bool decel)
{
    TzObject* drive = mode_config::DriveOf(*this);
    const Entry& e = At(index);
    const unsigned velocity = e.velocity->GetInternalAsUINT();
    const auto set = [&](TzAttribute* rate, TzAttribute* time) {
        // Each time from its rate and the entry's velocity.
        const TzDerivedWrite fromBoth{rate, e.velocity};
        const double ramp = IndexRampTime(drive, static_cast<double>(rate->GetInternalAsUINT()), velocity);
        // The fraction is dropped, not rounded, so 166.7 is shown as 166. The text is compared
        // first, and an unchanged time is not written again.
        const std::string text = std::to_string(static_cast<long long>(std::trunc(ramp)));
        if (time->GetInternalAsString() != text)
            time->SetInternalAsString(text);
    };
    if (accel)
        set(e.accel, e.accelTime);
    if (decel)
        set(e.decel, e.decelTime);
}

// A user distance per motor revolution shows the positions without units; 0 gives them the
// drive's position units back. The rule rests on the distance alone: a "Displayed Units"
// value outside its choices (a raw 3 from a drive or file) is no exception.
void IndexTable::ApplyPositionUnits()
{
    TzObject* drive = mode_config::DriveOf(*this);
    const mode_config::DriveHooks* hooks = Record().drive;
    TzAttribute& user = Attr("User Defined Distance Per Motor Revolution");
    TzUnits* units = nullptr;
    // With a distance of, say, 4000 the units stay null, which takes them off the positions. With
    // 0 the drive's own units are looked up, and if they cannot be had the method leaves, since
    // going on with null would strip the units just the same.
    if (user.GetInternalAsUINT() == 0) {
        units = drive && hooks && hooks->units ? hooks->units(*drive, "PositionUnits") : nullptr;
        if (!units)
            return;
    }
    for (const Entry& e : m_entries)
        for (TzAttribute* a : {e.position, e.positionDisplay}) {
            a->SetUnitsObject(units);
            Send(a, TzUpdate::UnitsChanged);
        }
    // The follower position is on another page of the drive but is shown in the same units, so it
    // has to change together with the entries.
    if (TzAttribute* follower = FollowerPosition()) {
        follower->SetUnitsObject(units);
        Send(follower, TzUpdate::UnitsChanged);
    }
}

void IndexTable::Copy(TzObject* source, bool deep)
{
    if (!source)
        return;
    const bool brenn = m_variant.layout == IndexLayout::Brenn;
    // Done before the source is looked at, because it depends on this page's own drive and holds
    // whatever is copied.
    if (brenn && mode_config::DriveOf(*this) && DriveFirmware() < kUserDistanceFirmware)
        HideUserDistance();
    // A table of the same class is copied value by value: Brenn has its own routine and the others
    // use the base page's. Beyond this point the source is another kind of object, and a variant
    // that does not copy from other drives leaves its values as they are.
    if (source->GetClass() == Record().classId) {
        if (auto* theirs = dynamic_cast<IndexTable*>(source); theirs && brenn)
            CopyBrennTable(*theirs);
        else
            ModePage::Copy(source, deep);
        return;
    }
    if (!m_variant.copiesOtherDrives)
        return;
    if (brenn) {
        if (source->GetClass() == kPramoClassId)
            CopyFromPramo();
        return;
    }
    // The class named by the variant gives a table of fixed values. A Brenn source is the drive
    // itself, not its table, so CopyFromBrenn has to find the table beneath it. Any other class
    // changes nothing.
    if (source->GetClass() == m_variant.fixedFrom)
        CopyFixed(0);
    else if (source->GetClass() == kBrennClassId)
        CopyFromBrenn(*source);
}

namespace {

// A value read again from its page's storage (when asked) and set on the other page.
void CopyValue(TzAttribute* from, TzAttribute* to, bool refresh)
{
    if (!from || !to)
        return;
    if (refresh)
        from->Refresh(false);
    // The cast of the target is unchecked, so both attributes have to be of the same kind: a flag
    // may be copied only to a flag. For the other kinds a pair that is not made of two value
    // attributes is skipped.
    if (auto* flag = dynamic_cast<TzBoolAttribute*>(from))
        static_cast<TzBoolAttribute*>(to)->SetValue(flag->GetValue(), TzValueOrigin::Held);
    else if (Val(from) && Val(to))
        Val(to)->SetValue(Val(from)->GetValue(), TzValueOrigin::Held);
}

} // namespace

// From another Brenn table: its values read again. A source drive before 1.20.0 has no
// user distance: this page keeps its own. The display copies and ramp times follow.
void IndexTable::CopyBrennTable(IndexTable& theirs)
{
    TzAttribute* user = theirs.Find("User Defined Distance Per Motor Revolution");
    if (mode_config::DriveOf(theirs) && theirs.DriveFirmware() < kUserDistanceFirmware)
        user->SetReadable(false);
    else
        CopyValue(user, Find("User Defined Distance Per Motor Revolution"), true);
    CopyValue(theirs.Find("Auto Start Indexing"), Find("Auto Start Indexing"), true);
    CopyValue(theirs.Find("Abort Index Decel"), Find("Abort Index Decel"), true);
    CopyEntries(theirs);
}

int IndexTable::CopyEntries(IndexTable& theirs)
{
    // Stops at the shorter table and returns how many entries were copied, so that the caller can
    // fill the rest. Copying 64 entries into a longer table returns 64, the index of the first
    // entry still to be set.
    const int shared = std::min(theirs.EntryCount(), EntryCount());
    for (int i = 0; i < shared; ++i) {
        const Entry& from = theirs.At(i);
        const Entry& to = At(i);
        // The mode and action travel inside the options text, so they are not copied by
        // themselves. Both tables need an options composite, which Pramo entries do not have.
        from.options->Refresh(false);
        to.options->SetAsString(from.options->GetAsString(), TzValueOrigin::Held);
        for (auto [f, t] : {std::pair{from.position, to.position}, std::pair{from.dwell, to.dwell},
                            std::pair{from.velocity, to.velocity}, std::pair{from.accel, to.accel},
                            std::pair{from.decel, to.decel}, std::pair{from.next, to.next}})
            CopyValue(f, t, true);
    }
    return shared;
}

// A Pramo drive's table works otherwise: every entry starts as a new setup's, in drive
// units (as shown values they would leave the ranges on a linear motor or in English or
// User units).
void IndexTable::CopyFromPramo()
{
    static_cast<TzBoolAttribute&>(Attr("Auto Start Indexing")).SetValue(false, TzValueOrigin::Own);
    Attr("Abort Index Decel").SetInternalAsString("6250");
    for (const Entry& e : m_entries) {
        // "0001" is an incremental move that stops, the same as in a new Brenn entry. With the
        // position of 1000 each entry is a relative move, unlike a new entry, whose position is 0.
        e.options->SetAsString("0001", TzValueOrigin::Own);
        for (auto [a, value] : {std::pair{e.position, "1000"}, std::pair{e.dwell, "0"}, std::pair{e.velocity, "750"},
                                std::pair{e.accel, "6250"}, std::pair{e.decel, "6250"}, std::pair{e.next, "0"}})
            a->SetInternalAsString(value);
    }
}

// The values of a new table, in drive units whatever the drive's scales (a displayed value
// would be scaled once more on a linear motor).
void IndexTable::CopyFixed(int from)
{
    const auto set = [](TzAttribute* a, const char* value) {
        if (a)
            a->SetInternalAsString(value);
    };
    // The options are reset only when the whole table is. Called with a higher start, after
    // CopyEntries, it leaves the options already copied as they are and fills just the remaining
    // entries. The option names are those of the Vexa and Linear layouts, so a Brenn or Pramo
    // table must not come here.
    if (from == 0) {
        static_cast<TzBoolAttribute&>(Attr("Auto Start Indexing")).SetValue(false, TzValueOrigin::Own);
        set(&Attr("Abort Index Deceleration"), "6250");
        set(&Attr("User Defined Distance Per Motor Revolution"), "0");
        static_cast<TzBoolAttribute&>(Limits()).SetValue(false, TzValueOrigin::Own);
        set(&Attr("Positive Software Limit"), "2147483647");
        set(&Attr("Negative Software Limit"), "-2147483647");
        set(&Attr("Positive Deceleration Distance"), "0");
        set(&Attr("Negative Deceleration Distance"), "0");
        set(&Attr("Jog Velocity Command"), "50");
        set(&Attr("Jog Accel/Decel"), "6250");
    }
    for (int i = from; i < EntryCount(); ++i) {
        const Entry& e = At(i);
        e.options->SetAsString("0000", TzValueOrigin::Own);
        set(e.position, "0");
        set(e.dwell, "0");
        set(e.velocity, "750");
        set(e.accel, "6250");
        set(e.decel, "6250");
        set(e.next, "0");
    }
}

void IndexTable::CopyFromBrenn(TzObject& brenn)
{
    // The index table sits two levels down, under the drive's mode page. If either level is
    // absent, nothing at all is changed.
    TzObject* mode = brenn.GetChild(kBrennModeClassId);
    auto* theirs = mode ? dynamic_cast<IndexTable*>(mode->GetChild(kBrennIndexClassId)) : nullptr;
    if (!theirs)
        return;
    const auto value = CopyValue;
    value(theirs->Find("Auto Start Indexing"), Find("Auto Start Indexing"), true);
    // The two families name the same option differently, here and in the deceleration distances
    // below, so each pair of names has to be written out.
    value(theirs->Find("Abort Index Decel"), Find("Abort Index Deceleration"), true);
    value(theirs->Find("User Defined Distance Per Motor Revolution"),
          Find("User Defined Distance Per Motor Revolution"), true);
    const mode_config::DriveHooks* hooks = theirs->Record().drive;
    // The limits and deceleration distances come from the drive through its hooks, as the Brenn
    // table does not hold them. Without a hook this gives null, which CopyValue skips, so this
    // page keeps its own value. They are taken as held, without being read again.
    const auto drive = [&](const char* name) { return hooks && hooks->attribute ? hooks->attribute(brenn, name) : nullptr; };
    value(drive("Enable Software Limits"), &Limits(), false);
    value(drive("Positive Software Limit"), Find("Positive Software Limit"), false);
    value(drive("Negative Software Limit"), Find("Negative Software Limit"), false);
    value(drive("Positive Decel Distance"), Find("Positive Deceleration Distance"), false);
    value(drive("Negative Decel Distance"), Find("Negative Deceleration Distance"), false);
    // A Brenn table has no jog options, so these get the values of a new table. CopyFixed would
    // not set them, as it leaves the options alone when it starts after the first entry.
    Attr("Jog Velocity Command").SetInternalAsString("50");
    Attr("Jog Accel/Decel").SetInternalAsString("6250");
    CopyFixed(CopyEntries(*theirs));
}

} // namespace motion
