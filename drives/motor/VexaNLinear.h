#pragma once
// The linear motor set-up object of a VexaN drive: the set-up object engine with the VexaN
// record (protection levels from firmware 514 and 515, the converter from 276, the BiSS
// members from 517; a VexaA drive's converter composite taken from its firmware 259 on).

#include "drives/motor/TzSetupObject.h"

class VexaNLinear final : public TzSetupObject {
public:
    static constexpr int kClassId = -525;

    VexaNLinear() : TzSetupObject(setup_object::VexaNLinear()) {}
};
