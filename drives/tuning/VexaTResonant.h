#pragma once
// The resonance page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA resonance page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaAResonant.h"

class VexaTResonant final : public VexaAnalogPage<VexaAResonant, -660> {
};
