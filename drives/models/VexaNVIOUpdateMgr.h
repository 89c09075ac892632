#pragma once
// The I/O assignment update manager of the VexaNV digital-input and digital-output pages,
// with the guard of its own family.

#include "drives/models/VexaNetworkIOUpdateMgr.h"

class VexaNVIOUpdateMgr final : public VexaNetworkIOUpdateMgr {
public:
    VexaNVIOUpdateMgr() : VexaNetworkIOUpdateMgr(s_guard) {}

private:
    static inline bool s_guard = false;
};
