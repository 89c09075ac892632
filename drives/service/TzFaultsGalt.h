#pragma once
// Fault object of a Galt drive, named "Faults".

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzStringAttribute.h"

class TzFaultsGalt : public TzDrivePage<-154, legacy::kGaltVersion> {
public:
    void Init() override
    {
        TzDrivePage::Init();
        GetName()->SetValue("Faults");
    }
};
