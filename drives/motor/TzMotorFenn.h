#pragma once
// Motor page of a Fenn drive, on the legacy motor page engine: its Kest parameters
// (FennMotorTables.cpp), the motor chosen from the motor database, "Self Sensing Current"
// shown only for a self-sensing start-up without automatic identification, the re-read of
// the drive's values when identification is switched on, and the model choice hidden
// while the drive takes its motor data from a motor blob. "Lines/Revolution" and the
// rotary "Maximum Speed" are shown through the drive's gear box scales.

#include "drives/models/TzDrivePage.h"
#include "drives/motor/TzLegacyMotor.h"

class TzIvoConverter;

namespace legacy_motor {
const Record& Fenn();
} // namespace legacy_motor

class TzMotorFenn : public TzDrivePage<-171, legacy::kFennVersion, TzLegacyMotor> {
public:
    void Init() override;
    // Attaches the page and reads its motor values from the drive, copying nothing.
    void AttachAndRefresh(TzDevice* device, int instance);

    // The motor part of an older drive's parameter file; throws TzError (code 0) when the
    // motor cannot be taken (the converter's result text says why).
    void ImportLegacyMotor(TzIvoConverter& converter);
    // Writes the file's custom motor into the motor database as the next free "Custom<n>"
    // and selects it.
    void AddCustomMotor(TzIvoConverter& converter);
    // The "Lines/Revolution" of the motor of the drive above a page of its mode
    // configuration, cut to a whole number; 0 without a drive or motor.
    static double LinesAbove(const TzObject& page);

protected:
    const legacy_motor::Record& Rec() const override { return legacy_motor::Fenn(); }
    void OnOwnUpdate(TzAttribute* subject) override;

private:
    void ShowSelfSensingCurrent();
    // The drive's values after identification was switched on, copying nothing.
    void ReadIdentifiedValues();
};
