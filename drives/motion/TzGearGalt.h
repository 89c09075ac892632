#pragma once
// Electronic gearing object of a Galt drive: "Gear Enabled" (128).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzGearGalt : public TzDrivePage<17, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
};
