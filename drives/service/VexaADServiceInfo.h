#pragma once
// The service-information page of a VexaAD drive: the VexaA page with the "Drive Model"
// (parameter 700) that the drive reads when it is attached.

#include "drives/models/VexaAnalogPage.h"
#include "drives/service/VexaAServiceInfo.h"

class VexaADServiceInfo final : public VexaAnalogPage<VexaAServiceInfo, -1285> {
public:
    void Init() override;

    TzIndexSelection& GetDriveModel() { return m_driveModel; }

private:
    TzIndexSelection m_driveModel{GetDevice()};
};
