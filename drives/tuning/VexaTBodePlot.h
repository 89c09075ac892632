#pragma once
// The Bode plot page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA Bode plot page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaABodePlot.h"

class VexaTBodePlot final : public VexaAnalogPage<VexaABodePlot, -659> {
};
