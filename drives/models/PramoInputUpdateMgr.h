#pragma once
// The input assignment manager of the Pramo digital-input page: one bit field per input
// (inputs 1 to 10, hexadecimal digits), the allocation texts with their patterns ("B":
// always on without an input); with the guard of its own family.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class PramoInputUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    PramoInputUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard, Mode::InputBitFields) { SetAlwaysOn('B'); }

private:
    static inline bool s_guard = false;
};
