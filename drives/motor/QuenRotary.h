#pragma once
// The rotary set-up object of a Quen axis (another maker's rotary motor): the set-up object
// engine with the Quen rotary record. The factory makes none; the drive keeps its own.

#include "drives/motor/TzSetupObject.h"

class QuenRotary final : public TzSetupObject {
public:
    static constexpr int kClassId = -964;

    QuenRotary() : TzSetupObject(setup_object::QuenRotary()) {}
};
