#pragma once
// The scale objects of a VexaA drive, one class per quantity, each a row of the shared
// rules (drives/units/UnitRules.h) with the VexaA table. Until the drive's Init makes them
// observe they report their base factor (1.0; 0.01 for the hundredths velocity scale).

#include "drives/units/UnitRules.h"

#define TZ_VEXAA_SCALE(NAME, QUANTITY)                                                                        \
    class NAME : public vexaa_units::RuleScale {                                                              \
    public:                                                                                                   \
        explicit NAME(VexaADrive* drive, const vexaa_units::FamilyUnits& family = vexaa_units::kVexaAUnits)   \
            : RuleScale(drive, family, vexaa_units::Quantity::QUANTITY)                                       \
        {                                                                                                     \
        }                                                                                                     \
    }

TZ_VEXAA_SCALE(VexaAVelocityScale, Velocity);
TZ_VEXAA_SCALE(VexaAVelocityScale100, VelocityHundredths);
TZ_VEXAA_SCALE(VexaAAnalogVelocityScale, AnalogVelocity);
TZ_VEXAA_SCALE(VexaAPositionScale, Position);
TZ_VEXAA_SCALE(VexaAPositionMeterScale, PositionMeter);
TZ_VEXAA_SCALE(VexaAAccelScale, Accel);
TZ_VEXAA_SCALE(VexaACurrentScale, Current);

#undef TZ_VEXAA_SCALE
