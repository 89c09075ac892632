/*
 * Supplies scales whose factor is a fixed base number, together with the names of the attributes
 * each one follows. A constructor hands its name list to SourceScale, which looks the names up
 * when ObserveSources runs, and keeps the base for GetScaleFactor.
 */
#include "drives/units/VexaAScales.h"

namespace vexaa_units {

namespace {
// The base class copies these pointers, not the characters, so the names must outlive every scale;
// string literals do.
constexpr const char* kVelocitySources[] = {kMotorType, "Displayed Units", "Velocity Scaling Data"};
constexpr const char* kPositionSources[] = {"Position Scaling Data", "Displayed Units"};
constexpr const char* kPositionMeterSources[] = {"Position Scaling Data"};
constexpr const char* kAccelSources[] = {kMotorType, "Displayed Units", "Acceleration Scaling Data"};
} // namespace

// With ValueChanged as the forwarded reason, observers of the scale see a changed source as a
// change of the scale itself.
BaseFactorScale::BaseFactorScale(VexaADrive* drive, std::span<const char* const> sources, double base)
    : SourceScale(drive, sources, TzUpdate::ValueChanged), m_base(base)
{
}

BaseFactorScale::BaseFactorScale(TzObject* owner, Lookup lookup, std::span<const char* const> sources, double base)
    : SourceScale(owner, std::move(lookup), sources, TzUpdate::ValueChanged), m_base(base)
{
}

// Succeeds at any time, even before ObserveSources, since it consults neither a source nor the
// ready state.
bool BaseFactorScale::GetScaleFactor(double& factor)
{
    factor = m_base;
    return true;
}

} // namespace vexaa_units

using namespace vexaa_units;

VexaAVelocityScale::VexaAVelocityScale(VexaADrive* drive) : BaseFactorScale(drive, kVelocitySources, 1.0) {}
VexaAVelocityScale100::VexaAVelocityScale100(VexaADrive* drive) : BaseFactorScale(drive, kVelocitySources, 0.01) {}
VexaAPositionScale::VexaAPositionScale(VexaADrive* drive) : BaseFactorScale(drive, kPositionSources, 1.0) {}
VexaAPositionMeterScale::VexaAPositionMeterScale(VexaADrive* drive)
    : BaseFactorScale(drive, kPositionMeterSources, 1.0)
{
}
VexaAAccelScale::VexaAAccelScale(VexaADrive* drive) : BaseFactorScale(drive, kAccelSources, 1.0) {}
// With an empty source list nothing is observed, yet ObserveSources still makes the scale ready.
VexaACurrentScale::VexaACurrentScale(VexaADrive* drive) : BaseFactorScale(drive, {}, 1.0) {}
