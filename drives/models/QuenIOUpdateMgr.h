#pragma once
// The I/O assignment update manager of the Quen digital-input and digital-output pages:
// the linear manager with the Ostrel translation of choices and pins, and the guard of its
// own family.

#include "drives/models/LinearIOUpdateMgr.h"

class QuenIOUpdateMgr final : public LinearIOUpdateMgr {
public:
    QuenIOUpdateMgr() : LinearIOUpdateMgr(s_guard, Translation::Ostrel) {}

private:
    static inline bool s_guard = false;
};
