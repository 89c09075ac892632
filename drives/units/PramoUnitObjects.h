#pragma once
// The scale and units objects of a Pramo drive, one class per quantity, each made with the
// drive and following "Displayed Units" and the user scale or label of its quantity.

#include "drives/units/SerialUnitObjects.h"

class PramoDrive;

#define TZ_PRAMO_UNIT_OBJECT(NAME, KIND, SOURCES)                                                             \
    class NAME final : public serial_units::KIND<PramoDrive, serial_units::SOURCES> {                         \
    public:                                                                                                   \
        using KIND::KIND;                                                                                     \
    }

TZ_PRAMO_UNIT_OBJECT(PramoVelocityScale, Scale, kVelocityScale);
TZ_PRAMO_UNIT_OBJECT(PramoCurrentScale, Scale, kNoSources);
TZ_PRAMO_UNIT_OBJECT(PramoPositionScale, Scale, kPositionScale);
TZ_PRAMO_UNIT_OBJECT(PramoAccelScale, Scale, kAccelScale);
TZ_PRAMO_UNIT_OBJECT(PramoAnalogVelocityScale, Scale, kVelocityScale);
TZ_PRAMO_UNIT_OBJECT(PramoVelocityUnits, Units, kVelocityUnits);
TZ_PRAMO_UNIT_OBJECT(PramoPositionUnits, Units, kPositionUnits);
TZ_PRAMO_UNIT_OBJECT(PramoAccelUnits, Units, kAccelUnits);
TZ_PRAMO_UNIT_OBJECT(PramoAccelUserUnits, Units, kUnits);
TZ_PRAMO_UNIT_OBJECT(PramoVelocityUserUnits, Units, kUnits);
TZ_PRAMO_UNIT_OBJECT(PramoAnalogVelocityUnits, Units, kVelocityUnits);

#undef TZ_PRAMO_UNIT_OBJECT
