#pragma once
// The I/O assignment update manager of the VexaNB digital-input and digital-output pages,
// with the guard of its own family.

#include "drives/models/VexaNetworkIOUpdateMgr.h"

class VexaNBIOUpdateMgr final : public VexaNetworkIOUpdateMgr {
public:
    VexaNBIOUpdateMgr() : VexaNetworkIOUpdateMgr(s_guard) {}

private:
    static inline bool s_guard = false;
};
