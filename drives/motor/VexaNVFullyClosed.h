#pragma once
// The fully closed system object of a VexaNV drive: the set-up object engine with the VexaNV
// fully closed record (its attach hands version 0 on, so the drive is asked for the object's
// version first).

#include "drives/motor/TzSetupObject.h"

class VexaNVFullyClosed final : public TzSetupObject {
public:
    static constexpr int kClassId = -1465;

    VexaNVFullyClosed() : TzSetupObject(setup_object::VexaNVFullyClosed()) {}
};
