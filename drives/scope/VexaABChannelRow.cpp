/*
 * Keeps a channel row's check box, value cell and attribute in step. On a scope window a click in
 * column 0 reaches ToggleChannelEnabled, which switches the attribute and refreshes the row.
 * OnUpdate answers a changed value with the new name and colour, and a changed enabled state with
 * the matching text style. Refresh and OnUpdate call the base class on the way, which can destroy
 * the row, so both hold a life token and test it before they touch a member again.
 */
#include "drives/scope/VexaABChannelRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzChoiceEditRow.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

VexaABChannelRow::VexaABChannelRow(TzAttribute* attribute, TzChannelOptionList* options, TzRowHeader* header,
                                   bool scopeView)
    : TzKestChannelRow(attribute, options, header), m_bScopeView(scopeView)
{
}

std::string VexaABChannelRow::CodeWithoutChoice() const
{
    // Gives back the attribute's present code in decimal, so that confirming without a choice
    // changes nothing; "0" is used when the row has no attribute.
    return GetAttribute() ? std::to_string(GetAttribute()->GetInternalAsUINT()) : std::string("0");
}

void VexaABChannelRow::ColorOption()
{
    if (GetSelectedOption())
        ColorValueCell();
    else
        StyleValueCell(TzCellStyle().SetInterior(kYellow));
}

void VexaABChannelRow::InitCells()
{
    // The base lays the row out first, because the check box, the colour and the enabled state are
    // put on top of its styles.
    TzKestChannelRow::InitCells();
    if (!GetGrid() || GetRow() == 0 || !GetAttribute())
        return;
    if (m_bScopeView) {
        Unlock unlock(GetGrid());
        GetGrid()->SetStyleRange(GetRow(), 0,
                                 TzCellStyle()
                                     .SetValue(TzChoiceEditRow::EnablePicture(GetAttribute()->GetEnabled()))
                                     .SetControl(TzControlKind::kStatic)
                                     .SetInterior(kWhite)
                                     .SetReadOnly(true));
    }
    ColorOption();
    ApplyEnabledState(false);
}

void VexaABChannelRow::Refresh(bool force)
{
    // A refresh may rebuild the grid, and this row with it.
    const auto life = Life();
    TzKestChannelRow::Refresh(false);
    if (life.expired() || !m_bScopeView || !GetAttribute() || !GetGrid() || GetRow() == 0)
        return;
    const std::string picture = TzChoiceEditRow::EnablePicture(GetAttribute()->GetEnabled());
    GetAttribute()->Refresh(force);
    if (life.expired() || GetGrid()->GetValueRowCol(GetRow(), 0) == picture)
        return;
    // InitCells made this cell read-only, so the new picture can be written only under an unlock.
    Unlock unlock(GetGrid());
    GetGrid()->SetValueRange(GetRow(), 0, picture);
}

void VexaABChannelRow::ToggleChannelEnabled(int col)
{
    if (col != 0 || !m_bScopeView)
        return;
    TzChoiceEditRow::ToggleEnabled(*this, col, [this] { Refresh(false); });
}

int VexaABChannelRow::OnLButtonClicked(int col, Qt::KeyboardModifiers, QPoint)
{
    ToggleChannelEnabled(col);
    return 1;
}

void VexaABChannelRow::OnClickedButton(int col)
{
    if (col == 0) {
        ToggleChannelEnabled(0);
        return;
    }
    if (col == kValueCol && GetAttribute() && GetAttribute()->GetEnabled())
        TzKestChannelRow::OnClickedButton(col);
}

void VexaABChannelRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (IsOwnUpdate(subject) && GetRow() != 0) {
        const auto reason = TzUpdate::ReasonOf(message);
        if (reason == TzUpdate::ValueChanged) {
            if (GetSelectedOption() && GetValueCell() != OptionText()) {
                ShowNewName(OptionText());
                ColorOption();
            }
        } else if (reason == TzUpdate::EnabledChanged) {
            ApplyEnabledState(false);
        }
    }
    // Worked out before the base call, after which the row may be gone. The colour is then set a
    // second time, so that it also holds over whatever the base did to the cell.
    const bool recolor = IsOwnUpdate(subject) && GetRow() != 0 && TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged;
    const auto life = Life();
    TzKestChannelRow::OnUpdate(subject, message);
    if (recolor && !life.expired())
        ColorOption();
}
