#pragma once
// The on-line storage of one Travex drive, created by the scan with the Travex comm singleton
// and the node at which it answered. Its reads and writes are those of the network and
// linear drives (TzDriveStorage); its retry prompt asks the Travex singleton.

#include "app/online/TzDriveStorage.h"

class TravexStorage final : public TzDriveStorage {
public:
    TravexStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node) {}
};
