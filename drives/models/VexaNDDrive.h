#pragma once
// The root object of one VexaND drive: the network drive with the VexaND family record and
// pages (the VexaND drive, with the linear motor module, fully closed system and analog-output pages and the touch probe settings as four digits).

#include "drives/models/VexaNetworkDrive.h"

class VexaNDDrive final : public VexaNetworkDrive {
public:
    static constexpr int kClassId = -1259;
    static constexpr std::uint32_t kNewVersion = 267;

    VexaNDDrive();
};
