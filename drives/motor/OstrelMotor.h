#pragma once
// The motor page of a Ostrel drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network motor page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaNetworkMotor.h"

class OstrelMotor final : public VexaAnalogPage<VexaNetworkMotor, -1190> {
};
