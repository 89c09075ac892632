/*
 * Shows an attribute as formatted text beside a picture of its enabled flag, borrowing the picture
 * and the toggle from TzChoiceEditRow. A click goes through OnClicked to that toggle, which calls
 * back into Refresh to bring column 0 up to date. The value text takes another path: OnUpdate
 * rewrites it when the attribute reports a changed value. Both paths need a placed row, with a row
 * number above 0.
 */
#include "framework/views/TzChoiceAsStringRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzChoiceEditRow.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"
#include "framework/views/TzPropertiesGrid.h"

std::string TzChoiceAsStringRow::FormattedText() const
{
    // The cast gives null for a grid of another type as well as for no grid; base 0 is passed
    // then.
    auto* grid = dynamic_cast<TzPropertiesGrid*>(GetGrid());
    return GetAttribute()->GetFormattedString(grid ? grid->GetFormatBase() : 0);
}

void TzChoiceAsStringRow::InitCells()
{
    TzAttributeRow::InitCells();
    if (!GetGrid() || GetRow() == 0)
        return;
    {
        Unlock unlock(GetGrid());
        // The picture starts unticked whatever the flag is; Refresh compares it with the real flag
        // and corrects it.
        GetGrid()->SetStyleRange(GetRow(), 0,
                                 TzCellStyle()
                                     .SetValue(TzChoiceEditRow::EnablePicture(false))
                                     .SetControl(TzControlKind::kStatic)
                                     .SetInterior(kWhite)
                                     .SetReadOnly(true));
    }
    StyleValueCell(TzCellStyle().SetControl(TzControlKind::kStatic).SetInterior(kSilver));
    if (GetAttribute()) {
        SetValueCell(FormattedText());
        ColorValueCell();
    }
}

void TzChoiceAsStringRow::Refresh(bool force)
{
    if (!GetAttribute() || !GetGrid() || GetRow() == 0)
        return;
    const std::string picture = TzChoiceEditRow::EnablePicture(GetAttribute()->GetEnabled());
    // The attribute's refresh may delete this row, so the token is taken first and no member is
    // touched once it has expired.
    const auto life = Life();
    GetAttribute()->Refresh(force);
    if (life.expired())
        return;
    if (GetGrid()->GetValueRowCol(GetRow(), 0) != picture) {
        Unlock unlock(GetGrid());
        GetGrid()->SetValueRange(GetRow(), 0, picture);
    }
}

void TzChoiceAsStringRow::OnClicked(int col)
{
    TzChoiceEditRow::ToggleEnabled(*this, col, [this] { Refresh(false); });
}

void TzChoiceAsStringRow::OnClickedButton(int col)
{
    if (col == 0)
        OnClicked(0);
}

int TzChoiceAsStringRow::OnLButtonClicked(int col, Qt::KeyboardModifiers, QPoint)
{
    OnClicked(col);
    return 1;
}

void TzChoiceAsStringRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (IsOwnUpdate(subject) && GetRow() > 0) {
        const int reason = TzUpdate::ReasonOf(message);
        if (reason == TzUpdate::ValueChanged) {
            // The cell is rewritten only when the text differs, but the colour is set again for
            // each value change.
            const std::string text = FormattedText();
            if (GetValueCell() != text)
                SetValueCell(text);
            ColorValueCell();
        } else if (reason == TzUpdate::EnabledChanged) {
            // Enabled or not, the row stays writable and black.
            Unlock unlock(GetGrid());
            GetGrid()->SetStyleRange(GetRow(), 1, 10, TzCellStyle().SetTextColor(WindowText()));
            GetGrid()->SetStyleRange(GetRow(), kValueCol, TzCellStyle().SetReadOnly(false));
        }
    }
    TzAttributeRow::OnUpdate(subject, message);
}
