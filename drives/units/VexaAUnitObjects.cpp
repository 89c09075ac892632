#include "drives/units/VexaAUnitObjects.h"

namespace vexaa_units {

namespace {
constexpr const char* kVelocitySources[] = {"Displayed Units", kMotorType, "Velocity Scaling Label"};
constexpr const char* kPositionSources[] = {"Position Scaling Label", "Displayed Units"};
constexpr const char* kAccelSources[] = {"Displayed Units", kMotorType, "Acceleration Scaling Label"};
constexpr const char* kMotorSources[] = {kMotorType};
constexpr const char* kAnalogOutSources[] = {"Displayed Units", kMotorType};
} // namespace

NoTextUnits::NoTextUnits(VexaADrive* drive, std::span<const char* const> sources)
    : SourceUnits(drive, sources, TzUpdate::UnitsChanged)
{
}

NoTextUnits::NoTextUnits(TzObject* owner, Lookup lookup, std::span<const char* const> sources)
    : SourceUnits(owner, std::move(lookup), sources, TzUpdate::UnitsChanged)
{
}

} // namespace vexaa_units

using namespace vexaa_units;

VexaAVelocityUnits::VexaAVelocityUnits(VexaADrive* drive) : NoTextUnits(drive, kVelocitySources) {}
VexaAPositionUnits::VexaAPositionUnits(VexaADrive* drive) : NoTextUnits(drive, kPositionSources) {}
VexaAAccelUnits::VexaAAccelUnits(VexaADrive* drive) : NoTextUnits(drive, kAccelSources) {}
VexaAAccelUserUnits::VexaAAccelUserUnits(VexaADrive* drive) : NoTextUnits(drive, kMotorSources) {}
VexaAVelocityUserUnits::VexaAVelocityUserUnits(VexaADrive* drive) : NoTextUnits(drive, kMotorSources) {}
VexaAAnalogOut1Units::VexaAAnalogOut1Units(VexaADrive* drive) : NoTextUnits(drive, kAnalogOutSources) {}
VexaAAnalogOut2Units::VexaAAnalogOut2Units(VexaADrive* drive) : NoTextUnits(drive, kAnalogOutSources) {}
VexaAViscousFrictionCoefficientUnits::VexaAViscousFrictionCoefficientUnits(VexaADrive* drive)
    : NoTextUnits(drive, kMotorSources)
{
}
