#pragma once
// the VexaA drive as the VexaAB variant ("VexaA_L"): its own tables and pages, no firmware gates, and
// "AC Line Loss Check" without its single-phase choice on a known drive model.

#include "drives/models/VexaADrive.h"

class VexaABDrive : public VexaADrive {
public:
    static constexpr int kClassId = -900;
    static constexpr std::uint32_t kNewVersion = 260;

    VexaABDrive();

protected:
    TzIndexSelection* GetDriveModel() override;
};
