#pragma once
// The device of a VexaAD drive: the toolbar operations of the VexaA device, routed to the
// VexaAD drive linked to it on line.

#include "drives/models/VexaADevice.h"

class VexaADDevice final : public VexaADevice {
};
