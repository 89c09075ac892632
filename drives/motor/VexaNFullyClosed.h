#pragma once
// The fully closed system object of a VexaN drive: the set-up object engine with the VexaN
// fully closed record (its settings listed, enabled and shown from firmware 522; a fully
// closed loop turns the resonance page's adaptive notch filter choice off).

#include "drives/motor/TzSetupObject.h"

class VexaNFullyClosed final : public TzSetupObject {
public:
    static constexpr int kClassId = -498;

    VexaNFullyClosed() : TzSetupObject(setup_object::VexaNFullyClosed()) {}
};
