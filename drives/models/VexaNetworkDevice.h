#pragma once
// The device of a network drive: the Vexa device operations, routed to the network drive
// linked to it on line, and the default adjustment after pairing, which reads the drive's
// firmware version.

#include "drives/models/VexaDevice.h"

class VexaNetworkDevice : public VexaDevice {
public:
    // With a drive linked: asks the storage for the firmware version, nothing more yet.
    void SetNewDefaultValue() override;
};
