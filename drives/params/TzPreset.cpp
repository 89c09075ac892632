#include "drives/params/TzPreset.h"

#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/params/TzOperMode.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "platform/CText.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace drive_param;

constexpr int FennId(int parameter, int index = 0xFFFF)
{
    return parameter << 16 | index;
}

constexpr double kMaxLong = 2147483647.0;
constexpr int kSelectParameter = 0xBA;

constexpr const char* kPresetNames[TzPreset::kEntries] = {"Preset 0", "Preset 1", "Preset 2", "Preset 3",
                                                          "Preset 4", "Preset 5", "Preset 6", "Preset 7"};
constexpr const char* kLineNames[TzPreset::kSelectLines] = {"Preset Select Line 0", "Preset Select Line 1",
                                                            "Preset Select Line 2", "Preset Select Line 3",
                                                            "Preset Select Line 4", "Preset Select Line 5"};

Def Ranged(int id, const char* name, Kind kind, const char* units, const char* scale, double min, double max,
          const char* value, int size = 4, int precision = -1)
{
    return {.id = id, .name = name, .kind = kind, .size = size, .unitsObject = units, .scaleObject = scale,
            .precision = precision, .range = Range::Drive, .min = min, .max = max, .valueKind = Value::Internal,
            .value = value};
}

// A scaled legacy value as a drive value: rounded half up, then cut toward zero, clamped to
// the 32-bit range with a warning.
std::int32_t Clamped(double x, TzIvoConverter& converter, const std::string& max, const std::string& min)
{
    if (x > kMaxLong) {
        converter.AddResultLine(max);
        return 2147483647;
    }
    if (x < -kMaxLong) {
        converter.AddResultLine(min);
        return -2147483647;
    }
    return static_cast<std::int32_t>(std::trunc(x));
}

} // namespace

bool TzPreset::HasIndexing() const
{
    const TzObject* mode = GetParent();
    return !mode || mode->GetClass() == TzOperMode::kIndexingClassId;
}

void TzPreset::Init()
{
    TzDrivePage::Init();
    SetVersion(legacy::kFennVersion);
    GetName()->SetValue("Preset", TzValueOrigin::Own);
    // Without indexing the position values of the entries are the page's own.
    const bool stored = HasIndexing();
    const auto positionId = [&](int parameter, int k) { return stored ? FennId(parameter, k) : -1; };
    m_defs.clear();
    for (int k = 0; k < kEntries; ++k) {
        m_defs.push_back(Ranged(FennId(0x5B, k), kPresetNames[k], Kind::Long, "TzVelocityUnits", "TzVelocityScale",
                               -kMaxLong, kMaxLong, "0", 4, 1));
        m_defs.push_back(Ranged(FennId(0x5C, k), kPresetNames[k], Kind::Long, "TzCurrentUnits", "TzCurrentScale", -32767,
                               32767, "0", 2, 2));
        m_defs.push_back(Ranged(positionId(0x0D, k), "Position", Kind::Long, "TzFBPositionUnits", "TzFBPositionScale",
                               -kMaxLong, kMaxLong, "0"));
        m_defs.push_back(Ranged(positionId(0x0E, k), "Velocity", Kind::Ulong, "TzFBVelocityUnits",
                               "TzFBVelocityScale", 0, kMaxLong, "100000", 4, 1));
        m_defs.push_back(Ranged(positionId(0x2B, k), "Acceleration", Kind::Ulong, "TzFBAccelUnits", "TzFBAccelScale",
                               0, kMaxLong, "100000"));
        m_defs.push_back(Ranged(positionId(0x93, k), "Deceleration", Kind::Ulong, "TzFBAccelUnits", "TzFBAccelScale",
                               0, kMaxLong, "100000"));
    }
    for (int n = 0; n < kSelectLines; ++n)
        m_defs.push_back({.id = FennId(kSelectParameter), .name = kLineNames[n], .kind = Kind::Bool, .bit = 8 + n,
                          .flags = ReadOnly});
    m_defs.push_back({.id = FennId(0xA9), .name = "Accel/Decel Limits", .kind = Kind::Bool, .size = 1,
                      .valueKind = Value::Text, .value = "true", .falseText = "Inactive", .trueText = "Active"});
    m_defs.push_back(
        Ranged(FennId(0x5F), "Acceleration", Kind::Ulong, "FennAccelUnits", "FennAccelScale", 0, kMaxLong, "100000"));
    m_defs.push_back(
        Ranged(FennId(0x60), "Deceleration", Kind::Ulong, "FennAccelUnits", "FennAccelScale", 0, kMaxLong, "100000"));
    m_defs.push_back({.id = FennId(kSelectParameter), .name = "Define Position", .kind = Kind::Bool, .bit = 16,
                      .flags = ReadOnly});
    m_params.Build(m_defs);

    // The builder's attributes in definition order: six per entry, then the rest.
    const std::vector<TzAttribute*> all = m_params.All();
    std::size_t at = 0;
    for (Entry& entry : m_entries)
        entry = {all[at], all[at + 1], all[at + 2], all[at + 3], all[at + 4], all[at + 5]}, at += 6;
    for (TzAttribute*& line : m_selectLines)
        line = all[at++];
    m_limits = all[at++];
    m_acceleration = all[at++];
    m_deceleration = all[at++];
    m_definePosition = all[at++];
    for (const Entry& entry : m_entries)
        for (TzAttribute* attribute : {entry.velocity, entry.current, entry.position, entry.moveVelocity,
                                       entry.acceleration, entry.deceleration})
            AddProperty(attribute);
    for (TzAttribute* attribute : {m_limits, m_acceleration, m_deceleration})
        AddProperty(attribute);
}

void TzPreset::ImportPar(TzIvoConverter& converter)
{
    const TzIvoConverter::Values& file = converter.GetValues();
    // The motor's encoder lines per revolution give the drive's velocity unit.
    double lines = 0;
    const TzObject* mode = GetParent();
    if (auto* drive = dynamic_cast<const TzDrive*>(mode ? mode->GetParent() : nullptr))
        if (TzMotorFenn* motor = drive->GetMotor())
            if (auto* attribute = dynamic_cast<TzValAttribute*>(motor->Find("Lines/Revolution")))
                lines = attribute->GetValue();
    for (int k = 0; k < kEntries; ++k) {
        const double x = lines * (static_cast<double>(file.presetVelocity[k]) * 4) / 3932160 + 0.5;
        const std::int32_t velocity =
            Clamped(x, converter,
                    platform::FormatC("Warning: Preset #%d Velocity value is out of range. Setting to max allowed.", k),
                    platform::FormatC("Warning: Preset #%d Velocity value is out of range. Setting to min allowed.", k));
        m_entries[static_cast<std::size_t>(k)].velocity->SetInternalAsString(std::to_string(velocity));
        m_entries[static_cast<std::size_t>(k)].current->SetInternalAsString(std::to_string(file.presetCurrent[k]));
    }
    // The limits are unsigned: above the range they take the largest value, below 0 they
    // take 0 (a negative value would wrap to a huge one).
    const auto limit = [&](std::int64_t value, TzAttribute& target, const char* what) {
        const double y = static_cast<double>(value) * 4 * lines / 60 + 0.5;
        std::int64_t stored = static_cast<std::int64_t>(std::trunc(y));
        if (y > kMaxLong) {
            converter.AddResultLine(platform::FormatC(
                "Warning: Preset %s limit value is out of range. Setting to max allowed.", what));
            stored = 2147483647;
        } else if (stored < 0) {
            converter.AddResultLine(platform::FormatC(
                "Warning: Preset %s limit value is out of range. Setting to min allowed.", what));
            stored = 0;
        }
        target.SetInternalAsString(std::to_string(stored));
    };
    limit(file.presetAccelerationLimit, *m_acceleration, "Acceleration");
    limit(file.presetDecelerationLimit, *m_deceleration, "deceleration");
    if (auto* limits = dynamic_cast<TzBoolAttribute*>(m_limits))
        limits->SetValue(file.presetLimitsActive != 0, TzValueOrigin::Held);
}
