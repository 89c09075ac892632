#pragma once
// The motor page of a VexaNV drive: the motor page engine with the VexaNV record
// (copies from VexaNV pages only).

#include "drives/motor/TzMotorPage.h"

class VexaNVMotor final : public TzMotorPage {
public:
    static constexpr int kClassId = -1490;

    VexaNVMotor() : TzMotorPage(motor_page::VexaNV()) {}
};
