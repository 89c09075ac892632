/*
 * Small constexpr functions that compose parameter rows. Some create a row of one kind with its
 * initial value; the others take a row by value and return a changed copy, so calls can nest, as
 * in ReadOnlyRow(AtLeastZero(Float(...))).
 */
#pragma once
// The table rows the three Galt regulators build from.

#include "drives/models/DriveParameterBuilder.h"

#include <cfloat>

namespace galt_reg {

using namespace drive_param;

inline constexpr Option kDirections[] = {{0, "Bi-Directional"}, {1, "Forward Only"}, {2, "Reverse Only"}};
inline constexpr OptionList kDirectionList{Options::Long, 4, kDirections};
inline constexpr Option kTuningStates[] = {{0, "Idle"}, {1, "Running"}, {2, "Stopping"}};
inline constexpr OptionList kTuningStateList{Options::Long, 4, kTuningStates};

constexpr Def Float(int id, const char* name, const char* units, const char* value, std::uint32_t from = 0)
{
    return {.id = id, .name = name, .kind = Kind::Float, .units = units, .valueKind = Value::Shown, .value = value,
            .firstVersion = from};
}
constexpr Def Whole(int id, const char* name, const char* units, const char* value, std::uint32_t from = 0)
{
    return {.id = id, .name = name, .kind = Kind::Long, .units = units, .valueKind = Value::Internal, .value = value,
            .firstVersion = from};
}
constexpr Def Ranged(Def def, double min, double max)
{
    def.range = Range::Shown;
    def.min = min;
    def.max = max;
    return def;
}
// At least 0; at most 0.
constexpr Def AtLeastZero(Def def)
{
    return Ranged(def, 0, DBL_MAX);
}
constexpr Def AtMostZero(Def def)
{
    // The lower end is -DBL_MAX because DBL_MIN is the smallest positive normal double, not the
    // most negative one.
    return Ranged(def, -DBL_MAX, 0);
}
constexpr Def Switch(int id, const char* name, const char* falseText, const char* trueText, std::uint32_t from = 0)
{
    return {.id = id, .name = name, .kind = Kind::Bool, .size = 4, .valueKind = Value::Text, .value = "false",
            .falseText = falseText, .trueText = trueText, .firstVersion = from};
}
constexpr Def OptionRow(int id, const char* name, const OptionList& options, std::uint32_t from = 0)
{
    // The row keeps the address of the list, not a copy, so the list must outlive every row made
    // from it: pass a static one such as kDirectionList, not a temporary.
    return {.id = id, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
            .options = &options, .firstVersion = from};
}
constexpr Def ReadOnlyRow(Def def)
{
    // Adds the flag with |= so that flags already set on the row survive.
    def.flags |= ReadOnly;
    return def;
}

} // namespace galt_reg
