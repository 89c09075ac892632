#pragma once
// Digital output bank of a Galt drive: 8 outputs.

#include "drives/io/GaltPinBank.h"
#include "drives/io/TzDigOutGalt.h"

class TzDigOutBankGalt : public GaltPinBank<-189, TzDigOutGalt, 8> {
public:
    TzDigOutBankGalt() : GaltPinBank("Digital Outputs") {}
};
