#pragma once
// The oscilloscope page of a VexaN drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network oscilloscope page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class VexaNScope final : public VexaAnalogPage<VexaNetworkScope, -550> {
};
