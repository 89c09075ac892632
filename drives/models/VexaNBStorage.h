#pragma once
// The on-line storage of a VexaNB drive, created by the scan with the VexaNB comm singleton
// and the node at which the drive answered. Its reads and writes are those of the network
// and linear drives (TzDriveStorage).

#include "app/online/TzDriveStorage.h"

class VexaNBStorage final : public TzDriveStorage {
public:
    VexaNBStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node) {}
};
