#pragma once
// The gear-ratio update manager of the VexaNV drive's first gear ratio, with the guard of its
// own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class VexaNVGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    VexaNVGearUpdateMgr(TzUlongAttribute* numerator, TzUlongAttribute* denominator, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(numerator, denominator, ratio, s_guard)
    {
    }

private:
    static inline bool s_guard = false;
};
