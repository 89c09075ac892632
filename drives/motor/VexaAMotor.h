#pragma once
// The motor page of a VexaA drive: the motor page engine with the VexaA record (PWM
// choices and current units by firmware, the motor code from firmware 259, field
// weakening values, copies from VexaN and Brenn drives).

#include "drives/motor/TzMotorPage.h"

class VexaAMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -590;

    VexaAMotor() : TzMotorPage(motor_page::VexaA()) {}
};
