/*
 * Ties a numeric attribute to a spin edit cell in both directions, with values exchanged as text.
 * A step is written through OnClickedButton and typed text through OnEndEditing; changes of the
 * attribute come back through OnUpdate. InitCells gives the cell its limits, increment and
 * precision, which OnUpdate replaces when the scale changes.
 */
#include "framework/views/TzSpinRow.h"

#include "framework/model/TzUpdate.h"
#include "framework/model/TzValSpinStep.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"
#include "platform/CText.h"

// 0 means not fitted yet; the first Show with a grid and a row sets it for the whole process.
int TzSpinRow::s_spinRowHeight = 0;

TzSpinRow::TzSpinRow(TzValAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

TzValAttribute* TzSpinRow::ValAttribute() const
{
    // The cast rests on the constructor, which accepts no other kind of attribute.
    return static_cast<TzValAttribute*>(GetAttribute());
}

void TzSpinRow::InitCells()
{
    TzAttributeRow::InitCells();
    if (TzValAttribute* attribute = ValAttribute()) {
        using S = TzValSpinStep;
        // Seventeen significant digits are enough to carry a double through text and back
        // unchanged.
        StyleValueCell(TzCellStyle()
                           .SetControl(TzControlKind::kValueSpinEdit)
                           .SetUserAttribute(S::kMinimumId, platform::FormatC("%.17g", attribute->GetMin()))
                           .SetUserAttribute(S::kMaximumId, platform::FormatC("%.17g", attribute->GetMax()))
                           .SetUserAttribute(S::kIncrementId, attribute->GetIncrAsString())
                           .SetUserAttribute(S::kPrecisionId, std::to_string(attribute->GetPrecision()))
                           .SetWrapText(false));
        SetValueCell(attribute->GetAsString());
        ColorValueCell();
        ApplyEnabledState(true);
    }
    if (GetGrid() && GetRow() > 0)
        GetGrid()->SetRowHeight(GetRow(), 27);
}

void TzSpinRow::Show()
{
    if (GetRow() == 0 || !GetGrid())
        return;
    // One and a half times the fitted height in whole pixels: 20 gives 30, 21 gives 31.
    if (s_spinRowHeight == 0)
        s_spinRowHeight = GetGrid()->FitRowHeight(GetRow()) * 3 / 2;
    GetGrid()->SetRowHeight(GetRow(), s_spinRowHeight);
    TzAttributeRow::Show();
    // Set again so that the shared height stands whatever the base's Show does to the row.
    GetGrid()->SetRowHeight(GetRow(), s_spinRowHeight);
}

void TzSpinRow::OnClickedButton(int col)
{
    TzGridWnd* grid = GetGrid();
    if (col != kValueCol || !IsValueCellCurrent() || !GetAttribute())
        return;
    if (!grid->IsActiveCurrentCell() && !grid->CanStartEditing())
        return;
    // Stays false when the attribute refuses the text; the cell then goes back to the attribute's
    // value.
    bool written = false;
    TryWrite([&] { written = GetAttribute()->SetAsString(grid->GetControlText(), TzValueOrigin::Given); });
    if (!written)
        ShowValueAgain();
    ColorValueCell();
}

void TzSpinRow::OnEndEditing(int col)
{
    TzAttribute* attribute = GetAttribute();
    if (col != kValueCol || !attribute)
        return;
    const std::string typed = GetValueCell();
    // Unchanged text is not written, so merely leaving the cell causes no write.
    if (typed != attribute->GetAsString()) {
        TryWrite([&] { attribute->SetAsString(typed, TzValueOrigin::Given); });
        // The attribute may refuse the text or format it differently, so the cell is compared
        // again after the write.
        if (GetValueCell() != attribute->GetAsString())
            SetValueCell(attribute->GetAsString());
    }
    ColorValueCell();
}

void TzSpinRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    DispatchValueUpdate(subject, message, [this] {
        if (GetValueCell() != GetAttribute()->GetAsString())
            SetValueCell(GetAttribute()->GetAsString());
        ColorValueCell();
    }, false);
    if (IsOwnUpdate(subject) && GetRow() > 0 && TzUpdate::ReasonOf(message) == TzUpdate::ScaleChanged) {
        // The spin limits follow new units.
        using S = TzValSpinStep;
        TzValAttribute* attribute = ValAttribute();
        StyleValueCell(TzCellStyle()
                           .SetUserAttribute(S::kMinimumId, attribute->GetMinAsString())
                           .SetUserAttribute(S::kMaximumId, attribute->GetMaxAsString())
                           .SetUserAttribute(S::kIncrementId, attribute->GetIncrAsString())
                           .SetUserAttribute(S::kPrecisionId, std::to_string(attribute->GetPrecision())));
    }
    TzAttributeRow::OnUpdate(subject, message);
}

void TzSpinRow::Refresh(bool force)
{
    if (GetAttribute())
        GetAttribute()->Refresh(force);
}

void TzSpinRow::Backup()
{
    if (GetAttribute())
        m_backup = GetAttribute()->GetAsString();
}

void TzSpinRow::Revert()
{
    if (!GetAttribute() || !GetDynamicLoad())
        return;
    RevertAsString(m_backup);
    SetValueCell(m_backup);
}
