#pragma once
// The device of a Travex drive: the network device, routed to the Travex drive linked to it
// on line; after a firmware download it only reads the firmware version again.

#include "drives/models/VexaNetworkDevice.h"

class TravexDevice final : public VexaNetworkDevice {
};
