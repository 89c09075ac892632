#pragma once
// The linear motor set-up object of a VexaAB drive: the set-up object engine with the
// VexaAB record.

#include "drives/motor/TzSetupObject.h"

class VexaABLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -826;

    VexaABLinear() : TzSetupObject(setup_object::VexaABLinear()) {}
};
