#include "drives/units/VexaAUnitObjects.h"

namespace vexaa_units {

namespace {
constexpr const char* kAnalogOut1Sources[] = {"Analog Output Ch 1 Selection", kMotorType, "Velocity Scaling Label",
                                              "Position Scaling Label"};
constexpr const char* kAnalogOut2Sources[] = {"Analog Output Ch 2 Selection", kMotorType, "Velocity Scaling Label",
                                              "Position Scaling Label"};
} // namespace

AnalogOutUnits::AnalogOutUnits(VexaADrive* drive, std::span<const char* const> sources)
    : SourceUnits(drive, sources, TzUpdate::UnitsChanged)
{
}

AnalogOutUnits::AnalogOutUnits(TzObject* owner, Lookup lookup, std::span<const char* const> sources)
    : SourceUnits(owner, std::move(lookup), sources, TzUpdate::UnitsChanged)
{
}

} // namespace vexaa_units

using namespace vexaa_units;

VexaAAnalogOut1Units::VexaAAnalogOut1Units(VexaADrive* drive) : AnalogOutUnits(drive, kAnalogOut1Sources) {}
VexaAAnalogOut2Units::VexaAAnalogOut2Units(VexaADrive* drive) : AnalogOutUnits(drive, kAnalogOut2Sources) {}
