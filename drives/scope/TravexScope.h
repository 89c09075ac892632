#pragma once
// The oscilloscope page of a Travex drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network oscilloscope page, whose sample time base the drive re-reads after a reset.

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class TravexScope final : public VexaAnalogPage<VexaNetworkScope, -788> {
};
