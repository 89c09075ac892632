#pragma once
// The input assignment manager of the Solt digital-input page: one bit field per input,
// the allocation texts with their unassigned patterns; with the guard of its own family.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class SoltInputUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    SoltInputUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard, Mode::InputBitFields) {}

private:
    static inline bool s_guard = false;
};
