#pragma once
// The root object of one Quen axis: the linear drive engine with the Quen family record and pages (as Ostrel, with the special-firmware flags read from its service page and the collision-detection parameters they gate).

#include "drives/models/VexaNetworkDrive.h"

class QuenDrive final : public VexaNetworkDrive {
public:
    static constexpr int kClassId = -1000;
    static constexpr std::uint32_t kNewVersion = 260;

    QuenDrive();
};
