#pragma once
// The tuningless page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA tuningless page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaATuningless.h"

class VexaABTuningless final : public VexaAnalogPage<VexaATuningless, -821> {
};
