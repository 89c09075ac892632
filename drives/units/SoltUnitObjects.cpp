#include "drives/units/SoltUnitObjects.h"

#include "drives/models/SoltDrive.h"
#include "drives/units/SerialUnitObjects.h"

namespace {

using namespace serial_units;

auto FinderOf(SoltDrive* drive)
{
    return LookupOf(drive);
}

} // namespace

SoltVelocityScale::SoltVelocityScale(SoltDrive* d) : BaseFactorScale(d, FinderOf(d), kVelocityScale, 1.0) {}
SoltPositionScale::SoltPositionScale(SoltDrive* d) : BaseFactorScale(d, FinderOf(d), kPositionScale, 1.0) {}
SoltAccelScale::SoltAccelScale(SoltDrive* d) : BaseFactorScale(d, FinderOf(d), kAccelScale, 1.0) {}
SoltCurrentScale::SoltCurrentScale(SoltDrive* d) : BaseFactorScale(d, FinderOf(d), {}, 1.0) {}
SoltAnalogVelocityScale::SoltAnalogVelocityScale(SoltDrive* d) : BaseFactorScale(d, FinderOf(d), kVelocityScale, 1.0) {}
SoltVelocityUnits::SoltVelocityUnits(SoltDrive* d) : NoTextUnits(d, FinderOf(d), kVelocityUnits) {}
SoltPositionUnits::SoltPositionUnits(SoltDrive* d) : NoTextUnits(d, FinderOf(d), kPositionUnits) {}
SoltAccelUnits::SoltAccelUnits(SoltDrive* d) : NoTextUnits(d, FinderOf(d), kAccelUnits) {}
SoltAccelUserUnits::SoltAccelUserUnits(SoltDrive* d) : NoTextUnits(d, FinderOf(d), kUnits) {}
SoltVelocityUserUnits::SoltVelocityUserUnits(SoltDrive* d) : NoTextUnits(d, FinderOf(d), kUnits) {}
SoltAnalogVelocityUnits::SoltAnalogVelocityUnits(SoltDrive* d) : NoTextUnits(d, FinderOf(d), kVelocityUnits) {}
