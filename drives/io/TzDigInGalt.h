#pragma once
// One digital input of a Galt drive (the drive's "Input" class).

#include "drives/io/GaltPin.h"

class TzDigInGalt : public GaltPin {
public:
    static constexpr int kClassId = 2;
    TzDigInGalt() : GaltPin(kClassId, "Input") {}
};
