#pragma once
// The linear-motor page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA linear-motor page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaALinear.h"

class VexaTLinear final : public VexaAnalogPage<VexaALinear, -658> {
};
