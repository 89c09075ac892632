#pragma once
// The I/O assignment update manager of the VexaT digital-input and digital-output pages,
// with the guard of its own family.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class VexaTIOUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    VexaTIOUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard) {}

private:
    static inline bool s_guard = false;
};
