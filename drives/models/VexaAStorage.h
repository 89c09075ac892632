#pragma once
// The on-line storage of a VexaA drive, created by the scan with the VexaA comm
// singleton and the node at which the drive answered.

#include "drives/models/VexaAnalogStorage.h"

class VexaAStorage final : public VexaAnalogStorage {
public:
    VexaAStorage(DriveComm* comm, int node) : VexaAnalogStorage(comm, node) {}
};
