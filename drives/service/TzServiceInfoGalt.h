#pragma once
// Service information object of a Galt drive, named "Service Info".

#include "drives/models/LegacyPage.h"
#include "framework/model/TzStringAttribute.h"

class TzServiceInfoGalt : public LegacyPage<-153, legacy::kGaltVersion> {
public:
    void Init() override
    {
        LegacyPage::Init();
        GetName()->SetValue("Service Info");
    }
};
