#pragma once
// Linear-motor page of a VexaA drive: a child of the drive object, created, initialised, attached and copied by it.
// It carries no parameters of its own yet.

#include "framework/model/TzObject.h"

class VexaALinear : public TzObject {
public:
    static constexpr int kClassId = -526;

    VexaALinear();
    void Init() override;
};
