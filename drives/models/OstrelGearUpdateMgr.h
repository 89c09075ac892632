#pragma once
// The gear-ratio update manager of the Ostrel drive's first gear ratio (and of its encoder
// page's output ratio), with the guard of its own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class OstrelGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    OstrelGearUpdateMgr(TzUlongAttribute* numerator, TzUlongAttribute* denominator, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(numerator, denominator, ratio, s_guard)
    {
    }

private:
    static inline bool s_guard = false;
};
