#pragma once
// Service information object of a Galt drive, named "Service Info".

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzStringAttribute.h"

class TzServiceInfoGalt : public TzDrivePage<-153, legacy::kGaltVersion> {
public:
    void Init() override
    {
        TzDrivePage::Init();
        GetName()->SetValue("Service Info");
    }
};
