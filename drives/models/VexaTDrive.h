#pragma once
// the VexaA drive as the VexaT variant ("VexaA_T", Tarsk edition): its own tables with the
// Modbus register map, no firmware gates, a longer wait in the reset, and no tuning pages
// handed out through the drive.

#include "drives/models/VexaADrive.h"

class VexaTDrive : public VexaADrive {
public:
    static constexpr int kClassId = -700;
    static constexpr std::uint32_t kNewVersion = 516;

    VexaTDrive();
};
