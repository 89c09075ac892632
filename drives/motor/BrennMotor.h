#pragma once
// The motor page of a Brenn drive: the motor type the units and ramp times follow, the
// motor model, the automatic motor identification switch (a character of the drive's
// "Auxiliary Function Selection 2", hidden unless the firmware is older than 1.21.0) and
// the two maximum speeds. It shares the Solt motor page's model attribute and re-read.

#include "drives/motor/SoltMotor.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUlongAttribute.h"

class BrennMotor final : public SoltMotor {
public:
    static constexpr int kClassId = -110;

    BrennMotor();
    void Init() override;

    // Attaches the page (version 0) and reads its motor values.
    void AttachOnLine(TzDevice* device, int instance) { AttachToDevice(device, instance); }

    TzIndexSelection& GetMotorType() { return m_motorType; }
    TzUlongAttribute& GetMaxRotarySpeed() { return m_maxRotarySpeed; }
    TzUlongAttribute& GetMaxLinearSpeed() { return m_maxLinearSpeed; }

private:
    TzIndexSelection m_motorType{GetDevice()};
    TzUlongAttribute m_maxRotarySpeed{GetDevice(), 4};
    TzUlongAttribute m_maxLinearSpeed{GetDevice(), 4};
};
