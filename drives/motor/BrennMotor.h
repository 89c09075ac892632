#pragma once
// The motor page of a Brenn drive: the motor type the units and ramp times follow, the
// motor model, the automatic motor identification switch (a character of the drive's
// "Auxiliary Function Selection 2", hidden unless the firmware is older than 1.21.0) and
// the two maximum speeds, the continuous current and the load inertia ratio. It shares the Solt motor page's
// model attribute, motor values and re-read.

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
    // Parameter 4, which the tuning page's real-time gain optimization enables.
    TzUlongAttribute& GetInertiaRatio() { return m_inertiaRatio; }

private:
    TzUlongAttribute m_inertiaRatio{GetDevice(), 4};
};
