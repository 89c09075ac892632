#pragma once
// The linear-motor setup page of a network drive: owns the command "CHP6110", which clears
// the BiSS commutation angle the drive keeps in flash (the motor page sends it before it
// asks for a new angle search).

#include "app/factory/DriveCommand.h"
#include "framework/model/TzObject.h"

class VexaNetworkLinear : public TzObject {
public:
    void Init() override;

    DriveCommand& GetClearAngleCommand() { return m_clearAngle; }

private:
    DriveCommand m_clearAngle{GetDevice()};
};

// The "CHP6110" of a drive's linear set-up page, minimal or a set-up object; null for any
// other object.
DriveCommand* ClearAngleCommandOf(TzObject* linear);
