#pragma once
// The vibration-suppression page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA vibration-suppression page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/tuning/VexaAVibration.h"

class VexaABVibration final : public VexaAnalogPage<VexaAVibration, -823> {
};
