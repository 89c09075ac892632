#pragma once
// The motor page of a VexaAB drive: the motor page engine with the VexaAB record.

#include "drives/motor/TzMotorPage.h"

class VexaABMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -890;

    VexaABMotor() : TzMotorPage(motor_page::VexaAB()) {}
};
