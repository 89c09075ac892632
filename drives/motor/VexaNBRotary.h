#pragma once
// The set-up object of another maker's rotary motor on a VexaNB drive: the set-up object
// engine with the VexaNB rotary record (the encoder direction composite and its three
// choices, the protection levels in RPM, the short angle stable level).

#include "drives/motor/TzSetupObject.h"

class VexaNBRotary final : public TzSetupObject {
public:
    static constexpr int kClassId = -798;

    VexaNBRotary() : TzSetupObject(setup_object::VexaNBRotary()) {}
};
