#pragma once
// The storage of a connected Pramo drive: the Brenn storage's data classes with one attempt
// only (the first refusal is the answer) and the version "VER" as major.minor.

#include "drives/models/BrennStorage.h"

class PramoStorage final : public TzDriveStorage {
public:
    static const Family& Pramo();

    PramoStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node, Pramo()) {}
};
