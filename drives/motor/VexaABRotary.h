#pragma once
// The rotary motor set-up object of a VexaAB drive (motors of other makers): the set-up
// object engine with the rotary record.

#include "drives/motor/TzSetupObject.h"

class VexaABRotary final : public TzSetupObject {
public:
    static constexpr int kClassId = -799;

    VexaABRotary() : TzSetupObject(setup_object::VexaABRotary()) {}
};
