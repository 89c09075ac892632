#pragma once
// The motor page of an Ostrel axis: the motor page engine with the Ostrel record ("Default
// Motor", 20 kHz or 10 kHz PWM on every firmware, copies only from Ostrel pages).

#include "drives/motor/TzMotorPage.h"

class OstrelMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -1190;

    OstrelMotor() : TzMotorPage(motor_page::Ostrel()) {}
};
