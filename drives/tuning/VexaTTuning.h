#pragma once
// The tuning page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA tuning page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaATuning.h"

class VexaTTuning final : public VexaAnalogPage<VexaATuning, -688> {
};
