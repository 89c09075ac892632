#pragma once
// The I/O assignment update manager of the VexaND digital-input and digital-output pages,
// with the guard of its own family.

#include "drives/models/VexaNetworkIOUpdateMgr.h"

class VexaNDIOUpdateMgr final : public VexaNetworkIOUpdateMgr {
public:
    VexaNDIOUpdateMgr() : VexaNetworkIOUpdateMgr(s_guard) {}

private:
    static inline bool s_guard = false;
};
