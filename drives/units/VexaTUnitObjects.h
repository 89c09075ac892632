/*
 * Gives the VexaT drive final types of its own whose behaviour is inherited whole from the VexaA
 * classes.
 */
#pragma once
// The scale and units objects of a VexaT drive: the VexaA objects under the VexaT names.

#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"

// The using line is needed because a derived class does not otherwise offer its base's
// constructors that take arguments.
#define TZ_VEXAT_OBJECT(NAME)                                                                          \
    class VexaT##NAME final : public VexaA##NAME {                                                     \
    public:                                                                                           \
        using VexaA##NAME::VexaA##NAME;                                                               \
    }

TZ_VEXAT_OBJECT(VelocityScale);
TZ_VEXAT_OBJECT(VelocityUnits);
TZ_VEXAT_OBJECT(CurrentScale);
TZ_VEXAT_OBJECT(PositionScale);
TZ_VEXAT_OBJECT(PositionMeterScale);
TZ_VEXAT_OBJECT(AccelScale);
TZ_VEXAT_OBJECT(PositionUnits);
TZ_VEXAT_OBJECT(AccelUnits);
TZ_VEXAT_OBJECT(AccelUserUnits);
TZ_VEXAT_OBJECT(VelocityUserUnits);
TZ_VEXAT_OBJECT(AnalogVelocityScale);
TZ_VEXAT_OBJECT(AnalogVelocityUnits);
// The analog output units are built from the drive alone, while the scales and the other units
// also accept a family table.
TZ_VEXAT_OBJECT(AnalogOut1Units);
TZ_VEXAT_OBJECT(AnalogOut2Units);

#undef TZ_VEXAT_OBJECT
