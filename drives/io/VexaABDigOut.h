#pragma once
// The digital-output page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA digital-output page.

#include "drives/io/VexaADigOut.h"
#include "drives/models/VexaAnalogPage.h"

class VexaABDigOut final : public VexaAnalogPage<VexaADigOut, -892> {
};
