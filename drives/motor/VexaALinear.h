#pragma once
// The linear motor set-up object of a VexaA drive: the set-up object engine with the VexaA
// record (per-attribute firmware gates from 276 to 517, the direction set-up and short
// angle search, the converter EEPROM actions of its AqB page).

#include "drives/motor/TzSetupObject.h"

class VexaALinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -526;

    VexaALinear() : TzSetupObject(setup_object::VexaALinear()) {}
};
