#pragma once
// The gear-ratio update manager of the Solt encoder and follower pages: two counts and the
// ratio text, "%u:%u", the text kept as entered; with the guard of its own family.

#include "drives/models/VexaAnalogGearUpdateMgr.h"

class SoltGearUpdateMgr final : public VexaAnalogGearUpdateMgr {
public:
    SoltGearUpdateMgr(TzAttribute* first, TzAttribute* second, TzStringAttribute* ratio)
        : VexaAnalogGearUpdateMgr(first, second, ratio, s_guard, Rule::Unsigned)
    {
    }

private:
    static inline bool s_guard = false;
};
