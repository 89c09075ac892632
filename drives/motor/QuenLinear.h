#pragma once
// The linear-motor setup page of a Quen drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network linear setup page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaNetworkLinear.h"

class QuenLinear final : public VexaAnalogPage<VexaNetworkLinear, -969> {
};
