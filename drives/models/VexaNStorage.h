#pragma once
// The on-line storage of a VexaN drive, created by the scan with the VexaN comm singleton
// and the node at which the drive answered. Its reads and writes are those of the network
// and linear drives (TzDriveStorage).

#include "app/online/TzDriveStorage.h"

class VexaNStorage final : public TzDriveStorage {
public:
    VexaNStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node) {}
};
