#pragma once
// The device of a VexaN drive: the network device, routed to the VexaN drive linked to it on
// line.

#include "drives/models/VexaNetworkDevice.h"

class VexaNDevice final : public VexaNetworkDevice {
};
