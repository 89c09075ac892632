#pragma once
// The fully closed system object of a VexaA drive: the set-up object engine with the VexaA
// fully closed record (the load-side BiSS protocol; its settings listed, enabled and shown
// only on firmware 522 or later).

#include "drives/motor/TzSetupObject.h"

class VexaAFullyClosed final : public TzSetupObject {
public:
    static constexpr int kClassId = -499;

    VexaAFullyClosed() : TzSetupObject(setup_object::VexaAFullyClosed()) {}
};
