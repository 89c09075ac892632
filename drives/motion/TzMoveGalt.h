#pragma once
// Move object of a Galt drive: its "State" (144).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzMoveGalt : public TzDrivePage<7, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
};
