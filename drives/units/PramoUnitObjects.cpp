/*
 * Defines the constructors of the Pramo scale and units classes. Each hands its base the drive,
 * the result of MotorPageFirst, the shared kPramoUnits and the one quantity or text that sets it
 * apart.
 */
#include "drives/units/PramoUnitObjects.h"

#include "drives/models/PramoDrive.h"
#include "drives/motor/PramoMotor.h"
#include "drives/units/UnitObjectSet.h"

using namespace vexaa_units;

// QUANTITY is the bare enumerator name, since the macro adds the Quantity:: itself.
#define TZ_PRAMO_SCALE(NAME, QUANTITY)                                                                        \
    NAME::NAME(PramoDrive* d) : RuleScale(d, MotorPageFirst(d), kPramoUnits, Quantity::QUANTITY) {}
#define TZ_PRAMO_UNITS(NAME, TEXT)                                                                            \
    NAME::NAME(PramoDrive* d) : RuleUnits(d, MotorPageFirst(d), kPramoUnits, Text::TEXT) {}

TZ_PRAMO_SCALE(PramoVelocityScale, Velocity)
TZ_PRAMO_SCALE(PramoCurrentScale, Current)
TZ_PRAMO_SCALE(PramoPositionScale, Position)
TZ_PRAMO_SCALE(PramoAccelScale, Accel)
TZ_PRAMO_SCALE(PramoAnalogVelocityScale, AnalogVelocity)
TZ_PRAMO_UNITS(PramoVelocityUnits, Velocity)
TZ_PRAMO_UNITS(PramoPositionUnits, Position)
TZ_PRAMO_UNITS(PramoAccelUnits, Accel)
TZ_PRAMO_UNITS(PramoAccelUserUnits, AccelUser)
TZ_PRAMO_UNITS(PramoVelocityUserUnits, VelocityUser)
TZ_PRAMO_UNITS(PramoAnalogVelocityUnits, AnalogVelocity)
