#pragma once
// The device of a VexaNV drive: the network device, routed to the VexaNV drive linked to it on
// line.

#include "drives/models/VexaNetworkDevice.h"

class VexaNVDevice final : public VexaNetworkDevice {
};
