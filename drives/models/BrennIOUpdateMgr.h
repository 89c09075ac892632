#pragma once
// The assignment manager of the Brenn digital-input and digital-output pages: one selection
// per pin (option data: the function's position plus 1) over the allocation texts with
// their patterns ("B": always on without a pin); with the guard of its own family, shared
// by the input and output pages of every Brenn drive.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class BrennIOUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    BrennIOUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard, Mode::PinChoices) { SetAlwaysOn('B'); }

private:
    static inline bool s_guard = false;
};
