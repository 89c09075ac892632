#pragma once
// The fully closed loop page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA fully closed loop page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaAFullyClosed.h"

class VexaADFullyClosed final : public VexaAnalogPage<VexaAFullyClosed, -1199> {
};
