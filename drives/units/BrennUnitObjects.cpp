#include "drives/units/BrennUnitObjects.h"

#include "drives/models/BrennDrive.h"
#include "drives/motor/BrennMotor.h"
#include "drives/units/UnitObjectSet.h"

#include <utility>

namespace {

using namespace vexaa_units;

// The analog outputs follow the channel's signal, the motor type and the user labels.
constexpr const char* kAnalogOut1[] = {"Analog Output Ch 1 Selection", kMotorType, "Velocity Label", "Position Label"};
constexpr const char* kAnalogOut2[] = {"Analog Output Ch 2 Selection", kMotorType, "Velocity Label", "Position Label"};

} // namespace

#define TZ_BRENN_SCALE(NAME, QUANTITY)                                                                        \
    NAME::NAME(BrennDrive* d) : RuleScale(d, MotorPageFirst(d), kBrennUnits, Quantity::QUANTITY) {}
#define TZ_BRENN_UNITS(NAME, TEXT)                                                                            \
    NAME::NAME(BrennDrive* d) : RuleUnits(d, MotorPageFirst(d), kBrennUnits, Text::TEXT) {}

TZ_BRENN_SCALE(BrennVelocityScale, Velocity)
TZ_BRENN_SCALE(BrennCurrentScale, Current)
TZ_BRENN_SCALE(BrennPositionScale, Position)
TZ_BRENN_SCALE(BrennPositionMeterScale, PositionMeter)
TZ_BRENN_SCALE(BrennAccelScale, Accel)
TZ_BRENN_SCALE(BrennAnalogVelocityScale, AnalogVelocity)
TZ_BRENN_UNITS(BrennVelocityUnits, Velocity)
TZ_BRENN_UNITS(BrennPositionUnits, Position)
TZ_BRENN_UNITS(BrennAccelUnits, Accel)
TZ_BRENN_UNITS(BrennAccelUserUnits, AccelUser)
TZ_BRENN_UNITS(BrennVelocityUserUnits, VelocityUser)
TZ_BRENN_UNITS(BrennAnalogVelocityUnits, AnalogVelocity)

BrennAnalogOut1Units::BrennAnalogOut1Units(BrennDrive* d) : AnalogOutUnits(d, MotorPageFirst(d), kAnalogOut1) {}
BrennAnalogOut2Units::BrennAnalogOut2Units(BrennDrive* d) : AnalogOutUnits(d, MotorPageFirst(d), kAnalogOut2) {}
