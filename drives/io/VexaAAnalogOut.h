#pragma once
// Analog-output page of a VexaA drive: a child of the drive object, created, initialised, attached and copied by it.
// It carries no parameters of its own yet.

#include "framework/model/TzObject.h"

class VexaAAnalogOut : public TzObject {
public:
    static constexpr int kClassId = -587;

    VexaAAnalogOut();
    void Init() override;
};
