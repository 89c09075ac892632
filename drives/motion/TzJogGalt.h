#pragma once
// Jog object of a Galt drive: its "Mode" (129: "Stopped", "Forward", "Reverse").

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzJogGalt : public TzDrivePage<1, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
};
