#pragma once
// The digital-input page of a Ostrel drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the VexaA digital-input page, whose "AllocInputSignal02" the drive reads.

#include "drives/models/VexaAnalogPage.h"
#include "drives/io/VexaADigIn.h"

class OstrelDigIn final : public VexaAnalogPage<VexaADigIn, -1193> {
};
