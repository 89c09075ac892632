#pragma once
// The I/O assignment update manager of the Travex digital-input and digital-output pages:
// the linear manager with the Travex translation of choices and pins, and the guard of its
// own family.

#include "drives/models/LinearIOUpdateMgr.h"

class TravexIOUpdateMgr final : public LinearIOUpdateMgr {
public:
    TravexIOUpdateMgr() : LinearIOUpdateMgr(s_guard, Translation::Travex) {}

private:
    static inline bool s_guard = false;
};
