#pragma once
// The device of a VexaAB drive: the toolbar operations of the VexaA device, routed to the
// VexaAB drive linked to it on line.

#include "drives/models/VexaADevice.h"

class VexaABDevice final : public VexaADevice {
};
