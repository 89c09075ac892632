#pragma once
// The root object of one VexaNV drive: the network drive with the VexaNV family record and
// pages (the VexaNV drive, with the fully closed system page).

#include "drives/models/VexaNetworkDrive.h"

class VexaNVDrive final : public VexaNetworkDrive {
public:
    static constexpr int kClassId = -1500;
    static constexpr std::uint32_t kNewVersion = 256;

    VexaNVDrive();
};
