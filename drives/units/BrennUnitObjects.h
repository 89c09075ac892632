#pragma once
// The scale and units objects of a Brenn drive, one class per quantity, each made with the
// drive and set up by its Init to follow "Displayed Units", the user scale or label of its
// quantity and, for speeds and accelerations, the motor page's motor type. The rules are
// the shared ones (drives/units/UnitRules.h) with the Brenn row.

#include "drives/units/UnitRules.h"
#include "drives/units/VexaAUnitObjects.h"

class BrennDrive;

#define TZ_BRENN_UNIT_OBJECT(NAME, BASE)                                                                      \
    class NAME : public BASE {                                                                                \
    public:                                                                                                   \
        explicit NAME(BrennDrive* drive);                                                                     \
    }

TZ_BRENN_UNIT_OBJECT(BrennVelocityScale, vexaa_units::RuleScale);
TZ_BRENN_UNIT_OBJECT(BrennCurrentScale, vexaa_units::RuleScale);
TZ_BRENN_UNIT_OBJECT(BrennPositionScale, vexaa_units::RuleScale);
TZ_BRENN_UNIT_OBJECT(BrennPositionMeterScale, vexaa_units::RuleScale);
TZ_BRENN_UNIT_OBJECT(BrennAccelScale, vexaa_units::RuleScale);
TZ_BRENN_UNIT_OBJECT(BrennAnalogVelocityScale, vexaa_units::RuleScale);
TZ_BRENN_UNIT_OBJECT(BrennVelocityUnits, vexaa_units::RuleUnits);
TZ_BRENN_UNIT_OBJECT(BrennPositionUnits, vexaa_units::RuleUnits);
TZ_BRENN_UNIT_OBJECT(BrennAccelUnits, vexaa_units::RuleUnits);
TZ_BRENN_UNIT_OBJECT(BrennAccelUserUnits, vexaa_units::RuleUnits);
TZ_BRENN_UNIT_OBJECT(BrennVelocityUserUnits, vexaa_units::RuleUnits);
TZ_BRENN_UNIT_OBJECT(BrennAnalogVelocityUnits, vexaa_units::RuleUnits);
TZ_BRENN_UNIT_OBJECT(BrennAnalogOut1Units, vexaa_units::AnalogOutUnits);
TZ_BRENN_UNIT_OBJECT(BrennAnalogOut2Units, vexaa_units::AnalogOutUnits);

#undef TZ_BRENN_UNIT_OBJECT
