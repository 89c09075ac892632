#pragma once
// Position regulator of the Galt axis: its position limits, its state and limit flags,
// its tuning state, and the limit commands (services 144 enable, 145 disable and 146
// reset the position limits; from firmware version 3).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzCommand.h"

class TzPRegGalt : public TzDrivePage<9, legacy::kGaltVersion, legacy::TablePage> {
public:
    void Init() override;
    // Services 144, 145, 146; null for another number.
    TzCommand* GetLimitCommand(int service);

private:
    TzCommand m_enableLimits{GetDevice()};
    TzCommand m_disableLimits{GetDevice()};
    TzCommand m_resetLimits{GetDevice()};
};
