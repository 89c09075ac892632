#pragma once
// The root object of one VexaN drive: the network drive with the VexaN family record and
// pages (the VexaN drive: the one network drive that follows its firmware version (attribute first versions, "Statuses" before 512, the vibration page copied from 276 without the "LINEAR" option, the EtherCAT save from 517)).

#include "drives/models/VexaNetworkDrive.h"

class VexaNDrive final : public VexaNetworkDrive {
public:
    static constexpr int kClassId = -559;
    static constexpr std::uint32_t kNewVersion = 527;

    VexaNDrive();
};
