#pragma once
// The motor page of a VexaND drive: the motor page engine with the VexaND record
// (the overload detection level, copies from VexaA and Brenn drives).

#include "drives/motor/TzMotorPage.h"

class VexaNDMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -1249;

    VexaNDMotor() : TzMotorPage(motor_page::VexaND()) {}
};
