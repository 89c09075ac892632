#pragma once
// The resonance page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA resonance page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaAResonant.h"

class VexaABResonant final : public VexaAnalogPage<VexaAResonant, -830> {
};
