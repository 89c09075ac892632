#pragma once
// The signals a VexaA, VexaAB or VexaAD drive can put on its analog monitor outputs: the
// family's signal catalogue filled for the analog outputs.

#include "drives/scope/VexaChannelCatalog.h"

class VexaAAnalogOutSignals : public VexaChannelCatalog {
public:
    explicit VexaAAnalogOutSignals(VexaADrive& drive);
};
