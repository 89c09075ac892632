#pragma once
// The on-line storage of one Quen axis, created by the scan with the Quen comm singleton
// and the node at which it answered. Its reads and writes are those of the network and
// linear drives (TzDriveStorage); its retry prompt asks the Quen singleton.

#include "app/online/TzDriveStorage.h"

class QuenStorage final : public TzDriveStorage {
public:
    QuenStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node) {}
};
