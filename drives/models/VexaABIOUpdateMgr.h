#pragma once
// The I/O assignment update manager of the VexaAB digital-input and digital-output pages,
// with the guard of its own family.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class VexaABIOUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    VexaABIOUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard) {}

private:
    static inline bool s_guard = false;
};
