#include "drives/motion/TzIndexing.h"

#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzIndexedName.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace drive_param;

constexpr int FennId(int parameter, int index = 0xFFFF)
{
    return parameter << 16 | index;
}
constexpr int ParameterOf(int id)
{
    return (id >> 16) & 0x1FF;
}

constexpr double kMaxLong = 2147483647.0;
constexpr int kModeParameter = 0xAE;
constexpr int kStatusWord = 0xCF;
constexpr int kInputWord = 0xBA;
constexpr int kIndexingWord = 0xBB;

constexpr Option kModes[] = {{1, "Absolute"}, {0, "Incremental"}, {3, "Jog"}, {2, "Registration"}};
constexpr OptionList kModeList{Options::Long, 1, kModes};
constexpr Option kDirections[] = {{0, "Bi-directional"}, {1, "Forward Uni-directional"}, {2, "Reverse Uni-directional"}};
constexpr OptionList kDirectionList{Options::Long, 1, kDirections};
constexpr Option kActions[] = {
    {1, "Start next immediately"}, {2, "Start next on input"}, {3, "Start next without stopping"}, {0, "Stop"}};
constexpr OptionList kActionList{Options::Long, 1, kActions};

Def Ranged(int id, const char* name, Kind kind, int size, double min, double max, const char* value,
           const char* units = nullptr, const char* scale = nullptr, int precision = -1)
{
    return {.id = id, .name = name, .kind = kind, .size = size, .unitsObject = units, .scaleObject = scale,
            .precision = precision, .range = Range::Drive, .min = min, .max = max, .valueKind = Value::Internal,
            .value = value};
}
Def Plain(int id, const char* name, Kind kind, int size, const char* value, unsigned flags = 0)
{
    return {.id = id, .name = name, .kind = kind, .size = size,
            .valueKind = value ? Value::Internal : Value::None, .value = value, .flags = flags};
}
Def Bit(int word, int bit, const char* name)
{
    return {.id = FennId(word), .name = name, .kind = Kind::Bool, .size = word == kIndexingWord ? 2 : 4, .bit = bit,
            .flags = ReadOnly};
}
Def Choice(int id, const char* name, const OptionList& options, const char* position)
{
    return {.id = id, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = position,
            .options = &options};
}

std::vector<Def> FixedDefs()
{
    Def positionCommand = Plain(FennId(0x80), "Position Command", Kind::Long, 4, "0", ReadOnly);
    positionCommand.unitsObject = "TzFBPositionUnits";
    positionCommand.scaleObject = "TzFBPositionScale";
    Def actualPosition = Plain(FennId(0x7E), "Actual Position", Kind::Long, 4, "0", ReadOnly);
    actualPosition.unitsObject = "TzPositionUnits";
    actualPosition.scaleObject = "TzPositionScale";
    std::vector<Def> defs = {
        {.id = FennId(0x58), .name = "Auto Start Indexing", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
         .value = "false", .falseText = "Off", .trueText = "On"},
        Ranged(-1, "Index Number", Kind::Ulong, 1, 0, 63, "0"),
        Ranged(FennId(0xB9), "Abort Index Decel", Kind::Ulong, 4, 0, kMaxLong, "100000", "TzFBAccelUnits",
               "TzFBAccelScale"),
        Plain(FennId(0xAC), "Selected Index", Kind::Ulong, 1, nullptr, ReadOnly),
        Plain(FennId(0xAD), "Batch Count", Kind::Ulong, 2, "0", ReadOnly),
        positionCommand,
        actualPosition,
    };
    const Def bits[] = {
        Bit(kStatusWord, 2, "In Motion"),
        Bit(kStatusWord, 3, "In Dwell"),
        Bit(kStatusWord, 0, "At Home"),
        Bit(kStatusWord, 1, "Sequence Complete"),
        Bit(kStatusWord, 17, "Within Position Window"),
        Bit(kStatusWord, 16, "In Position"),
        Bit(kStatusWord, 4, "Registered"),
        Bit(kStatusWord, 12, "At Index 0 Position"),
        Bit(kStatusWord, 13, "At Index 1 Position"),
        Bit(kInputWord, 31, "Enable Active"),
        Bit(kInputWord, 1, "Pause Index"),
        Bit(kInputWord, 27, "Registration Sensor"),
        Bit(kInputWord, 25, "Start Index"),
        Bit(kInputWord, 2, "Stop Index"),
        Bit(kInputWord, 16, "Define Position"),
        Bit(kIndexingWord, 9, "Absolute Index Started before Homing"),
        Bit(kIndexingWord, 6, "End of Batch Count"),
        Bit(kIndexingWord, 2, "In Accel or Constant Velocity"),
        Bit(kIndexingWord, 3, "In Decel"),
        Bit(kIndexingWord, 10, "Index is Being Aborted"),
        Bit(kIndexingWord, 5, "Move Adjusted by Registration"),
        Bit(kIndexingWord, 7, "Negative Distance Index"),
        Bit(kIndexingWord, 11, "Previous Index with Nonzero Velocity"),
        Bit(kIndexingWord, 8, "Registration Input Seen"),
        Bit(kIndexingWord, 12, "Reversing Direction"),
        Bit(kIndexingWord, 0, "Start Index Execution"),
        Bit(kIndexingWord, 1, "Start New Index Execution"),
    };
    defs.insert(defs.end(), std::begin(bits), std::end(bits));
    return defs;
}

// The eleven fields of entry k, in field order. The selections hold positions in their
// lists: Mode starts at "Incremental", Action When Complete at "Stop" (both the drive value 0).
std::vector<Def> EntryDefs(int k)
{
    Def direction = Choice(FennId(0x1C6, k), "Absolute Direction", kDirectionList, "0");
    direction.firstVersion = 0x11D00;
    direction.flags = Hidden;
    Def registration = Ranged(FennId(0xB0, k), "Registration Distance", Kind::Ulong, 4, 0, kMaxLong, "1000",
                              "TzFBPositionUnits", "TzFBPositionScale");
    registration.flags = Hidden;
    Def dwell = Plain(FennId(0xB4, k), "Dwell", Kind::Ulong, 2, "0");
    dwell.units = "msec";
    return {
        Choice(FennId(kModeParameter, k), "Mode", kModeList, "1"),
        direction,
        Ranged(FennId(0xAF, k), "Distance", Kind::Long, 4, -kMaxLong, kMaxLong, "1000", "TzFBPositionUnits",
               "TzFBPositionScale"),
        Plain(FennId(0xB5, k), "Batch Count", Kind::Ulong, 2, "1"),
        dwell,
        registration,
        Ranged(FennId(0xB1, k), "Velocity", Kind::Ulong, 4, 0, kMaxLong, "100000", "TzFBVelocityUnits",
               "TzFBVelocityScale", 1),
        Ranged(FennId(0xB2, k), "Acceleration", Kind::Ulong, 4, 0, kMaxLong, "100000", "TzFBAccelUnits",
               "TzFBAccelScale"),
        Ranged(FennId(0xB3, k), "Deceleration", Kind::Ulong, 4, 0, kMaxLong, "100000", "TzFBAccelUnits",
               "TzFBAccelScale"),
        Ranged(FennId(0xB7, k), "Next Index", Kind::Ulong, 1, 0, 63, "0"),
        Choice(FennId(0xB6, k), "Action When Complete", kActionList, "3"),
    };
}

constexpr const char* kStatus[] = {"Selected Index", "Batch Count", "In Motion",     "In Dwell",
                                   "At Home",        "Sequence Complete", "Within Position Window",
                                   "In Position",    "Position Command",  "Actual Position"};
constexpr const char* kTurnOverFlags[] = {"Position Rollover", "Single-Turn Absolute"};
constexpr int kCommands[] = {TzIndexing::kStartIndex, TzIndexing::kStartHoming, TzIndexing::kStopHoming};

// The legacy parameter numbers of the first of the eight entries of each field.
enum LegacyNumber : int {
    kAutoStart = 150,
    kLegacyMode = 153,
    kLegacyDistance = 162,
    kLegacyBatch = 171,
    kLegacyDwell = 180,
    kLegacyRegistration = 189,
    kLegacyVelocity = 198,
    kLegacyAcceleration = 207,
    kLegacyDeceleration = 216,
    kLegacyAction = 234,
    kLegacyNext = 243,
};
constexpr int kLegacyEntries = 8;

} // namespace

TzIndexing::TzIndexing() = default;

TzIndexing::~TzIndexing()
{
    StopObserving();
}

void TzIndexing::StopObserving()
{
    for (TzAttribute* flag : m_driveFlags)
        flag->RemoveObserver(this);
    m_driveFlags.clear();
    for (const auto& entry : m_entries)
        entry[kMode]->RemoveObserver(this);
}

void TzIndexing::Init()
{
    StopObserving();
    m_names.clear();
    TzDrivePage::Init();
    SetVersion(legacy::kFennVersion);
    GetName()->SetValue("Indexing", TzValueOrigin::Own);
    m_defs = FixedDefs();
    const std::size_t fixed = m_defs.size();
    for (int k = 0; k < kEntries; ++k) {
        const std::vector<Def> entry = EntryDefs(k);
        m_defs.insert(m_defs.end(), entry.begin(), entry.end());
    }
    m_params.Build(m_defs);

    const std::vector<TzAttribute*>& all = m_params.All();
    m_entries.assign(kEntries, {});
    for (int k = 0; k < kEntries; ++k)
        for (int f = 0; f < kFields; ++f)
            m_entries[static_cast<std::size_t>(k)][static_cast<std::size_t>(f)] =
                all[fixed + static_cast<std::size_t>(k * kFields + f)];

    AddProperty(&Attr("Auto Start Indexing"));
    AddProperty(&Attr("Abort Index Decel"));
    for (const auto& entry : m_entries)
        for (TzAttribute* field : entry)
            AddProperty(field);
    for (const char* name : kStatus)
        AddStatus(&Attr(name));
    DefineCommands(kCommands);

    for (const auto& entry : m_entries) {
        auto* mode = static_cast<TzIndexSelection*>(entry[kMode]);
        mode->AddObserver(this);
        auto name = std::make_unique<TzIndexedName>(mode, entry[kDistance], 4);
        // By the Mode's position: Absolute, Incremental, Jog, Registration.
        name->AddName(0, "Position");
        name->AddName(1, "Distance");
        name->AddName(2, "Maximum Distance");
        name->AddName(3, "Distance");
        m_names.push_back(std::move(name));
    }
    ObserveDrive();
}

void TzIndexing::ObserveDrive()
{
    if (!m_driveFlags.empty())
        return;
    TzObject* mode = GetParent();
    auto* drive = dynamic_cast<TzDrive*>(mode ? mode->GetParent() : nullptr);
    if (!drive)
        return;
    for (const char* name : kTurnOverFlags)
        for (TzAttribute* attribute : drive->Parameters().All())
            if (attribute->GetName() == name) {
                attribute->AddObserver(this);
                m_driveFlags.push_back(attribute);
            }
    for (int k = 0; k < kEntries; ++k)
        ShowFieldsOf(k);
}

bool TzIndexing::TurnsOver() const
{
    return std::any_of(m_driveFlags.begin(), m_driveFlags.end(), [](TzAttribute* flag) {
        if (flag->IsHidden())
            return false;
        if (auto* on = dynamic_cast<TzBoolAttribute*>(flag))
            return on->GetValue();
        return flag->GetInternalAsUINT() == 1;
    });
}

void TzIndexing::ShowFieldsOf(int entry)
{
    const std::string mode = Entry(entry, kMode).GetAsString();
    Entry(entry, kRegistrationDistance).SetHidden(mode != "Registration");
    Entry(entry, kAbsoluteDirection).SetHidden(!(mode == "Absolute" && TurnsOver()));
}

void TzIndexing::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    for (auto it = m_driveFlags.begin(); it != m_driveFlags.end(); ++it) {
        if (subject != static_cast<platform::Subject*>(*it))
            continue;
        if (reason == TzUpdate::Destroying) {
            m_driveFlags.erase(it);
            return;
        }
        if (reason == TzUpdate::ValueChanged)
            for (int k = 0; k < kEntries; ++k)
                ShowFieldsOf(k);
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    for (int k = 0; k < kEntries; ++k)
        if (subject == static_cast<platform::Subject*>(&Entry(k, kMode))) {
            ShowFieldsOf(k);
            return;
        }
}

void TzIndexing::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzAttribute& indexNumber = Attr("Index Number");
    indexNumber.Define(device && !device->IsOffLine() ? kOnLineIndexNumber : -1);
    if (device && !device->IsOffLine())
        for (TzAttribute* flag : std::vector<TzAttribute*>(m_driveFlags))
            flag->Refresh(false);
    TzDrivePage::Attach(device, instance, version);
}

void TzIndexing::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<TzIndexing*>(source);
    if (!from || from == this)
        return;
    const AttributeList& mine = GetProperties();
    const AttributeList& theirs = from->GetProperties();
    const std::size_t count = std::min(mine.size(), theirs.size());
    for (std::size_t i = 0; i < count; ++i) {
        TzAttribute* to = mine[i];
        TzAttribute* value = theirs[i];
        if (to == GetName() || value == from->GetName())
            continue;
        // Each entry begins with its Mode: the user may stop between two entries.
        if (ParameterOf(to->GetAttribute()) == kModeParameter && to->GetAttribute() != -1 && CopyCancelled())
            return;
        TzCopyProperty(*value, *to, from->GetClass() == GetClass());
    }
}

void TzIndexing::ConvertLegacyParameters(TzIvoConverter* converter)
{
    if (!converter || converter->GetValues().modelCode < 6)
        return;
    const double lines = TzMotorFenn::LinesAbove(*this);
    const auto value = [&](int number, int k) { return converter->GetParameter(number + k); };
    const auto upTo = [&](double x, int k, const char* what) -> std::uint32_t {
        if (x > kMaxLong) {
            converter->AddResultLine(
                platform::FormatC("Warning: Index #%d %s value out of range. Setting to max allowed.", k, what));
            return 2147483647u;
        }
        return x > 0 ? static_cast<std::uint32_t>(x) : 0u;
    };
    const bool withActions = converter->GetValues().modelCode >= 7;

    static_cast<TzBoolAttribute&>(Attr("Auto Start Indexing")).SetValue(converter->GetParameter(kAutoStart) != 0, TzValueOrigin::Held);
    for (int k = 0; k < kLegacyEntries; ++k) {
        legacy::SelectValue(&Entry(k, kMode), static_cast<int>(value(kLegacyMode, k)));

        const std::int64_t distance = value(kLegacyDistance, k);
        std::int32_t d = static_cast<std::int32_t>(std::clamp<std::int64_t>(distance, -2147483647, 2147483647));
        if (distance > 2147483647)
            converter->AddResultLine(
                platform::FormatC("Warning: Index #%d distance value out of range. Setting to max allowed.", k));
        else if (distance < -2147483647)
            converter->AddResultLine(
                platform::FormatC("Warning: Index #%d distance value out of range. Setting to min allowed.", k));
        static_cast<TzLongAttribute&>(Entry(k, kDistance)).SetInternalValue(d);

        std::int64_t registration = value(kLegacyRegistration, k);
        if (registration < 0) {
            converter->AddResultLine(platform::FormatC(
                "Warning: Index #%d Registration Distance value out of range. Setting to min allowed.", k));
            registration = 0;
        }
        static_cast<TzUlongAttribute&>(Entry(k, kRegistrationDistance))
            .SetInternalValue(static_cast<std::uint32_t>(std::min<std::int64_t>(registration, 4294967295)));

        const double velocity = static_cast<double>(value(kLegacyVelocity, k)) * 4 * lines / 3932160 + 0.5;
        static_cast<TzUlongAttribute&>(Entry(k, kVelocity)).SetInternalValue(upTo(velocity, k, "velocity"));
        const double acceleration = static_cast<double>(value(kLegacyAcceleration, k)) * (lines * 4) / 60 + 0.5;
        static_cast<TzUlongAttribute&>(Entry(k, kAcceleration)).SetInternalValue(upTo(acceleration, k, "Acceleration"));
        const double deceleration = static_cast<double>(value(kLegacyDeceleration, k)) * (lines * 4) / 60 + 0.5;
        static_cast<TzUlongAttribute&>(Entry(k, kDeceleration)).SetInternalValue(upTo(deceleration, k, "Deceleration"));

        static_cast<TzUlongAttribute&>(Entry(k, kBatchCount))
            .SetInternalValue(static_cast<std::uint32_t>(value(kLegacyBatch, k)));
        static_cast<TzUlongAttribute&>(Entry(k, kDwell)).SetInternalValue(static_cast<std::uint32_t>(value(kLegacyDwell, k)));
        if (withActions) {
            legacy::SelectValue(&Entry(k, kActionWhenComplete), static_cast<int>(value(kLegacyAction, k)));
            static_cast<TzUlongAttribute&>(Entry(k, kNextIndex))
                .SetInternalValue(static_cast<std::uint32_t>(value(kLegacyNext, k)));
        }
    }
}
