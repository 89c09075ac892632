#pragma once
// The linear motor set-up object of an Ostrel axis: the set-up object engine with the
// Ostrel record. It has no tree node; the axis's parameter groups show its values.

#include "drives/motor/TzSetupObject.h"

class OstrelLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -1169;

    OstrelLinear() : TzSetupObject(setup_object::OstrelLinear()) {}
};
