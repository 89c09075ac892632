#pragma once
// The motor page of a VexaNB drive: the motor page engine with the VexaNB record
// (copies from VexaNB pages only).

#include "drives/motor/TzMotorPage.h"

class VexaNBMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -849;

    VexaNBMotor() : TzMotorPage(motor_page::VexaNB()) {}
};
