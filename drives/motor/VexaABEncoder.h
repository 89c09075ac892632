#pragma once
// The encoder page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA encoder page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaAEncoder.h"

class VexaABEncoder final : public VexaAnalogPage<VexaAEncoder, -889> {
};
