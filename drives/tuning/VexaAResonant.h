#pragma once
// Resonance (notch filter) page of a VexaA drive: a child of the drive object, created, initialised, attached and copied by it.
// It carries no parameters of its own yet.

#include "framework/model/TzObject.h"

class VexaAResonant : public TzObject {
public:
    static constexpr int kClassId = -530;

    VexaAResonant();
    void Init() override;
};
