#pragma once
// The root object of one Ostrel axis: the linear drive engine with the Ostrel family record and pages (23 children, named by the node of its axis, copied with "SF1" and reset after a copy with "SF2").

#include "drives/models/VexaNetworkDrive.h"

class OstrelDrive final : public VexaNetworkDrive {
public:
    static constexpr int kClassId = -1200;
    static constexpr std::uint32_t kNewVersion = 256;

    OstrelDrive();
};
