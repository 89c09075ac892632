#pragma once
// The scale and units objects of a Pramo drive, one class per quantity, each made with the
// drive and set up by its Init to follow "Displayed Units" and the user scale or label of
// its quantity. The rules are the shared ones (drives/units/UnitRules.h) with the Pramo row:
// currents travel in milliamps; the Pramo motor page holds no motor type, so
// motor-dependent texts stay empty.

#include "drives/units/UnitRules.h"

class PramoDrive;

#define TZ_PRAMO_UNIT_OBJECT(NAME, BASE)                                                                      \
    class NAME final : public BASE {                                                                          \
    public:                                                                                                   \
        explicit NAME(PramoDrive* drive);                                                                     \
    }

TZ_PRAMO_UNIT_OBJECT(PramoVelocityScale, vexaa_units::RuleScale);
TZ_PRAMO_UNIT_OBJECT(PramoCurrentScale, vexaa_units::RuleScale);
TZ_PRAMO_UNIT_OBJECT(PramoPositionScale, vexaa_units::RuleScale);
TZ_PRAMO_UNIT_OBJECT(PramoAccelScale, vexaa_units::RuleScale);
TZ_PRAMO_UNIT_OBJECT(PramoAnalogVelocityScale, vexaa_units::RuleScale);
TZ_PRAMO_UNIT_OBJECT(PramoVelocityUnits, vexaa_units::RuleUnits);
TZ_PRAMO_UNIT_OBJECT(PramoPositionUnits, vexaa_units::RuleUnits);
TZ_PRAMO_UNIT_OBJECT(PramoAccelUnits, vexaa_units::RuleUnits);
TZ_PRAMO_UNIT_OBJECT(PramoAccelUserUnits, vexaa_units::RuleUnits);
TZ_PRAMO_UNIT_OBJECT(PramoVelocityUserUnits, vexaa_units::RuleUnits);
TZ_PRAMO_UNIT_OBJECT(PramoAnalogVelocityUnits, vexaa_units::RuleUnits);

#undef TZ_PRAMO_UNIT_OBJECT
