#pragma once
// the VexaA drive as the VexaAD variant ("VexaA_D", Dulan edition): its own tables and pages,
// no firmware gates, and the "AC Line Loss Check" rule of VexaAB.

#include "drives/models/VexaADrive.h"

class VexaADDrive : public VexaADrive {
public:
    static constexpr int kClassId = -1300;
    static constexpr std::uint32_t kNewVersion = 258;

    VexaADDrive();

protected:
    TzIndexSelection* GetDriveModel() override;
};
