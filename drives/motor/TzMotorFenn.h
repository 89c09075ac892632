#pragma once
// Motor page of a Fenn drive. It holds, of its motor parameters, those the drive, its node
// and its unit objects use: the model, the motor type, the automatic identification
// switch, the linear and rotary maximum speeds, the intermittent current, the encoder
// kind, the encoder lines per metre and per revolution, the gear box and its ratio terms,
// and the motor temperature. "Lines/Revolution" and the rotary "Maximum Speed" are shown
// through the drive's gear box scales. The motor database selection and the other motor
// parameters belong to the motor page kind.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzMotorFenn : public TzDrivePage<-171, legacy::kFennVersion, legacy::TablePage> {
public:
    void Init() override;
    // The "Motor Model" the user picks.
    TzAttribute* GetModelAttribute() const { return Find("Motor Model"); }
};
