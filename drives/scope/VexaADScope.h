#pragma once
// The oscilloscope page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA oscilloscope page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaAScope.h"

class VexaADScope final : public VexaAnalogPage<VexaAScope, -1291> {
};
