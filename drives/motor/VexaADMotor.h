#pragma once
// The motor page of a VexaAD drive: the motor page engine with the VexaAD record (its own
// PWM choices, a copy from its own class by the base copy alone).

#include "drives/motor/TzMotorPage.h"

class VexaADMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -1290;

    VexaADMotor() : TzMotorPage(motor_page::VexaAD()) {}
};
