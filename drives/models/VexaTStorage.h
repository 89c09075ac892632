#pragma once
// The on-line storage of a VexaT drive, created by the scan with the VexaT comm
// singleton and the node at which the drive answered.

#include "drives/models/VexaAnalogStorage.h"

class VexaTStorage final : public VexaAnalogStorage {
public:
    VexaTStorage(DriveComm* comm, int node) : VexaAnalogStorage(comm, node) {}
};
