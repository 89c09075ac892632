#pragma once
// The root object of one Travex drive: the linear drive engine with the Travex family record and its sixteen pages (no EtherCAT folders, no copy command, attributes gated at firmware 1.20).

#include "drives/models/VexaNetworkDrive.h"

class TravexDrive final : public VexaNetworkDrive {
public:
    static constexpr int kClassId = -797;
    static constexpr std::uint32_t kNewVersion = 276;

    TravexDrive();
};
