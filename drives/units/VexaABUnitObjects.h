#pragma once
// The scale and units objects of a VexaAB drive: the VexaA objects under the VexaAB names.

#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"

#define TZ_VEXAAB_OBJECT(NAME)                                                                          \
    class VexaAB##NAME final : public VexaA##NAME {                                                     \
    public:                                                                                           \
        using VexaA##NAME::VexaA##NAME;                                                               \
    }

TZ_VEXAAB_OBJECT(VelocityScale);
TZ_VEXAAB_OBJECT(VelocityUnits);
TZ_VEXAAB_OBJECT(CurrentScale);
TZ_VEXAAB_OBJECT(PositionScale);
TZ_VEXAAB_OBJECT(PositionMeterScale);
TZ_VEXAAB_OBJECT(AccelScale);
TZ_VEXAAB_OBJECT(PositionUnits);
TZ_VEXAAB_OBJECT(AccelUnits);
TZ_VEXAAB_OBJECT(AccelUserUnits);
TZ_VEXAAB_OBJECT(VelocityUserUnits);
TZ_VEXAAB_OBJECT(AnalogVelocityScale);
TZ_VEXAAB_OBJECT(AnalogVelocityUnits);
TZ_VEXAAB_OBJECT(AnalogOut1Units);
TZ_VEXAAB_OBJECT(AnalogOut2Units);
TZ_VEXAAB_OBJECT(ViscousFrictionCoefficientUnits);

// Its hundredths velocities are kept in hundredths of mm/s on a linear motor.
class VexaABVelocityScale100 final : public VexaAVelocityScale100 {
public:
    explicit VexaABVelocityScale100(VexaADrive* drive) : VexaAVelocityScale100(drive, vexaa_units::kVexaABUnits) {}
};

#undef TZ_VEXAAB_OBJECT
