#pragma once
// The induction motor editor: one induction motor's Motor and InductionMotor columns.
// Every field saves the record when it is left; loading stores nothing.

#include "motor_database_editor/records/MotorEditor.h"

namespace kandor {

class EditInduction : public MotorEditor {
    Q_OBJECT
public:
    explicit EditInduction(MainWin& main);

protected:
    void AfterLoad() override { EnableStandardMotor(); }
};

} // namespace kandor
