#pragma once
// The linear motor set-up object of a VexaND drive: the set-up object engine with the VexaND
// record (one firmware gate at 90, no short angle search; a copy from a VexaA drive takes
// its converter composite alone).

#include "drives/motor/TzSetupObject.h"

class VexaNDLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -1225;

    VexaNDLinear() : TzSetupObject(setup_object::VexaNDLinear()) {}
};
