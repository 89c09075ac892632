#pragma once
// The gear-ratio update manager of the Brenn encoder and follower pages: two counts and the
// ratio text, read as two decimals ("%f:%f"), validated by the counts and truncated, the
// text rewritten from the whole numbers; with the guard of its own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class BrennGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    BrennGearUpdateMgr(TzAttribute* first, TzAttribute* second, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(first, second, ratio, s_guard, Rule::Validated)
    {
    }

private:
    static inline bool s_guard = false;
};
