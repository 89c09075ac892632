#pragma once
// The parameter-group page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA parameter-group page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/params/VexaAGroupMode.h"

class VexaADGroupMode final : public VexaAnalogPage<VexaAGroupMode, -1279> {
};
