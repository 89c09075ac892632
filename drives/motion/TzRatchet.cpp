#include "drives/motion/TzRatchet.h"

#include "drives/motion/GaltMotionTables.h"
#include "framework/model/TzStringAttribute.h"

namespace {

using namespace drive_param;

constexpr Def Option(int id, int bit, const char* name)
{
    return {.id = id, .name = name, .kind = Kind::Bool, .size = 4, .bit = bit, .valueKind = Value::Text,
            .value = "false", .falseText = "No", .trueText = "Yes"};
}

constexpr Def kRatchet[] = {
    Option(129, 0, "Ignore Negative Input"),
    Option(129, 1, "Negate Negative Input"),
    Option(129, 2, "Buffer Negative Input"),
    Option(129, 3, "Unbuffer Negative Input"),
    Option(130, 0, "Ignore Positive Input"),
    Option(130, 1, "Negate Positive Input"),
    Option(130, 2, "Buffer Positive Input"),
    Option(130, 3, "Unbuffer Positive Input"),
    {.id = 152, .name = "Current Position", .kind = Kind::Long, .size = 4, .units = "Counts",
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly, .firstVersion = 2},
    {.id = 153, .name = "Current Velocity", .kind = Kind::Float, .units = "Counts/sec", .flags = ReadOnly,
     .firstVersion = 2},
    {.id = 128, .name = "Ratchet Enabled", .kind = Kind::Bool, .size = 4, .valueKind = Value::Text,
     .value = "false", .flags = ReadOnly},
    {.id = 144, .name = "Ratchet Buffer", .kind = Kind::Long, .size = 4, .units = "Counts",
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
    {.id = 145, .name = "Ratchet Output", .kind = Kind::Long, .size = 4, .units = "Counts",
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
};
constexpr const char* kProperties[] = {"Ignore Negative Input", "Negate Negative Input", "Buffer Negative Input",
                                       "Unbuffer Negative Input", "Ignore Positive Input", "Negate Positive Input",
                                       "Buffer Positive Input", "Unbuffer Positive Input"};
constexpr const char* kStatus[] = {"Current Position", "Current Velocity", "Ratchet Enabled", "Ratchet Buffer",
                                   "Ratchet Output"};
constexpr int kServices[] = {128, 129};

} // namespace

void TzRatchet::Init()
{
    TzDrivePage::Init();
    SetVersion(2);
    galt_motion::Identify(*this, "Gear Ratchet");
    DefineCommands(kServices);
    Define(kRatchet, kProperties, kStatus);
}
