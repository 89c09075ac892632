#pragma once
// The I/O assignment update manager of the VexaN digital-input and digital-output pages,
// with the guard of its own family.

#include "drives/models/VexaNetworkIOUpdateMgr.h"

class VexaNIOUpdateMgr final : public VexaNetworkIOUpdateMgr {
public:
    VexaNIOUpdateMgr() : VexaNetworkIOUpdateMgr(s_guard) {}

private:
    static inline bool s_guard = false;
};
