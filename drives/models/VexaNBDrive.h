#pragma once
// The root object of one VexaNB drive: the network drive with the VexaNB family record and
// pages (the VexaNB drive, with the third-party rotary motor page and the "Absolute Single Turn" monitor).

#include "drives/models/VexaNetworkDrive.h"

class VexaNBDrive final : public VexaNetworkDrive {
public:
    static constexpr int kClassId = -859;
    static constexpr std::uint32_t kNewVersion = 286;

    VexaNBDrive();
};
