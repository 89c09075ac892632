#pragma once
// The rotary motor editor: one rotary motor's Motor and RotaryMotor columns, with the
// flux saturation and thermal protection dialogs of the motor.

#include "motor_database_editor/records/MotorEditor.h"

namespace kandor {

class EditRotary : public MotorEditor {
    Q_OBJECT
public:
    explicit EditRotary(MainWin& main);

    void EnableGearRatio();

protected:
    void AfterLoad() override;
};

} // namespace kandor
