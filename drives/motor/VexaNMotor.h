#pragma once
// The motor page of a VexaN drive: the motor page engine with the VexaN record (PWM choices
// by firmware, current units by firmware and edition, copies from VexaN, VexaA and Brenn
// pages).

#include "drives/motor/TzMotorPage.h"

class VexaNMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -549;

    VexaNMotor() : TzMotorPage(motor_page::VexaN()) {}
};
