#pragma once
// The motor of a motor page: a read-only cell with a button that opens the motor pick
// dialog over the motor names given to the row (SetOptions); the picked name is
// written. Backup, revert and value updates are those of a string choice over the names.

#include "framework/views/TzStringChoiceRow.h"

class TZTOOLS_API TzMotorChoiceRow : public TzStringChoiceRow {
public:
    TzMotorChoiceRow(TzAttribute* attribute, TzRowHeader* header) : TzStringChoiceRow(attribute, header) {}

    void OnClickedButton(int col) override;
    // The cell is not typed into.
    void OnEndEditing(int) override {}
    void OnModifyCell(int) override {}

protected:
    void InitCells() override;

private:
    // The picked name; empty when the dialog was cancelled.
    std::string AskMotor();
};
