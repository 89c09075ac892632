#include "drives/motion/IndexTable.h"

#include "drives/models/VexaADrive.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzObject.h"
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

constexpr double kMaxLong = 2147483647;

// The page classes: VexaA, VexaAB, VexaAD, VexaT, Brenn.
const IndexVariant kVariants[] = {
    {.classId = -595},
    {.classId = -895},
    {.classId = -1295},
    {.classId = -695, .extraOptions = true, .derived = false, .rampsAsTimes = true, .copiesOtherDrives = false},
    {.classId = -114, .entries = 64, .dataClass = 6, .derived = false, .copiesOtherDrives = false, .minimal = true},
};

constexpr Option kModes[] = {{0, "Absolute"}, {1, "Incremental"}};
constexpr OptionList kModeList{Options::Long, 1, std::span<const Option>(kModes)};
constexpr Option kActions[] = {{1, "Start Next Index"}, {2, "Wait for Start"}, {0, "Stop"}};
constexpr OptionList kActionList{Options::Long, 1, std::span<const Option>(kActions)};
constexpr Option kGainBanks[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}};
constexpr OptionList kGainBankList{Options::Long, 2, std::span<const Option>(kGainBanks)};
constexpr Option kOnOff[] = {{0, "Disable"}, {1, "Enable"}};
constexpr OptionList kOnOffList{Options::Long, 2, std::span<const Option>(kOnOff)};

// The VexaT registers of the options; the entries have none.
constexpr ModbusAddress kVexaTRegisters[] = {
    {Id(9, 0), 5000},     {Id(9, 1), 5001, 4},  {Id(9, 2), 5003, 4},  {Id(9, 3), 5005, 4},  {Id(9, 4), 5007},
    {Id(9, 5), 5008, 4},  {Id(9, 6), 5010, 4},  {Id(9, 7), 5012, 4},  {Id(9, 8), 5014},     {Id(9, 9), 5015, 4},
    {Id(9, 10), 5017},    {Id(9, 11), 5018},    {Id(9, 12), 5019},    {Id(9, 13), 5020},
};

Def Flag(int id, const char* name)
{
    return {.id = id, .name = name, .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
            .falseText = "Disable", .trueText = "Enable"};
}

Def Number(int id, const char* name, Kind kind, double min, double max, const char* value)
{
    return {.id = id, .name = name, .kind = kind, .range = Range::Drive, .min = min, .max = max,
            .valueKind = Value::Internal, .value = value};
}

Def Scaled(Def def, const char* kind, int precision, const char* rotary, const char* linear)
{
    const std::string units = std::string(kind) + "Units";
    const std::string scale = std::string(kind) + "Scale";
    // The kinds are the drive's own names; the texts outlive every page.
    static std::deque<std::string> names;
    def.unitsObject = names.emplace_back(units).c_str();
    def.scaleObject = names.emplace_back(scale).c_str();
    def.precision = precision;
    def.rotary = rotary;
    def.linear = linear;
    return def;
}

std::vector<Def> OptionDefs(const IndexVariant& v)
{
    const auto id = [&](int number) { return Id(v.dataClass, number); };
    if (v.minimal)
        return {
            Flag(id(0), "Auto Start Indexing"),
            Number(id(1), "Abort Index Decel", Kind::Ulong, 1, kMaxLong, "6250"),
            Number(id(7), "User Defined Distance Per Motor Revolution", Kind::Ulong, 0, kMaxLong, "0"),
        };
    Def gainBank{.id = id(10), .name = "Gain Bank Select", .kind = Kind::Choice, .units = "Gains",
                 .valueKind = Value::Text, .value = "1st", .options = &kGainBankList};
    Def collision{.id = id(13), .name = "Collision Detection", .kind = Kind::Choice, .valueKind = Value::Text,
                  .value = "Disable", .options = &kOnOffList};
    Def threshold = Number(id(11), "Collision Detection Current Threshold", Kind::Long, 0, 500, "350");
    threshold.units = "%";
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
    Def status[3] = {
        {.id = Id(4, 30), .name = "In Motion", .kind = Kind::Bool, .bit = 0, .flags = ReadOnly},
        {.id = Id(4, 30), .name = "In Dwell", .kind = Kind::Bool, .bit = 1, .flags = ReadOnly},
        {.id = Id(4, 30), .name = "Axis Homed", .kind = Kind::Bool, .bit = 2, .flags = ReadOnly},
    };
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

// The records of entry i, composite first (its fields follow it).
std::vector<Def> EntryDefs(const IndexVariant& v, int i)
{
    const auto id = [&](int number) { return Id(v.dataClass, number + i); };
    static std::deque<std::string> displayNames;
    Def options{.id = id(2000), .name = "Index Options", .kind = Kind::Composite, .valueKind = Value::Text,
                .value = "0000", .flags = Bitfield | Hidden};
    Def dwell = Number(id(7000), "Dwell", Kind::Ulong, 0, 65535, "0");
    dwell.size = 2;
    dwell.units = "ms";
    Def next = Number(id(12000), "Next Index", Kind::Ulong, 0, 127, "0");
    if (v.minimal) {
        // The Brenn table: its columns lie a hundred ids apart, from 200.
        Def brennOptions = options;
        brennOptions.id = id(200);
        brennOptions.value = "0001";
        Def brennDwell = dwell;
        brennDwell.id = id(700);
        return {brennOptions,
                Number(id(400), "Distance or Position", Kind::Long, -kMaxLong, kMaxLong, "0"),
                brennDwell,
                Number(id(800), "Velocity", Kind::Ulong, 1, 6000, "750"),
                Number(id(1000), "Acceleration", Kind::Ulong, 1, kMaxLong, "6250"),
                Number(id(1100), "Deceleration", Kind::Ulong, 1, kMaxLong, "6250"),
                Number(id(1200), "Next Index", Kind::Ulong, 0, 63, "0")};
    }
    Def mode{.id = -1, .name = "Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Absolute",
             .composite = "Index Options", .start = 3, .length = 1, .options = &kModeList};
    Def action{.id = -1, .name = "Action When Complete", .kind = Kind::Choice, .valueKind = Value::Text,
               .value = "Stop", .composite = "Index Options", .start = 2, .length = 1, .options = &kActionList};
    const Def position =
        Scaled(Number(id(4000), "Position/Distance", Kind::Long, -kMaxLong, kMaxLong, "0"), "Position", -1, nullptr,
               nullptr);
    Def display = position;
    display.id = -1;
    display.name = displayNames.emplace_back("Index #" + std::to_string(i) + " : Distance or Position").c_str();
    Def accel = Number(id(10000), "Acceleration", Kind::Ulong, 1, kMaxLong, "6250");
    Def decel = Number(id(11000), "Deceleration", Kind::Ulong, 1, kMaxLong, "6250");
    if (v.rampsAsTimes) {
        accel.units = "ms";
        decel.units = "ms";
    } else {
        accel = Scaled(accel, "Accel", 2, "62.50", "6.250");
        decel = Scaled(decel, "Accel", 2, "62.50", "6.250");
    }
    Def time = Number(-1, "Acceleration Time", Kind::Ulong, 0, kMaxLong, "200");
    time.units = "ms";
    time.rotary = "200";
    time.linear = "120";
    time.flags = Disabled;
    Def decelTime = time;
    decelTime.name = "Deceleration Time";
    return {options,
            mode,
            action,
            position,
            display,
            dwell,
            Scaled(Number(id(8000), "Velocity", Kind::Ulong, 1, 6000, "750"), "Velocity", 1, "750", "0.750"),
            accel,
            time,
            decel,
            decelTime,
            next};
}

// The records of a variant, made once and kept for the life of the program: the builders
// keep pointers to them.
struct VariantDefs {
    std::vector<Def> options;
    std::vector<std::vector<Def>> entries;
};

const VariantDefs& DefsOf(const IndexVariant& v)
{
    static std::map<int, VariantDefs> made;
    auto [it, added] = made.try_emplace(v.classId);
    if (added) {
        it->second.options = OptionDefs(v);
        for (int i = 0; i < v.entries; ++i)
            it->second.entries.push_back(EntryDefs(v, i));
    }
    return it->second;
}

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

} // namespace

const IndexVariant& IndexVariantOf(int classId)
{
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
    StopObserving();
}

std::span<const drive_param::Def> IndexTable::Definitions() const
{
    return DefsOf(m_variant).options;
}

void IndexTable::Init()
{
    StopObserving();
    m_entries.clear();
    m_entryBuilders.clear();
    ModePage::Init();
}

void IndexTable::BuildEntries()
{
    const VariantDefs& defs = DefsOf(m_variant);
    const bool minimal = m_variant.minimal;
    for (const std::vector<Def>& table : defs.entries) {
        auto builder = std::make_unique<drive_param::Builder>(this, GetDevice());
        ConnectToDrive(*builder);
        builder->Build(table);
        builder->AssignUnitObjects();
        Entry entry;
        entry.options = &builder->Get("Index Options");
        entry.position = &builder->Get(minimal ? "Distance or Position" : "Position/Distance");
        entry.dwell = &builder->Get("Dwell");
        entry.velocity = &builder->Get("Velocity");
        entry.accel = &builder->Get("Acceleration");
        entry.decel = &builder->Get("Deceleration");
        entry.next = &builder->Get("Next Index");
        if (!minimal) {
            entry.mode = &builder->Get("Mode");
            entry.action = &builder->Get("Action When Complete");
            entry.positionDisplay = builder->All()[4];
            entry.positionDisplay->SetReadable(false);
            entry.accelTime = &builder->Get("Acceleration Time");
            entry.decelTime = &builder->Get("Deceleration Time");
        }
        m_entries.push_back(entry);
        m_entryBuilders.push_back(std::move(builder));
    }
}

void IndexTable::List()
{
    BuildEntries();
    const auto add = [&](const char* name) { AddProperty(&Attr(name)); };
    if (m_variant.minimal) {
        for (const char* name : {"Auto Start Indexing", "Abort Index Decel", "User Defined Distance Per Motor Revolution"})
            add(name);
        for (const Entry& e : m_entries)
            for (TzAttribute* a : {e.options, e.position, e.dwell, e.velocity, e.accel, e.decel, e.next})
                AddProperty(a);
        return;
    }
    for (const char* name : {"Auto Start Indexing", "Abort Index Deceleration",
                             "User Defined Distance Per Motor Revolution", "Software Limits", "Positive Software Limit",
                             "Negative Software Limit", "Positive Deceleration Distance",
                             "Negative Deceleration Distance", "Jog Velocity Command", "Jog Accel/Decel"})
        add(name);
    if (m_variant.extraOptions) {
        for (const char* name : {"Gain Bank Select", "Collision Detection", "Collision Detection Current Threshold",
                                 "Compliance Current Limit"})
            add(name);
        // Only the options have registers.
        const_cast<drive_param::Builder&>(Parameters()).SetModbusAddresses(kVexaTRegisters);
    }
    for (const Entry& e : m_entries)
        for (TzAttribute* a : {e.options, e.position, e.positionDisplay, e.dwell, e.velocity, e.accel, e.accelTime,
                               e.decel, e.decelTime, e.next})
            AddProperty(a);
    for (const char* name : {"In Motion", "In Dwell", "Axis Homed"})
        AddStatus(&Attr(name));

    // Observed: the options a change of which matters, and per entry what the derived
    // values follow.
    for (const char* name : {"Auto Start Indexing", "Abort Index Deceleration",
                             "User Defined Distance Per Motor Revolution", "Software Limits", "Positive Software Limit",
                             "Negative Software Limit", "Positive Deceleration Distance",
                             "Negative Deceleration Distance", "Gain Bank Select",
                             "Collision Detection Current Threshold", "Compliance Current Limit",
                             "Collision Detection"})
        m_observed.push_back(&Attr(name));
    for (const Entry& e : m_entries)
        for (TzAttribute* a : {e.position, e.velocity, e.accel, e.decel})
            m_observed.push_back(a);
    for (TzAttribute* a : m_observed)
        a->AddObserver(this);
}

void IndexTable::StopObserving()
{
    for (TzAttribute* a : m_observed)
        a->RemoveObserver(this);
    m_observed.clear();
}

TzAttribute* IndexTable::FollowerPosition() const
{
    auto* drive = dynamic_cast<Drive*>(mode_config::DriveOf(*this));
    TzObject* tuning = drive ? drive->GetTuning() : nullptr;
    if (!tuning)
        return nullptr;
    for (auto* list : {&tuning->GetStatus(), &tuning->GetProperties()})
        for (TzAttribute* a : *list)
            if (a->GetName() == "Follower Position" && a->GetAttribute() == Id(4, 4))
                return a;
    return nullptr;
}

void IndexTable::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason != TzUpdate::ValueChanged && reason != TzUpdate::ValueWritten)
        return;
    auto* drive = dynamic_cast<VexaADrive*>(mode_config::DriveOf(*this));
    if (!drive)
        return;
    TzAttribute* user = Find("User Defined Distance Per Motor Revolution");
    if (reason == TzUpdate::ValueWritten) {
        // Both take effect only after the drive resets.
        if (subject == user || subject == Find("Auto Start Indexing"))
            drive->ScheduleResetPrompt();
        return;
    }
    if (subject == user) {
        ApplyPositionUnits();
        return;
    }
    if (!m_variant.derived)
        return;
    for (int i = 0; i < EntryCount(); ++i) {
        const Entry& e = m_entries[static_cast<std::size_t>(i)];
        const bool velocity = subject == e.velocity;
        if (velocity || subject == e.accel || subject == e.decel) {
            UpdateRamps(i, velocity || subject == e.accel, velocity || subject == e.decel);
            return;
        }
        if (subject == e.position) {
            // A notice that changes nothing held (a scale change, or the drive's units going
            // as the drive is deleted) writes nothing.
            const std::string held = e.position->GetInternalAsString();
            if (e.positionDisplay->GetInternalAsString() != held) {
                e.positionDisplay->SetInternalAsString(held);
                e.positionDisplay->Refresh(true);
            }
            return;
        }
    }
}

void IndexTable::UpdateRamps(int index, bool accel, bool decel)
{
    auto* drive = dynamic_cast<VexaADrive*>(mode_config::DriveOf(*this));
    const Entry& e = At(index);
    const unsigned velocity = e.velocity->GetInternalAsUINT();
    const auto set = [&](TzAttribute* rate, TzAttribute* time) {
        const double ramp = drive->CalcIndexRampTime(static_cast<double>(rate->GetInternalAsUINT()), velocity);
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
    auto* drive = dynamic_cast<VexaADrive*>(mode_config::DriveOf(*this));
    TzAttribute& user = Attr("User Defined Distance Per Motor Revolution");
    TzUnits* units = nullptr;
    if (user.GetInternalAsUINT() == 0) {
        units = drive ? drive->UnitsObjectOf("PositionUnits") : nullptr;
        if (!units)
            return;
    }
    for (const Entry& e : m_entries)
        for (TzAttribute* a : {e.position, e.positionDisplay}) {
            a->SetUnitsObject(units);
            Send(a, TzUpdate::UnitsChanged);
        }
    if (TzAttribute* follower = FollowerPosition()) {
        follower->SetUnitsObject(units);
        Send(follower, TzUpdate::UnitsChanged);
    }
}

void IndexTable::Copy(TzObject* source, bool deep)
{
    if (!source)
        return;
    if (source->GetClass() == Record().classId) {
        ModePage::Copy(source, deep);
        return;
    }
    if (!m_variant.copiesOtherDrives)
        return;
    if (source->GetClass() == kVexaNClassId)
        CopyFixed(0);
    else if (source->GetClass() == kBrennClassId)
        CopyFromBrenn(*source);
}

// The values of a new table, in drive units whatever the drive's scales (a displayed value
// would be scaled once more on a linear motor).
void IndexTable::CopyFixed(int from)
{
    const auto set = [](TzAttribute* a, const char* value) {
        if (a)
            a->SetInternalAsString(value);
    };
    if (from == 0) {
        static_cast<TzBoolAttribute&>(Attr("Auto Start Indexing")).SetValue(false);
        set(&Attr("Abort Index Deceleration"), "6250");
        set(&Attr("User Defined Distance Per Motor Revolution"), "0");
        static_cast<TzBoolAttribute&>(Attr("Software Limits")).SetValue(false);
        set(&Attr("Positive Software Limit"), "2147483647");
        set(&Attr("Negative Software Limit"), "-2147483647");
        set(&Attr("Positive Deceleration Distance"), "0");
        set(&Attr("Negative Deceleration Distance"), "0");
        set(&Attr("Jog Velocity Command"), "50");
        set(&Attr("Jog Accel/Decel"), "6250");
    }
    for (int i = from; i < EntryCount(); ++i) {
        const Entry& e = At(i);
        e.options->SetAsString("0000");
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
    TzObject* mode = brenn.GetChild(kBrennModeClassId);
    auto* theirs = mode ? dynamic_cast<IndexTable*>(mode->GetChild(kBrennIndexClassId)) : nullptr;
    if (!theirs)
        return;
    const auto value = [](TzAttribute* from, TzAttribute* to, bool refresh) {
        if (!from || !to)
            return;
        if (refresh)
            from->Refresh(false);
        if (auto* flag = dynamic_cast<TzBoolAttribute*>(from))
            static_cast<TzBoolAttribute*>(to)->SetValue(flag->GetValue());
        else if (Val(from) && Val(to))
            Val(to)->SetValue(Val(from)->GetValue());
    };
    value(theirs->Find("Auto Start Indexing"), Find("Auto Start Indexing"), true);
    value(theirs->Find("Abort Index Decel"), Find("Abort Index Deceleration"), true);
    value(theirs->Find("User Defined Distance Per Motor Revolution"),
          Find("User Defined Distance Per Motor Revolution"), true);
    const mode_config::DriveHooks* hooks = theirs->Record().drive;
    const auto drive = [&](const char* name) { return hooks && hooks->attribute ? hooks->attribute(brenn, name) : nullptr; };
    value(drive("Enable Software Limits"), Find("Software Limits"), false);
    value(drive("Positive Software Limit"), Find("Positive Software Limit"), false);
    value(drive("Negative Software Limit"), Find("Negative Software Limit"), false);
    value(drive("Positive Decel Distance"), Find("Positive Deceleration Distance"), false);
    value(drive("Negative Decel Distance"), Find("Negative Deceleration Distance"), false);
    Attr("Jog Velocity Command").SetInternalAsString("50");
    Attr("Jog Accel/Decel").SetInternalAsString("6250");
    const int shared = std::min(theirs->EntryCount(), EntryCount());
    for (int i = 0; i < shared; ++i) {
        const Entry& from = theirs->At(i);
        const Entry& to = At(i);
        from.options->Refresh(false);
        to.options->SetAsString(from.options->GetAsString());
        for (auto [f, t] : {std::pair{from.position, to.position}, std::pair{from.dwell, to.dwell},
                            std::pair{from.velocity, to.velocity}, std::pair{from.accel, to.accel},
                            std::pair{from.decel, to.decel}, std::pair{from.next, to.next}})
            value(f, t, true);
    }
    CopyFixed(shared);
}

} // namespace motion
