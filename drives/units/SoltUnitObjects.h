#pragma once
// The scale and units objects of a Solt drive, one class per quantity, each made with the
// drive and set up by its Init to follow "Displayed Units" and the user scale or label of
// its quantity. The rules are the shared ones (drives/units/UnitRules.h) with the Solt row;
// the Solt motor page holds no motor type, so motor-dependent texts stay empty.

#include "drives/units/UnitRules.h"

class SoltDrive;

#define TZ_SOLT_UNIT_OBJECT(NAME, BASE)                                                                       \
    class NAME : public BASE {                                                                                \
    public:                                                                                                   \
        explicit NAME(SoltDrive* drive);                                                                      \
    }

TZ_SOLT_UNIT_OBJECT(SoltVelocityScale, vexaa_units::RuleScale);
TZ_SOLT_UNIT_OBJECT(SoltPositionScale, vexaa_units::RuleScale);
TZ_SOLT_UNIT_OBJECT(SoltAccelScale, vexaa_units::RuleScale);
TZ_SOLT_UNIT_OBJECT(SoltCurrentScale, vexaa_units::RuleScale);
TZ_SOLT_UNIT_OBJECT(SoltAnalogVelocityScale, vexaa_units::RuleScale);
TZ_SOLT_UNIT_OBJECT(SoltVelocityUnits, vexaa_units::RuleUnits);
TZ_SOLT_UNIT_OBJECT(SoltPositionUnits, vexaa_units::RuleUnits);
TZ_SOLT_UNIT_OBJECT(SoltAccelUnits, vexaa_units::RuleUnits);
TZ_SOLT_UNIT_OBJECT(SoltAccelUserUnits, vexaa_units::RuleUnits);
TZ_SOLT_UNIT_OBJECT(SoltVelocityUserUnits, vexaa_units::RuleUnits);
TZ_SOLT_UNIT_OBJECT(SoltAnalogVelocityUnits, vexaa_units::RuleUnits);

#undef TZ_SOLT_UNIT_OBJECT
