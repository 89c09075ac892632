#pragma once
// The gear-ratio update manager of the VexaT pages (encoder output ratio, follower gear
// ratios), with the guard of its own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class VexaTGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    VexaTGearUpdateMgr(TzUlongAttribute* numerator, TzUlongAttribute* denominator, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(numerator, denominator, ratio, s_guard)
    {
    }

private:
    static inline bool s_guard = false;
};
