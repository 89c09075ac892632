#pragma once
// The gear-ratio update manager of the Pramo encoder and follower pages: two counts and the
// ratio text, "%u:%u", the text kept as entered unless a count refuses its number; with the
// guard of its own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class PramoGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    PramoGearUpdateMgr(TzAttribute* first, TzAttribute* second, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(first, second, ratio, s_guard, Rule::UnsignedRestoring)
    {
    }

private:
    static inline bool s_guard = false;
};
