#pragma once
// The tuning page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA tuning page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaATuning.h"

class VexaABTuning final : public VexaAnalogPage<VexaATuning, -888> {
};
