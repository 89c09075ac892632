#pragma once
// Velocity regulator of the Galt axis: its "Tuning State" (160).

#include "drives/models/LegacyPage.h"

class TzVRegGalt : public LegacyPage<10, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
};
