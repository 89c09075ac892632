#pragma once
// What sets the drive object of one network variant (VexaN, VexaNB, VexaNV, VexaND) apart
// from the others: its class id, its tables and the few rules that differ. The drive
// object reads it; everything else the variants share.

#include "drives/models/VexaNetworkParameters.h"

#include <cstdint>

struct VexaNetworkFamily {
    const char* word;  // "VexaNB": the family's tuning windows and texts
    int classId;
    std::uint32_t newVersion;  // the version field of a new drive object
    const char* firmwareName;  // the firmware-version attribute (id -997)
    const vexan::Tables* tables = nullptr;

    // VexaN alone follows the firmware version: attribute first and last versions,
    // "Statuses" before 512, the vibration page copied from 276 without the "LINEAR"
    // option, and the EtherCAT save from 517.
    bool firmwareGates = false;
    std::uint32_t ecatSaveFrom = 0;
    std::uint32_t vibrationFrom = 0;
    int resetWaitMs = 3000;  // after "ETC16", before the drive is asked whether it answers
};
