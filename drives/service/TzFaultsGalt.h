#pragma once
// Fault object of a Galt drive, named "Faults".

#include "drives/models/LegacyPage.h"
#include "framework/model/TzStringAttribute.h"

class TzFaultsGalt : public LegacyPage<-154, legacy::kGaltVersion> {
public:
    void Init() override
    {
        LegacyPage::Init();
        GetName()->SetValue("Faults");
    }
};
