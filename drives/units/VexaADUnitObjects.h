/*
 * Each use of the macro defines a final class that derives from the VexaA class with the same
 * suffix and adds nothing but its constructors, so a change to a VexaA class reaches its VexaAD
 * counterpart too.
 */
#pragma once
// The scale and units objects of a VexaAD drive: the VexaA objects under the VexaAD names.

#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"

// NAME is pasted after both prefixes: VelocityScale gives VexaADVelocityScale derived from
// VexaAVelocityScale, so a VexaA class of that suffix must exist.
#define TZ_VEXAAD_OBJECT(NAME)                                                                          \
    class VexaAD##NAME final : public VexaA##NAME {                                                     \
    public:                                                                                           \
        using VexaA##NAME::VexaA##NAME;                                                               \
    }

TZ_VEXAAD_OBJECT(VelocityScale);
TZ_VEXAAD_OBJECT(VelocityUnits);
TZ_VEXAAD_OBJECT(CurrentScale);
TZ_VEXAAD_OBJECT(PositionScale);
TZ_VEXAAD_OBJECT(PositionMeterScale);
TZ_VEXAAD_OBJECT(AccelScale);
TZ_VEXAAD_OBJECT(PositionUnits);
TZ_VEXAAD_OBJECT(AccelUnits);
TZ_VEXAAD_OBJECT(AccelUserUnits);
TZ_VEXAAD_OBJECT(VelocityUserUnits);
TZ_VEXAAD_OBJECT(AnalogVelocityScale);
TZ_VEXAAD_OBJECT(AnalogVelocityUnits);
TZ_VEXAAD_OBJECT(AnalogOut1Units);
TZ_VEXAAD_OBJECT(AnalogOut2Units);
// Built from the drive alone, it takes the default kVexaAUnits table.
TZ_VEXAAD_OBJECT(VelocityScale100);
TZ_VEXAAD_OBJECT(ViscousFrictionCoefficientUnits);

TZ_VEXAAD_OBJECT(TuningInPositionSizeUnits);

#undef TZ_VEXAAD_OBJECT
