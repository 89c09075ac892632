#include "drives/units/SoltUnitObjects.h"

#include "drives/models/SoltDrive.h"

namespace {

constexpr const char* kVelocityScale[] = {"Displayed Units", "Velocity Scale"};
constexpr const char* kPositionScale[] = {"Position Scale", "Displayed Units"};
constexpr const char* kAccelScale[] = {"Displayed Units", "Acceleration Scale"};
constexpr const char* kUnits[] = {"Displayed Units"};
constexpr const char* kVelocityUnits[] = {"Displayed Units", "Velocity Label"};
constexpr const char* kPositionUnits[] = {"Position Label", "Displayed Units"};
constexpr const char* kAccelUnits[] = {"Displayed Units", "Acceleration Label"};

auto FinderOf(SoltDrive* drive)
{
    return [drive](const char* name) { return drive->Find(name); };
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
