#pragma once
// The linear motor set-up object of a VexaAD drive: the set-up object engine with the
// VexaAD record (no direction set-up or short angle search, a firmware gate at 90, the
// converter EEPROM actions offered by its AqB page).

#include "drives/motor/TzSetupObject.h"

class VexaADLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -1226;

    VexaADLinear() : TzSetupObject(setup_object::VexaADLinear()) {}
};
