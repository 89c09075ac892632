#pragma once
// The linear-motor setup page of a Ostrel drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network linear setup page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaNetworkLinear.h"

class OstrelLinear final : public VexaAnalogPage<VexaNetworkLinear, -1169> {
};
