#include "framework/views/TzMotorChoiceRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/views/CDlgSelectMotor.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzTestAnswers.h"

void TzMotorChoiceRow::InitCells()
{
    TzAttributeRow::InitCells();
    StyleValueCell(TzCellStyle().SetControl(TzControlKind::kHotSpotEdit).SetReadOnly(true));
    if (GetAttribute()) {
        SetValueCell(GetAttribute()->GetAsString());
        ColorValueCell();
    }
    ApplyEnabledState(true);
}

std::string TzMotorChoiceRow::AskMotor()
{
    if (auto answer = TzTestAnswers::ForDialog("Select Motor"))
        return answer->code == 1 ? answer->text : std::string();
    CDlgSelectMotor dialog(nullptr);
    dialog.SetMotorNames(&Options());
    return dialog.exec() == QDialog::Accepted ? dialog.GetChosenName() : std::string();
}

void TzMotorChoiceRow::OnClickedButton(int col)
{
    TzAttribute* attribute = GetAttribute();
    if (col != kValueCol || !attribute || !attribute->GetEnabled())
        return;
    const std::string chosen = AskMotor();
    if (chosen.empty() || chosen == attribute->GetAsString())
        return;
    // An error of the write is shown as every row shows it; it never leaves the handler.
    TryWrite([&] { attribute->SetAsString(chosen, TzValueOrigin::Given); });
}
