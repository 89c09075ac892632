#pragma once
// The motor page of a network drive: the VexaA motor values with the first "Encoder type"
// list (parameter 907), and the warning that a linear motor on a BiSS scale needs a new
// commutation angle search, given at once or when the drive next asks to be reset.

#include "drives/motor/VexaAMotor.h"
#include "framework/model/TzIndexSelection.h"

class VexaNetworkMotor : public VexaAMotor {
public:
    void Init() override;

    TzIndexSelection& GetEncoderType() { return m_encoderType; }

    // With a linear motor on "BiSS(Renishaw Linear Scale)": waits 100 ms, clears the
    // drive's stored angle (the linear page's "CHP6110") and tells the user to search it
    // again. Clears the pending warning in every case.
    void WarnBissAngleSearch();
    void WarnBissAngleSearchIfPending();
    void SetBissWarningPending(bool pending) { m_bissWarningPending = pending; }
    bool IsBissWarningPending() const { return m_bissWarningPending; }

private:
    TzIndexSelection m_encoderType{GetDevice()};
    bool m_bissWarningPending = false;
};
