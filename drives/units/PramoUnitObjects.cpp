#include "drives/units/PramoUnitObjects.h"

#include "drives/models/PramoDrive.h"

namespace {

using namespace vexaa_units;

// The Pramo motor page holds none of the motor sources: every source is a drive attribute.
auto FinderOf(PramoDrive* drive)
{
    return [drive](const char* name) { return drive->Find(name); };
}

} // namespace

#define TZ_PRAMO_SCALE(NAME, QUANTITY)                                                                        \
    NAME::NAME(PramoDrive* d) : RuleScale(d, FinderOf(d), kPramoUnits, Quantity::QUANTITY) {}
#define TZ_PRAMO_UNITS(NAME, TEXT)                                                                            \
    NAME::NAME(PramoDrive* d) : RuleUnits(d, FinderOf(d), kPramoUnits, Text::TEXT) {}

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
