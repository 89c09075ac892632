#pragma once
// Cam object of a Galt drive: its "State" (128).

#include "drives/models/LegacyPage.h"

class TzCamGalt : public LegacyPage<18, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
};
