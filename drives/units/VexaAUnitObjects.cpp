#include "drives/units/VexaAUnitObjects.h"

#include "drives/io/VexaAAnalogOut.h"
#include "drives/models/VexaADrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/units/UnitObjectSet.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"

#include <cmath>
#include <cstdint>

namespace vexaa_units {

namespace {
constexpr const char* kAnalogOut1Sources[] = {"Analog Output Ch 1 Selection", kMotorType, "Velocity Scaling Label",
                                              "Position Scaling Label"};
constexpr const char* kAnalogOut2Sources[] = {"Analog Output Ch 2 Selection", kMotorType, "Velocity Scaling Label",
                                              "Position Scaling Label"};

// The page's selection, else a motor or drive attribute.
SourceObserver<TzUnits>::Lookup PageFirst(VexaADrive* drive)
{
    return [drive](const char* name) -> TzAttribute* {
        if (VexaAAnalogOut* page = drive->GetAnalogOut())
            if (TzAttribute* attribute = page->Find(name))
                return attribute;
        if (TzAttribute* motor = MotorSource(drive->GetMotor(), name))
            return motor;
        return drive->Find(name);
    };
}

} // namespace

std::span<const char* const> AnalogOutSources(int channel)
{
    return channel == 1 ? std::span<const char* const>(kAnalogOut1Sources) : kAnalogOut2Sources;
}

AnalogOutUnits::AnalogOutUnits(VexaADrive* drive, std::span<const char* const> sources)
    : AnalogOutUnits(drive, PageFirst(drive), sources, [drive]() -> TzChannelOptionList* {
          VexaAAnalogOut* page = drive->GetAnalogOut();
          return page ? page->GetChannelOptionList() : nullptr;
      })
{
}

AnalogOutUnits::AnalogOutUnits(TzObject* owner, Lookup lookup, std::span<const char* const> sources,
                               SignalList signals, const char* fixedText)
    : SourceUnits(owner, std::move(lookup), sources, TzUpdate::UnitsChanged), m_signals(std::move(signals)),
      m_fixedText(fixedText)
{
}

std::string AnalogOutUnits::GetUnits()
{
    TzAttribute* selection = Source(0);
    if (!IsReady() || !selection || !m_signals)
        return {};
    TzChannelOptionList* signals = m_signals();
    double code = -1;
    try {
        code = std::trunc(ShownNumber(*selection));
    } catch (const std::exception&) {
        return {};
    }
    if (!signals || code < 0)
        return {};
    TzChannelOption* signal = signals->FindOption(static_cast<std::uint32_t>(code));
    if (!signal || !signal->GetUnitsObject())
        return {};
    return m_fixedText ? std::string(m_fixedText) : signal->GetUnitsObject()->GetUnits() + "/Volt";
}

} // namespace vexaa_units

using namespace vexaa_units;

VexaAAnalogOut1Units::VexaAAnalogOut1Units(VexaADrive* drive) : AnalogOutUnits(drive, kAnalogOut1Sources) {}
VexaAAnalogOut2Units::VexaAAnalogOut2Units(VexaADrive* drive) : AnalogOutUnits(drive, kAnalogOut2Sources) {}
