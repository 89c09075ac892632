#pragma once
// The linear motor set-up object of a VexaT drive: the set-up object engine with the VexaT
// record (the AqB scale only, the older ratio range below firmware 516).

#include "drives/motor/TzSetupObject.h"

class VexaTLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -658;

    VexaTLinear() : TzSetupObject(setup_object::VexaTLinear()) {}
};
