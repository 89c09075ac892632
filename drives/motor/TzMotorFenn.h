#pragma once
// Motor page of a Fenn drive. It holds, of its motor parameters, those the drive and its
// node use: the model, the automatic identification switch, the encoder kind, the
// intermittent current, the encoder lines and the motor temperature. The motor database
// selection and the other motor parameters belong to the motor page kind.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzMotorFenn : public TzDrivePage<-171, legacy::kFennVersion, legacy::TablePage> {
public:
    void Init() override;
    // The "Motor Model" the user picks.
    TzAttribute* GetModelAttribute() const { return Find("Motor Model"); }
};
