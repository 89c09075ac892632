#pragma once
// Tuning page of a Fenn drive. It holds, of its tuning values, the monitor values the
// drive's panels and monitor tree show (velocity, position and current signals, the
// operating mode); the gains and the tuning procedures belong to the tuning page kind.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzTuning : public TzDrivePage<-170, legacy::kFennVersion, legacy::TablePage> {
public:
    void Init() override;
};
