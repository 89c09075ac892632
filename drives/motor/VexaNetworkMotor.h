#pragma once
// The motor page of a network drive: the VexaA motor values with the first "Encoder type"
// list (parameter 907), and the warning that a linear motor on a BiSS scale needs a new
// commutation angle search, given at once or when the drive next asks to be reset.

#include "drives/motor/TzMotorValues.h"
#include "framework/model/TzIndexSelection.h"

class VexaNetworkMotor : public TzMotorValues {
public:
    void Init() override;

    TzIndexSelection& GetEncoderType() { return m_encoderType; }

    // With a linear motor on "BiSS(Renishaw Linear Scale)": waits 100 ms, clears the
    // drive's stored angle (the linear page's "CHP6110") and tells the user to search it
    // again. Clears the pending warning in every case.
    void WarnBissAngleSearch() override;

private:
    TzIndexSelection m_encoderType{GetDevice()};
};
