#include "drives/units/SoltUnitObjects.h"

#include "drives/models/SoltDrive.h"
#include "drives/units/UnitObjectSet.h"

using namespace vexaa_units;

#define TZ_SOLT_SCALE(NAME, QUANTITY)                                                                         \
    NAME::NAME(SoltDrive* d) : RuleScale(d, MotorPageFirst(d), kSoltUnits, Quantity::QUANTITY) {}
#define TZ_SOLT_UNITS(NAME, TEXT)                                                                             \
    NAME::NAME(SoltDrive* d) : RuleUnits(d, MotorPageFirst(d), kSoltUnits, Text::TEXT) {}

TZ_SOLT_SCALE(SoltVelocityScale, Velocity)
TZ_SOLT_SCALE(SoltPositionScale, Position)
TZ_SOLT_SCALE(SoltAccelScale, Accel)
TZ_SOLT_SCALE(SoltCurrentScale, Current)
TZ_SOLT_SCALE(SoltAnalogVelocityScale, AnalogVelocity)
TZ_SOLT_UNITS(SoltVelocityUnits, Velocity)
TZ_SOLT_UNITS(SoltPositionUnits, Position)
TZ_SOLT_UNITS(SoltAccelUnits, Accel)
TZ_SOLT_UNITS(SoltAccelUserUnits, AccelUser)
TZ_SOLT_UNITS(SoltVelocityUserUnits, VelocityUser)
TZ_SOLT_UNITS(SoltAnalogVelocityUnits, AnalogVelocity)
