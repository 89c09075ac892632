#pragma once
// The fully closed system object of a VexaND drive: the set-up object engine with the VexaND
// fully closed record.

#include "drives/motor/TzSetupObject.h"

class VexaNDFullyClosed final : public TzSetupObject {
public:
    static constexpr int kClassId = -1198;

    VexaNDFullyClosed() : TzSetupObject(setup_object::VexaNDFullyClosed()) {}
};
