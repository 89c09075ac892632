#pragma once
// Cam object of a Galt drive: its "State" (128).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzCamGalt : public TzDrivePage<18, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
};
