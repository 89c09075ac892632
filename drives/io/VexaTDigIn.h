#pragma once
// The digital-input page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA digital-input page.

#include "drives/io/VexaADigIn.h"
#include "drives/models/VexaAnalogPage.h"

class VexaTDigIn final : public VexaAnalogPage<VexaADigIn, -693> {
};
