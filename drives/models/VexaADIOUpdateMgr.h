#pragma once
// The I/O assignment update manager of the VexaAD digital-input and digital-output pages,
// with the guard of its own family.

#include "drives/models/VexaAnalogIOUpdateMgr.h"

class VexaADIOUpdateMgr final : public VexaAnalogIOUpdateMgr {
public:
    VexaADIOUpdateMgr() : VexaAnalogIOUpdateMgr(s_guard) {}

private:
    static inline bool s_guard = false;
};
