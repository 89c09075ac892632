#pragma once
// The motor values every Vexa motor page gives its drive: the motor model (parameter 950),
// the motor type that the rotary/linear defaults follow, the continuous current and the
// maximum speeds used by the drive's ramp-time formulas, and the inertia ratio the gain
// tuning node shows. The motor page engine (TzMotorPage) answers with those of its table.

#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"

class TzMotorValues : public TzObject {
public:
    static constexpr int kClassId = -590;

    TzMotorValues();
    void Init() override;

    TzStringAttribute& GetModelAttribute() { return *m_bound.model; }
    TzIndexSelection& GetMotorType() { return *m_bound.motorType; }
    TzValAttribute& GetContinuousCurrent() { return *m_bound.continuousCurrent; }
    TzValAttribute& GetMaxLinearSpeed() { return *m_bound.maxLinearSpeed; }
    TzValAttribute& GetMaxRotarySpeed() { return *m_bound.maxRotarySpeed; }
    // The load's inertia over the motor's (parameter 4), shown on the gain tuning node; a
    // property only of the motor pages that have it (the VexaAB and VexaAD ones).
    TzUlongAttribute& GetInertiaRatio() { return *m_bound.inertiaRatio; }
    // Encoder lines per motor revolution (parameter 912), read by the position meter scale.
    TzValAttribute& GetEncoderLines() { return *m_bound.encoderLines; }

    // Re-reads the motor values after a reset, with the busy flag set meanwhile.
    virtual void RefreshFromDrive();
    bool IsBusy() const { return m_busy; }

    void AddInertiaRatio();

    // With a linear motor on "BiSS(Renishaw Linear Scale)": tells the user to search the
    // commutation angle again (a page without that motor data says nothing). Clears the
    // pending warning in every case.
    virtual void WarnBissAngleSearch() { m_bissPending = false; }
    // The warning above, given only while a load of a linear motor left it pending; the
    // drive asks for it before its reset question.
    void WarnBissAngleSearchIfPending()
    {
        if (m_bissPending)
            WarnBissAngleSearch();
    }
    void SetBissWarningPending(bool pending) { m_bissPending = pending; }
    bool IsBissWarningPending() const { return m_bissPending; }

protected:
    // The attributes the accessors answer: this page's own, or those a page of the motor
    // engine builds from its table.
    struct Bound {
        TzStringAttribute* model;
        TzIndexSelection* motorType;
        TzValAttribute* continuousCurrent;
        TzValAttribute* maxLinearSpeed;
        TzValAttribute* maxRotarySpeed;
        TzValAttribute* encoderLines;
        TzUlongAttribute* inertiaRatio;
    };
    void Bind(const Bound& bound) { m_bound = bound; }
    bool& BusyFlag() { return m_busy; }

private:
    TzStringAttribute m_model{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzIndexSelection m_motorType{GetDevice()};
    TzDoubleAttribute m_continuousCurrent{GetDevice()};
    TzDoubleAttribute m_maxLinearSpeed{GetDevice()};
    TzDoubleAttribute m_maxRotarySpeed{GetDevice()};
    TzDoubleAttribute m_encoderLines{GetDevice()};
    TzUlongAttribute m_inertiaRatio{GetDevice(), 4};
    bool m_busy = false;
    bool m_bissPending = false;
    Bound m_bound{&m_model,         &m_motorType,    &m_continuousCurrent, &m_maxLinearSpeed,
                  &m_maxRotarySpeed, &m_encoderLines, &m_inertiaRatio};
};
