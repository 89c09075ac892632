#pragma once
// The device of a VexaNB drive: the network device, routed to the VexaNB drive linked to it on
// line.

#include "drives/models/VexaNetworkDevice.h"

class VexaNBDevice final : public VexaNetworkDevice {
};
