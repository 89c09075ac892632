#pragma once
// What the scale and units objects of the serial drives without a motor type (Solt, Pramo)
// follow: "Displayed Units" and the user scale or label of their quantity, looked up by
// name in the drive. Until the units work gives them their factors and texts they report
// the factor 1 and no text.

#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"

#include <span>

namespace serial_units {

inline constexpr const char* kVelocityScale[] = {"Displayed Units", "Velocity Scale"};
inline constexpr const char* kPositionScale[] = {"Position Scale", "Displayed Units"};
inline constexpr const char* kAccelScale[] = {"Displayed Units", "Acceleration Scale"};
inline constexpr const char* kUnits[] = {"Displayed Units"};
inline constexpr const char* kVelocityUnits[] = {"Displayed Units", "Velocity Label"};
inline constexpr const char* kPositionUnits[] = {"Position Label", "Displayed Units"};
inline constexpr const char* kAccelUnits[] = {"Displayed Units", "Acceleration Label"};
inline constexpr std::span<const char* const> kNoSources{};

template <class Drive>
auto LookupOf(Drive* drive)
{
    return [drive](const char* name) { return drive->Find(name); };
}

// A scale of factor 1 over the drive's attributes named by `Sources`.
template <class Drive, const auto& Sources>
class Scale : public vexaa_units::BaseFactorScale {
public:
    explicit Scale(Drive* drive) : BaseFactorScale(drive, LookupOf(drive), Sources, 1.0) {}
};

// A units object without text over the drive's attributes named by `Sources`.
template <class Drive, const auto& Sources>
class Units : public vexaa_units::NoTextUnits {
public:
    explicit Units(Drive* drive) : NoTextUnits(drive, LookupOf(drive), Sources) {}
};

} // namespace serial_units
