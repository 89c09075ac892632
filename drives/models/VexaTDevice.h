#pragma once
// The device of a VexaT drive: the toolbar operations of the VexaA device, routed to the
// VexaT drive linked to it on line.

#include "drives/models/VexaADevice.h"

class VexaTDevice final : public VexaADevice {
};
