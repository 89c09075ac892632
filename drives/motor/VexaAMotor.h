#pragma once
// Motor page of a VexaA drive. Owns the motor values the drive reads: the motor model
// (parameter 950), the motor type that the rotary/linear defaults follow, the continuous
// current and the maximum speeds used by the drive's ramp-time formulas, and (VexaAB) the
// inertia ratio the gain tuning node shows.

#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

class VexaAMotor : public TzObject {
public:
    static constexpr int kClassId = -590;

    VexaAMotor();
    void Init() override;

    TzStringAttribute& GetModelAttribute() { return m_model; }
    TzIndexSelection& GetMotorType() { return m_motorType; }
    TzDoubleAttribute& GetContinuousCurrent() { return m_continuousCurrent; }
    TzDoubleAttribute& GetMaxLinearSpeed() { return m_maxLinearSpeed; }
    TzDoubleAttribute& GetMaxRotarySpeed() { return m_maxRotarySpeed; }
    // The load's inertia over the motor's (parameter 4), shown on the gain tuning node; a
    // property only of the motor pages that call AddInertiaRatio (the VexaAB one).
    TzUlongAttribute& GetInertiaRatio() { return m_inertiaRatio; }
    // Encoder lines per motor revolution (parameter 912), read by the position meter scale.
    TzDoubleAttribute& GetEncoderLines() { return m_encoderLines; }

    // Re-reads the motor values after a reset, with the busy flag set meanwhile.
    void RefreshFromDrive();
    bool IsBusy() const { return m_busy; }

    void AddInertiaRatio();

    // Nothing is pending until the feedback pages exist.
    void WarnBissAngleSearchIfPending() {}

private:
    TzStringAttribute m_model{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzIndexSelection m_motorType{GetDevice()};
    TzDoubleAttribute m_continuousCurrent{GetDevice()};
    TzDoubleAttribute m_maxLinearSpeed{GetDevice()};
    TzDoubleAttribute m_maxRotarySpeed{GetDevice()};
    TzDoubleAttribute m_encoderLines{GetDevice()};
    TzUlongAttribute m_inertiaRatio{GetDevice(), 4};
    bool m_busy = false;
};
