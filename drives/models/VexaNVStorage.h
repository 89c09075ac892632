#pragma once
// The on-line storage of a VexaNV drive, created by the scan with the VexaNV comm singleton
// and the node at which the drive answered. Its reads and writes are those of the network
// and linear drives (TzDriveStorage).

#include "app/online/TzDriveStorage.h"

class VexaNVStorage final : public TzDriveStorage {
public:
    VexaNVStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node) {}
};
