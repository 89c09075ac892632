#pragma once
// The linear-motor page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA linear-motor page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaALinear.h"

class VexaADLinear final : public VexaAnalogPage<VexaALinear, -1226> {
};
