#pragma once
// The analog-output page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA analog-output page.

#include "drives/io/VexaAAnalogOut.h"
#include "drives/models/VexaAnalogPage.h"

class VexaABAnalogOut final : public VexaAnalogPage<VexaAAnalogOut, -887> {
};
