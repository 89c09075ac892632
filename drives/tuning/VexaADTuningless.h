#pragma once
// The tuningless page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA tuningless page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaATuningless.h"

class VexaADTuningless final : public VexaAnalogPage<VexaATuningless, -1221> {
};
