#pragma once
// The motor page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; the VexaA motor page with the inertia ratio the gain tuning
// node shows.

#include "drives/motor/VexaAMotor.h"

class VexaABMotor final : public VexaAMotor {
public:
    static constexpr int kClassId = -890;

    VexaABMotor() { SetClass(kClassId); }
    void Init() override
    {
        VexaAMotor::Init();
        SetClass(kClassId);
        AddInertiaRatio();
    }
};
