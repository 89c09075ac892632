#pragma once
// Velocity regulator of the Galt axis: its "Tuning State" (160).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzVRegGalt : public TzDrivePage<10, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
};
