#pragma once
// The device of a VexaND drive: the network device, routed to the VexaND drive linked to it on
// line.

#include "drives/models/VexaNetworkDevice.h"

class VexaNDDevice final : public VexaNetworkDevice {
};
