#pragma once
// The motor page of a Quen axis: the motor page engine with the Quen record (20 kHz or 10 kHz
// PWM on every firmware, the overload detection level, copies only from Quen pages).

#include "drives/motor/TzMotorPage.h"

class QuenMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -990;

    QuenMotor() : TzMotorPage(motor_page::Quen()) {}
};
