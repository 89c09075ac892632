#pragma once
// The resonance page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA resonance page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaAResonant.h"

class VexaADResonant final : public VexaAnalogPage<VexaAResonant, -1230> {
};
