#pragma once
// Move object of a Galt drive (class 7): a profiled point-to-point move of a distance with
// velocity and ramps; a start is service 128 then 129, 130 stops, 131 aborts, 132 has no
// row.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzMoveGalt : public TzDrivePage<7, 2, legacy::TablePage> {
public:
    enum Service : int { kPrepare = 128, kStart = 129, kStop = 130, kAbort = 131, kFifth = 132 };

    void Init() override;
    std::string GetTypeName() const { return "Move"; }
};
