#pragma once
// The operation-mode page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA operation-mode page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/params/VexaAOperMode.h"

class VexaABOperMode final : public VexaAnalogPage<VexaAOperMode, -899> {
};
