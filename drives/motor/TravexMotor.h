#pragma once
// The motor page of a Travex drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network motor page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaNetworkMotor.h"

class TravexMotor final : public VexaAnalogPage<VexaNetworkMotor, -787> {
};
