#pragma once
// Jog object of a Galt drive (class 1): continuous motion forward or reverse with the
// programmed velocity and ramps; services 128 forward, 129 reverse, 130 stop, 131 abort.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzJogGalt : public TzDrivePage<1, 1, legacy::TablePage> {
public:
    enum Service : int { kForward = 128, kReverse = 129, kStop = 130, kAbort = 131 };

    void Init() override;
    std::string GetTypeName() const { return "Jog"; }
};
