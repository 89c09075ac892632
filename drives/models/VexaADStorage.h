#pragma once
// The on-line storage of a VexaAD drive, created by the scan with the VexaAD comm
// singleton and the node at which the drive answered.

#include "drives/models/VexaAnalogStorage.h"

class VexaADStorage final : public VexaAnalogStorage {
public:
    VexaADStorage(DriveComm* comm, int node) : VexaAnalogStorage(comm, node) {}
};
