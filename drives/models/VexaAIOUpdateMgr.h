#pragma once
// The I/O assignment update manager of the VexaA digital-input and digital-output pages,
// with the guard of its own family.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class VexaAIOUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    VexaAIOUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard) {}

private:
    static inline bool s_guard = false;
};
