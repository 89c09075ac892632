/*
 * Shows an attribute as static text in the value cell and lets nothing be typed there. Refresh
 * only refreshes the attribute; the cell itself is rewritten when the attribute reports a changed
 * value to OnUpdate. Both InitCells and OnUpdate take their text from FormattedText.
 */
#include "framework/views/TzAsStringRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzPropertiesGrid.h"

std::string TzAsStringRow::FormattedText() const
{
    // A secret leaves before the number formatting, so only its shown text reaches the cell.
    if (GetAttribute()->IsSecret())
        return GetAttribute()->GetShownString();
    // In a grid of another kind the cast gives null and the format base is 0.
    auto* grid = dynamic_cast<TzPropertiesGrid*>(GetGrid());
    return GetAttribute()->GetFormattedString(grid ? grid->GetFormatBase() : 0);
}

void TzAsStringRow::InitCells()
{
    // The base lays down the general styles first; the value cell's own style then goes on top.
    TzAttributeRow::InitCells();
    if (!GetGrid() || GetRow() == 0)
        return;
    TzCellStyle style = TzCellStyle().SetControl(TzControlKind::kStatic).SetFontSize(11).SetInterior(kSilver).SetReadOnly(true);
    if (GetAttribute())
        style.SetValue(FormattedText());
    StyleValueCell(style);
}

void TzAsStringRow::Refresh(bool force)
{
    if (GetAttribute())
        GetAttribute()->Refresh(force);
}

void TzAsStringRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (IsOwnUpdate(subject) && GetRow() > 0 && TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged) {
        const std::string text = FormattedText();
        if (text != GetValueCell())
            SetValueCell(text);
    }
    TzAttributeRow::OnUpdate(subject, message);
}
