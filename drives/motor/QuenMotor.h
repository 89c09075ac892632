#pragma once
// The motor page of a Quen drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network motor page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaNetworkMotor.h"

class QuenMotor final : public VexaAnalogPage<VexaNetworkMotor, -990> {
};
