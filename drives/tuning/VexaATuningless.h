#pragma once
// Tuningless page of a VexaA drive: a child of the drive object, created, initialised, attached and copied by it.
// It carries no parameters of its own yet.

#include "framework/model/TzObject.h"

class VexaATuningless : public TzObject {
public:
    static constexpr int kClassId = -521;

    VexaATuningless();
    void Init() override;
};
