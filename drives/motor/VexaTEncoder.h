#pragma once
// The encoder page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA encoder page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaAEncoder.h"

class VexaTEncoder final : public VexaAnalogPage<VexaAEncoder, -689> {
};
