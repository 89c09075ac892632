#pragma once
// The gear-ratio update manager of the VexaAB pages (encoder output ratio, follower gear
// ratios), with the guard of its own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class VexaABGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    VexaABGearUpdateMgr(TzUlongAttribute* numerator, TzUlongAttribute* denominator, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(numerator, denominator, ratio, s_guard)
    {
    }

private:
    static inline bool s_guard = false;
};
