#pragma once
// The device of a Brenn drive: the Vexa device, routed to the Brenn drive linked to it on
// line; its reset always asks the user first.

#include "drives/models/VexaDevice.h"

class BrennDevice : public VexaDevice {
public:
    // Always with the user's confirmation, whatever the flag.
    void Reset(bool) override { VexaDevice::Reset(true); }
};
