#pragma once
// The units objects of a VexaA drive, one class per quantity. Each follows the drive
// attributes its text depends on; until the units work gives them their texts they
// supply the empty text.

#include "drives/units/VexaASourceObserver.h"

#include <string>

namespace vexaa_units {

// A units object that supplies no text yet.
class NoTextUnits : public SourceUnits {
public:
    std::string GetUnits() override { return {}; }

protected:
    NoTextUnits(VexaADrive* drive, std::span<const char* const> sources);
    NoTextUnits(TzObject* owner, Lookup lookup, std::span<const char* const> sources);
};

} // namespace vexaa_units

#define TZ_VEXAA_UNITS(NAME)                                                                                  \
    class NAME : public vexaa_units::NoTextUnits {                                                            \
    public:                                                                                                   \
        explicit NAME(VexaADrive* drive);                                                                     \
    }

TZ_VEXAA_UNITS(VexaAVelocityUnits);
TZ_VEXAA_UNITS(VexaAPositionUnits);
TZ_VEXAA_UNITS(VexaAAccelUnits);
TZ_VEXAA_UNITS(VexaAAccelUserUnits);
TZ_VEXAA_UNITS(VexaAVelocityUserUnits);
TZ_VEXAA_UNITS(VexaAAnalogOut1Units);
TZ_VEXAA_UNITS(VexaAAnalogOut2Units);
TZ_VEXAA_UNITS(VexaAViscousFrictionCoefficientUnits);

#undef TZ_VEXAA_UNITS

class VexaAAnalogVelocityUnits : public VexaAVelocityUnits {
public:
    using VexaAVelocityUnits::VexaAVelocityUnits;
};
