#pragma once
// Encoders page of a Fenn drive. It holds, of its encoder parameters, those the drive
// follows: the position feedback source, the motor encoder interpolation and the smart
// encoder type the drive reports. The other encoder parameters belong to the encoder
// page kind.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzEncodersFenn : public TzDrivePage<-169, legacy::kFennVersion, legacy::TablePage> {
public:
    // Under a drive without indexing (-177) "Position Feedback Source" is not stored.
    void Init() override;

    // The factor of a "Motor Encoder Interpolation" value 0 to 10: 2 to that power (counts
    // per line are 4 times the factor). Callers pass only selection values.
    static int GetInterpolationFactor(int index);
};
