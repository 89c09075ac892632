#pragma once
// The motor page of a Quen drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network motor page, with the drive's start-up
// commutation choice "Startup Type" (parameter 926) that the linear set-up pages show.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motor/VexaNetworkMotor.h"

class QuenMotor final : public VexaAnalogPage<VexaNetworkMotor, -990> {
public:
    void Init() override;

    TzIndexSelection& GetStartupType() { return m_startupType; }

private:
    TzIndexSelection m_startupType{GetDevice()};
};
