#pragma once
// The units objects of a VexaA drive, one class per quantity, each a row of the shared
// rules (drives/units/UnitRules.h). Until the drive's Init makes them observe they supply
// the empty text.

#include "drives/units/UnitRules.h"

#include <string>

#define TZ_VEXAA_UNITS(NAME, TEXT)                                                                            \
    class NAME : public vexaa_units::RuleUnits {                                                              \
    public:                                                                                                   \
        explicit NAME(VexaADrive* drive, const vexaa_units::FamilyUnits& family = vexaa_units::kVexaAUnits)   \
            : RuleUnits(drive, family, vexaa_units::Text::TEXT)                                               \
        {                                                                                                     \
        }                                                                                                     \
    }

TZ_VEXAA_UNITS(VexaAVelocityUnits, Velocity);
TZ_VEXAA_UNITS(VexaAAnalogVelocityUnits, AnalogVelocity);
TZ_VEXAA_UNITS(VexaAPositionUnits, Position);
TZ_VEXAA_UNITS(VexaAAccelUnits, Accel);
TZ_VEXAA_UNITS(VexaAAccelUserUnits, AccelUser);
TZ_VEXAA_UNITS(VexaAVelocityUserUnits, VelocityUser);
TZ_VEXAA_UNITS(VexaAViscousFrictionCoefficientUnits, ViscousFriction);
TZ_VEXAA_UNITS(VexaATuningInPositionSizeUnits, InPositionSize);

#undef TZ_VEXAA_UNITS

namespace vexaa_units {

// The unit text of an analog output's scale: the selected signal's own units per volt.
// Its text waits for the analog output page's signal list; until then it is empty.
class AnalogOutUnits : public SourceUnits {
public:
    std::string GetUnits() override { return {}; }

protected:
    AnalogOutUnits(VexaADrive* drive, std::span<const char* const> sources);
    AnalogOutUnits(TzObject* owner, Lookup lookup, std::span<const char* const> sources);
};

} // namespace vexaa_units

class VexaAAnalogOut1Units : public vexaa_units::AnalogOutUnits {
public:
    explicit VexaAAnalogOut1Units(VexaADrive* drive);
};

class VexaAAnalogOut2Units : public vexaa_units::AnalogOutUnits {
public:
    explicit VexaAAnalogOut2Units(VexaADrive* drive);
};
