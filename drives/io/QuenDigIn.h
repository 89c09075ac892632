#pragma once
// The digital-input page of a Quen drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the VexaA digital-input page, whose "AllocInputSignal02" the drive reads.

#include "drives/models/VexaAnalogPage.h"
#include "drives/io/VexaADigIn.h"

class QuenDigIn final : public VexaAnalogPage<VexaADigIn, -993> {
};
