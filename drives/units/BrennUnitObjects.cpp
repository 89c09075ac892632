#include "drives/units/BrennUnitObjects.h"

#include "drives/models/BrennDrive.h"
#include "drives/motor/BrennMotor.h"

#include <cstring>

namespace {

using vexaa_units::kMotorType;

constexpr const char* kVelocity[] = {kMotorType, "Displayed Units", "Velocity Scale"};
constexpr const char* kPosition[] = {"Position Scale", "Displayed Units"};
constexpr const char* kPositionMeter[] = {"Position Scale"};
constexpr const char* kAccel[] = {kMotorType, "Displayed Units", "Acceleration Scale"};
constexpr const char* kVelocityUnits[] = {"Displayed Units", kMotorType, "Velocity Label"};
constexpr const char* kPositionUnits[] = {"Position Label", "Displayed Units"};
constexpr const char* kAccelUnits[] = {"Displayed Units", kMotorType, "Acceleration Label"};
constexpr const char* kMotor[] = {kMotorType};
constexpr const char* kAnalogOut[] = {"Displayed Units", kMotorType};

auto FinderOf(BrennDrive* drive)
{
    return [drive](const char* name) -> TzAttribute* {
        if (std::strcmp(name, kMotorType) == 0)
            return drive->GetMotor() ? &drive->GetMotor()->GetMotorType() : nullptr;
        return drive->Find(name);
    };
}

} // namespace

BrennVelocityScale::BrennVelocityScale(BrennDrive* d) : BaseFactorScale(d, FinderOf(d), kVelocity, 1.0) {}
BrennCurrentScale::BrennCurrentScale(BrennDrive* d) : BaseFactorScale(d, FinderOf(d), {}, 1.0) {}
BrennPositionScale::BrennPositionScale(BrennDrive* d) : BaseFactorScale(d, FinderOf(d), kPosition, 1.0) {}
BrennPositionMeterScale::BrennPositionMeterScale(BrennDrive* d)
    : BaseFactorScale(d, FinderOf(d), kPositionMeter, 1.0)
{
}
BrennAccelScale::BrennAccelScale(BrennDrive* d) : BaseFactorScale(d, FinderOf(d), kAccel, 1.0) {}
BrennAnalogVelocityScale::BrennAnalogVelocityScale(BrennDrive* d) : BaseFactorScale(d, FinderOf(d), kVelocity, 1.0) {}
BrennVelocityUnits::BrennVelocityUnits(BrennDrive* d) : NoTextUnits(d, FinderOf(d), kVelocityUnits) {}
BrennPositionUnits::BrennPositionUnits(BrennDrive* d) : NoTextUnits(d, FinderOf(d), kPositionUnits) {}
BrennAccelUnits::BrennAccelUnits(BrennDrive* d) : NoTextUnits(d, FinderOf(d), kAccelUnits) {}
BrennAccelUserUnits::BrennAccelUserUnits(BrennDrive* d) : NoTextUnits(d, FinderOf(d), kMotor) {}
BrennVelocityUserUnits::BrennVelocityUserUnits(BrennDrive* d) : NoTextUnits(d, FinderOf(d), kMotor) {}
BrennAnalogVelocityUnits::BrennAnalogVelocityUnits(BrennDrive* d) : NoTextUnits(d, FinderOf(d), kVelocityUnits) {}
BrennAnalogOut1Units::BrennAnalogOut1Units(BrennDrive* d) : NoTextUnits(d, FinderOf(d), kAnalogOut) {}
BrennAnalogOut2Units::BrennAnalogOut2Units(BrennDrive* d) : NoTextUnits(d, FinderOf(d), kAnalogOut) {}
