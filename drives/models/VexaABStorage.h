#pragma once
// The on-line storage of a VexaAB drive, created by the scan with the VexaAB comm
// singleton and the node at which the drive answered.

#include "drives/models/VexaAnalogStorage.h"

class VexaABStorage final : public VexaAnalogStorage {
public:
    VexaABStorage(DriveComm* comm, int node) : VexaAnalogStorage(comm, node) {}
};
