/*
 * Works out the unit text of an analog output from the signal selected for it. The lookups are
 * chained: the owner's output page answers for the two selections, and other names go to the motor
 * and then the drive. GetUnits reads the selection, finds the option with that code in the signal
 * list and builds the text from the option's units object. Whatever is missing on the way gives an
 * empty text.
 */
#include "drives/units/VexaAUnitObjects.h"

#include "drives/io/AnalogOutputPage.h"
#include "drives/models/VexaADrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/units/UnitObjectSet.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace vexaa_units {

namespace {
// The selection must stay first, because GetUnits reads Source(0). The other entries are observed
// only so that their changes announce new units.
constexpr const char* kAnalogOut1Sources[] = {"Analog Output Ch 1 Selection", kMotorType, "Velocity Scaling Label",
                                              "Position Scaling Label"};
constexpr const char* kAnalogOut2Sources[] = {"Analog Output Ch 2 Selection", kMotorType, "Velocity Scaling Label",
                                              "Position Scaling Label"};

// The drive's motor or own attribute.
SourceObserver<TzUnits>::Lookup DriveFirst(VexaADrive* drive)
{
    return [drive](const char* name) -> TzAttribute* {
        if (TzAttribute* motor = MotorSource(drive->GetMotor(), name))
            return motor;
        return drive->Find(name);
    };
}

// The selection of output 1 or 2 on the owner's output page, else what `lookup` finds.
SourceObserver<TzUnits>::Lookup PageFirst(TzObject* owner, SourceObserver<TzUnits>::Lookup lookup)
{
    // The owner is captured as a plain pointer and must outlive the lookup.
    return [owner, lookup = std::move(lookup)](const char* name) -> TzAttribute* {
        // A string_view makes the comparisons below go by characters rather than by pointer.
        const std::string_view source = name;
        if (analog_out::Page* page = analog_out::PageOf(owner)) {
            // Once a page exists its answer is final: a null selection does not fall through to
            // the other lookup.
            if (source == kAnalogOut1Sources[0])
                return page->FindSelection(1);
            if (source == kAnalogOut2Sources[0])
                return page->FindSelection(2);
        }
        return lookup ? lookup(name) : nullptr;
    };
}

} // namespace

std::span<const char* const> AnalogOutSources(int channel)
{
    // Any channel other than 1 gets the list of output 2.
    return channel == 1 ? std::span<const char* const>(kAnalogOut1Sources) : kAnalogOut2Sources;
}

AnalogOutUnits::AnalogOutUnits(VexaADrive* drive, std::span<const char* const> sources)
    : AnalogOutUnits(drive, DriveFirst(drive), sources)
{
}

// Without a signal list of its own, the object asks for the owner's signals at each GetUnits call.
// The fixed text is kept as a pointer, so its characters must outlive the object.
AnalogOutUnits::AnalogOutUnits(TzObject* owner, Lookup lookup, std::span<const char* const> sources,
                               SignalList signalList, const char* fixedText)
    : SourceUnits(owner, PageFirst(owner, std::move(lookup)), sources, TzUpdate::UnitsChanged),
      m_signals(signalList ? std::move(signalList) : [owner] { return analog_out::SignalsOf(owner); }),
      m_fixedText(fixedText)
{
}

std::string AnalogOutUnits::GetUnits()
{
    TzAttribute* selection = Source(0);
    if (!IsReady() || !selection || !m_signals)
        return {};
    TzChannelOptionList* options = m_signals();
    double code = -1;
    try {
        // The fraction is cut off, so a shown 3.9 selects the option with code 3.
        code = std::trunc(ShownNumber(*selection));
    } catch (const std::exception&) {
        return {};
    }
    // Negative codes are refused before the cast, since converting them to an unsigned type is
    // undefined.
    if (!options || code < 0)
        return {};
    TzChannelOption* signal = options->FindOption(static_cast<std::uint32_t>(code));
    if (!signal || !signal->GetUnitsObject())
        return {};
    // A fixed text is returned as it stands, with nothing appended, and still needs a listed
    // signal with a units object. Otherwise a signal in "rpm" gives "rpm/Volt".
    return m_fixedText ? std::string(m_fixedText) : signal->GetUnitsObject()->GetUnits() + "/Volt";
}

} // namespace vexaa_units

using namespace vexaa_units;

VexaAAnalogOut1Units::VexaAAnalogOut1Units(VexaADrive* drive) : AnalogOutUnits(drive, kAnalogOut1Sources) {}
VexaAAnalogOut2Units::VexaAAnalogOut2Units(VexaADrive* drive) : AnalogOutUnits(drive, kAnalogOut2Sources) {}
