#pragma once
// The scale and units objects of a Solt drive, one class per quantity, each made with the
// drive and set up by its Init to follow "Displayed Units" and the user scale or label of
// its quantity. Until the units work gives them their factors and texts they report the
// factor 1 and no text.

#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"

class SoltDrive;

#define TZ_SOLT_UNIT_OBJECT(NAME, BASE)                                                                       \
    class NAME : public BASE {                                                                                \
    public:                                                                                                   \
        explicit NAME(SoltDrive* drive);                                                                      \
    }

TZ_SOLT_UNIT_OBJECT(SoltVelocityScale, vexaa_units::BaseFactorScale);
TZ_SOLT_UNIT_OBJECT(SoltPositionScale, vexaa_units::BaseFactorScale);
TZ_SOLT_UNIT_OBJECT(SoltAccelScale, vexaa_units::BaseFactorScale);
TZ_SOLT_UNIT_OBJECT(SoltCurrentScale, vexaa_units::BaseFactorScale);
TZ_SOLT_UNIT_OBJECT(SoltAnalogVelocityScale, vexaa_units::BaseFactorScale);
TZ_SOLT_UNIT_OBJECT(SoltVelocityUnits, vexaa_units::NoTextUnits);
TZ_SOLT_UNIT_OBJECT(SoltPositionUnits, vexaa_units::NoTextUnits);
TZ_SOLT_UNIT_OBJECT(SoltAccelUnits, vexaa_units::NoTextUnits);
TZ_SOLT_UNIT_OBJECT(SoltAccelUserUnits, vexaa_units::NoTextUnits);
TZ_SOLT_UNIT_OBJECT(SoltVelocityUserUnits, vexaa_units::NoTextUnits);
TZ_SOLT_UNIT_OBJECT(SoltAnalogVelocityUnits, vexaa_units::NoTextUnits);

#undef TZ_SOLT_UNIT_OBJECT
