#pragma once
// What the tables of the Galt motion objects share: their units, the record shapes of
// their values (drive counts, no scale objects) and their identity (the name is the
// object store's attribute 2).

#include "drives/models/DriveParameterBuilder.h"

#include <limits>

class TzObject;

namespace galt_motion {

using drive_param::Def;
using drive_param::Kind;
using drive_param::Value;

inline constexpr const char* kCounts = "Counts";
inline constexpr const char* kCountsPerSec = "Counts/sec";
inline constexpr const char* kCountsPerSec2 = "Counts/sec^2";

constexpr Def Float(int id, const char* name, const char* units, const char* value = nullptr)
{
    return {.id = id, .name = name, .kind = Kind::Float, .units = units,
            .valueKind = value ? Value::Internal : Value::None, .value = value};
}
constexpr Def Long(int id, const char* name)
{
    return {.id = id, .name = name, .kind = Kind::Long, .size = 4, .units = kCounts};
}
constexpr Def Status(Def def)
{
    def.flags |= drive_param::ReadOnly;
    return def;
}
// A read-only selection of 4-byte options with the empty units text, starting at option 0.
constexpr Def Selection(int id, const char* name, const drive_param::OptionList& options)
{
    return {.id = id, .name = name, .kind = Kind::Choice, .units = "", .valueKind = Value::Index, .value = "0",
            .options = &options, .flags = drive_param::ReadOnly};
}
// A lower limit of 0 and no upper one.
constexpr Def AtLeastZero(Def def)
{
    def.range = drive_param::Range::Shown;
    def.min = 0;
    def.max = std::numeric_limits<double>::max();
    return def;
}
constexpr Def FromVersion(Def def, unsigned version)
{
    def.firstVersion = version;
    return def;
}

// The object's name attribute (attribute 2) with its name.
void Identify(TzObject& object, const char* name);

} // namespace galt_motion
