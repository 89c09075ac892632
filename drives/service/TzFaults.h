#pragma once
// Fault page of a Fenn drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzFaults : public TzDrivePage<-165, legacy::kFennVersion> {
public:
    void ConvertFromIvo(class TzIvoConverter& converter);
};
