#pragma once
// The oscilloscope page of a VexaND drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network oscilloscope page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class VexaNDScope final : public VexaAnalogPage<VexaNetworkScope, -1250> {
};
