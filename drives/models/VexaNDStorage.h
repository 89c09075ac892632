#pragma once
// The on-line storage of a VexaND drive, created by the scan with the VexaND comm singleton
// and the node at which the drive answered. Its reads and writes are those of the network
// and linear drives (TzDriveStorage).

#include "app/online/TzDriveStorage.h"

class VexaNDStorage final : public TzDriveStorage {
public:
    VexaNDStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node) {}
};
