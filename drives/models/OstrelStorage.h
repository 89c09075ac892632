#pragma once
// The on-line storage of one Ostrel axis, created by the scan with the Ostrel comm singleton
// and the node at which it answered. Its reads and writes are those of the network and
// linear drives (TzDriveStorage); its retry prompt asks the Ostrel singleton.

#include "app/online/TzDriveStorage.h"

class OstrelStorage final : public TzDriveStorage {
public:
    OstrelStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node) {}
};
