#pragma once
// The gear-ratio update manager of the Quen drive's first gear ratio (and of its encoder
// page's output ratio), with the guard of its own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class QuenGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    QuenGearUpdateMgr(TzUlongAttribute* numerator, TzUlongAttribute* denominator, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(numerator, denominator, ratio, s_guard)
    {
    }

private:
    static inline bool s_guard = false;
};
