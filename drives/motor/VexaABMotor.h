#pragma once
// The motor page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA motor page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaAMotor.h"

class VexaABMotor final : public VexaAnalogPage<VexaAMotor, -890> {
};
