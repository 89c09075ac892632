#pragma once
// The device of a VexaA drive: the Vexa device, routed to the VexaA drive linked to it on
// line.

#include "drives/models/VexaDevice.h"

class VexaADevice : public VexaDevice {
};
