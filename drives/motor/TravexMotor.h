#pragma once
// The motor page of a Travex drive: the motor page engine with the Travex record ("Default
// Motor", no PWM frequency, currents in "Amps", the "Startup communication" row, its own first
// encoder list, copies from Travex pages and from the motor page of a VexaA or Brenn drive).

#include "drives/motor/TzMotorPage.h"

class TravexMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -787;

    TravexMotor() : TzMotorPage(motor_page::Travex()) {}
};
