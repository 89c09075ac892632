#pragma once
// The rotary set-up object of an Ostrel axis: the set-up object engine with the Ostrel
// rotary record. Shown nowhere; stored, exported and copied with the drive. The factory
// makes none; the drive keeps its own.

#include "drives/motor/TzSetupObject.h"

class OstrelRotary final : public TzSetupObject {
public:
    static constexpr int kClassId = -1164;

    OstrelRotary() : TzSetupObject(setup_object::OstrelRotary()) {}
};
