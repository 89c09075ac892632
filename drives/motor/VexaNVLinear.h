#pragma once
// The linear motor set-up object of a VexaNV drive: the set-up object engine with the VexaNV
// record (one firmware gate at 256, the short angle search members its AqB page opens in a
// window of their own).

#include "drives/motor/TzSetupObject.h"

class VexaNVLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -1469;

    VexaNVLinear() : TzSetupObject(setup_object::VexaNVLinear()) {}
};
