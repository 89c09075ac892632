#pragma once
// Digital input bank of a Galt drive: 16 inputs.

#include "drives/io/GaltPinBank.h"
#include "drives/io/TzDigInGalt.h"

class TzDigInBankGalt : public GaltPinBank<-190, TzDigInGalt, 16> {
public:
    TzDigInBankGalt() : GaltPinBank("Digital Inputs") {}
};
