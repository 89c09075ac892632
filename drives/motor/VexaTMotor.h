#pragma once
// The motor page of a VexaT drive: the motor page engine with the VexaT record (Modbus
// registers, the PWM frequency gated by firmware 515, copies from VexaT pages only).

#include "drives/motor/TzMotorPage.h"

class VexaTMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -690;

    VexaTMotor() : TzMotorPage(motor_page::VexaT()) {}
};
