#pragma once
// The linear motor set-up object of a VexaNB drive: the set-up object engine with the VexaNB
// record (no firmware gate, two members for each protection level, the encoder direction
// composite shared with the rotary set-up).

#include "drives/motor/TzSetupObject.h"

class VexaNBLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -825;

    VexaNBLinear() : TzSetupObject(setup_object::VexaNBLinear()) {}
};
