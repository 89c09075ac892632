#pragma once
// The rotary motor set-up object of a VexaT drive: the set-up object engine with the VexaT
// record (the angle search slope on parameter 5.21 and its ratio, the two directions on
// 5.22; neither the clear signal nor the stable level).

#include "drives/motor/TzSetupObject.h"

class VexaTRotary final : public TzSetupObject {
public:
    static constexpr int kClassId = -653;

    VexaTRotary() : TzSetupObject(setup_object::VexaTRotary()) {}
};
