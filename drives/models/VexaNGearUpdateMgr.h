#pragma once
// The gear-ratio update manager of the VexaN drive's first gear ratio, with the guard of its
// own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class VexaNGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    VexaNGearUpdateMgr(TzUlongAttribute* numerator, TzUlongAttribute* denominator, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(numerator, denominator, ratio, s_guard)
    {
    }

private:
    static inline bool s_guard = false;
};
