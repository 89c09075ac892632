#pragma once
// Move object of a Galt drive: its "State" (144).

#include "drives/models/LegacyPage.h"

class TzMoveGalt : public LegacyPage<7, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
};
