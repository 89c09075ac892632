/*
 * Defines the gearing object's parameters and its two services, and passes the gear's life cycle
 * on to a single ratchet child. The constructor makes the ratchet, so it exists before Init,
 * attach or copy reaches it. Init defines the parameters from one table, while two name lists
 * split them into properties and status.
 */
#include "drives/motion/TzGearGalt.h"

#include "drives/models/StoredChildren.h"
#include "drives/motion/GaltMotionTables.h"
#include "drives/motion/TzRatchet.h"

namespace {
using namespace drive_param;
using namespace galt_motion;
constexpr const char* kRatio = "Motor Counts/Master Counts";
constexpr const char* kRatioRate = "Change in Ratio/sec";
constexpr Option kStates[] = {{0, "Locked"}, {1, "Seeking"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};
constexpr Def Fixed(int id, const char* name, const char* units)
{
    return {.id = id, .name = name, .kind = Kind::Fixed3232, .units = units, .valueKind = Value::Text, .value = "0"};
}
// The name lists below refer to these entries by name, so a renamed entry must be renamed there
// too.
constexpr Def kGear[] = {
    Status({.id = 128, .name = "Gear Enabled", .kind = Kind::Bool, .size = 4, .valueKind = Value::Text,
            .value = "false"}),
    Status(Fixed(130, "Offset", kCounts)),
    Status(Long(144, "Current Position")),
    Status(Float(145, "Current Velocity", kCountsPerSec)),
    Status(Float(146, "Current Acceleration", kCountsPerSec2)),
    [] {
        // Fixed sets no range, so the ratio adds one here, the limits of a signed 32-bit whole
        // number, given both as numbers and as text.
        Def ratio = Fixed(129, "Gear Ratio", kRatio);
        ratio.range = Range::Shown;
        ratio.min = -2147483648.0;
        ratio.max = 2147483647.0;
        ratio.minText = "-2147483648";
        ratio.maxText = "2147483647";
        return ratio;
    }(),
    FromVersion({.id = 136, .name = "Gear Slew", .kind = Kind::Bool, .size = 4, .valueKind = Value::Text,
                 .value = "false", .falseText = "Disabled", .trueText = "Enabled"},
                2),
    FromVersion(Float(138, "Acceleration", kRatioRate), 2),
    FromVersion(Float(139, "Deceleration", kRatioRate), 2),
    FromVersion(Status(Fixed(140, "Current Gear Ratio", kRatio)), 2),
    FromVersion(Selection(137, "State", kStateList), 2),
};
constexpr const char* kProperties[] = {"Gear Ratio", "Gear Slew", "Acceleration", "Deceleration"};
constexpr const char* kStatus[] = {"Gear Enabled",         "Offset",             "Current Position", "Current Velocity",
                                   "Current Acceleration", "Current Gear Ratio", "State"};
constexpr int kServices[] = {TzGearGalt::kEnable, TzGearGalt::kDisable};
} // namespace

TzGearGalt::TzGearGalt() : m_ratchet(new TzRatchet)
{
    AddChild(m_ratchet, false);
}

void TzGearGalt::Init()
{
    TzDrivePage::Init();
    // Set before Define, since the entries marked FromVersion ask for version 2.
    SetVersion(2);
    Identify(*this, "Gear");
    Define(kGear, kProperties, kStatus);
    DefineCommands(kServices);
    m_ratchet->Init();
}

// A stored row of another class gets null instead of an object.
void TzGearGalt::AttachDBChildren()
{
    // The gear has one child: its first stored row.
    stored_children::ForEach(
        *this, "Corrupted project database. Data may have been lost.",
        [this](int classId) -> TzObject* { return classId == TzRatchet::kClassId ? m_ratchet : nullptr; }, 1);
}

void TzGearGalt::AttachOnLineChildren()
{
    m_ratchet->Attach(GetDevice(), 1, 0);
}

void TzGearGalt::Copy(TzObject* source, bool)
{
    // The cast also gives null for a null source, so both that and a foreign class leave the gear
    // and its ratchet untouched.
    auto* from = dynamic_cast<TzGearGalt*>(source);
    if (!from)
        return;
    TzObject::Copy(source, false);
    // The values go into this gear's own ratchet; the pointer is not taken over, so the two gears
    // never share a child.
    m_ratchet->Copy(from->m_ratchet, true);
}

TzObject* TzGearGalt::GetChild(int classId)
{
    return classId == TzRatchet::kClassId ? m_ratchet : nullptr;
}
