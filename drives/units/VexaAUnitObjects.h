#pragma once
// The units objects of a VexaA drive, one class per quantity, each a row of the shared
// rules (drives/units/UnitRules.h). Until the drive's Init makes them observe they supply
// the empty text.

#include "drives/units/UnitRules.h"

#include <functional>
#include <string>

class TzChannelOptionList;

#define TZ_VEXAA_UNITS(NAME, TEXT)                                                                            \
    class NAME : public vexaa_units::RuleUnits {                                                              \
    public:                                                                                                   \
        explicit NAME(VexaADrive* drive, const vexaa_units::FamilyUnits& family = vexaa_units::kVexaAUnits)   \
            : RuleUnits(drive, family, vexaa_units::Text::TEXT)                                               \
        {                                                                                                     \
        }                                                                                                     \
    }

TZ_VEXAA_UNITS(VexaAVelocityUnits, Velocity);
TZ_VEXAA_UNITS(VexaAAnalogVelocityUnits, AnalogVelocity);
TZ_VEXAA_UNITS(VexaAPositionUnits, Position);
TZ_VEXAA_UNITS(VexaAAccelUnits, Accel);
TZ_VEXAA_UNITS(VexaAAccelUserUnits, AccelUser);
TZ_VEXAA_UNITS(VexaAVelocityUserUnits, VelocityUser);
TZ_VEXAA_UNITS(VexaAViscousFrictionCoefficientUnits, ViscousFriction);
TZ_VEXAA_UNITS(VexaATuningInPositionSizeUnits, InPositionSize);

#undef TZ_VEXAA_UNITS

namespace vexaa_units {

// The unit text of an analog output's scale: the selected signal's own units per volt
// (or a fixed text per volt, for a family whose outputs show one for every signal). The
// signal is the option of the output page's signal list whose code is the selection's
// value; without a list, a listed signal or a units object of the signal the text is empty.
class AnalogOutUnits : public SourceUnits {
public:
    using SignalList = std::function<TzChannelOptionList*()>;
    std::string GetUnits() override;

protected:
    AnalogOutUnits(VexaADrive* drive, std::span<const char* const> sources);
    AnalogOutUnits(TzObject* owner, Lookup lookup, std::span<const char* const> sources, SignalList signalList = {},
                   const char* fixedText = nullptr);

private:
    SignalList m_signals;
    const char* m_fixedText;
};

// What the units of analog output 1 or 2 follow: its selection, the motor type, the
// velocity and position labels.
std::span<const char* const> AnalogOutSources(int channel);

} // namespace vexaa_units

class VexaAAnalogOut1Units : public vexaa_units::AnalogOutUnits {
public:
    explicit VexaAAnalogOut1Units(VexaADrive* drive);
};

class VexaAAnalogOut2Units : public vexaa_units::AnalogOutUnits {
public:
    explicit VexaAAnalogOut2Units(VexaADrive* drive);
};
