/*
 * Adds to an edit row a tick picture in column 0 that shows and flips the attribute's enabled
 * flag. Both click handlers lead to OnClicked and from there to ToggleEnabled, which changes the
 * flag and calls back to redraw the picture. The cell's own text records what is shown, so Refresh
 * compares it with the flag to see whether there is work.
 */
#include "framework/views/TzChoiceEditRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridBitmaps.h"
#include "framework/views/TzGridWnd.h"

TzChoiceEditRow::TzChoiceEditRow(TzAttribute* attribute, TzRowHeader* header) : TzEditRow(attribute, header) {}

std::string TzChoiceEditRow::EnablePicture(bool enabled)
{
    return TzGridBitmaps::PictureText(enabled ? TzGridBitmaps::kCheckTicked : TzGridBitmaps::kCheckEmpty);
}

void TzChoiceEditRow::ToggleEnabled(TzAttributeRow& row, int col, const std::function<void()>& refresh)
{
    TzGridWnd* grid = row.GetGrid();
    if (col != 0 || !row.GetAttribute() || !grid)
        return;
    // The earlier lock state is kept and put back instead of a plain false, so a lock that an
    // outer caller holds stays in force.
    const bool previous = grid->LockUpdate(true);
    row.GetAttribute()->SetEnabled(!row.GetAttribute()->GetEnabled());
    refresh();
    grid->LockUpdate(previous);
    grid->Redraw();
}

void TzChoiceEditRow::InitCells()
{
    TzEditRow::InitCells();
    Unlock unlock(GetGrid());
    if (GetGrid() && GetRow() > 0)
        GetGrid()->SetStyleRange(GetRow(), 0,
                                 TzCellStyle().SetValue(EnablePicture(false)).SetControl(TzControlKind::kStatic).SetInterior(kWhite).SetReadOnly(true));
}

void TzChoiceEditRow::Refresh(bool force)
{
    if (!GetAttribute() || !GetGrid() || GetRow() == 0)
        return;
    const std::string picture = EnablePicture(GetAttribute()->GetEnabled());
    if (GetGrid()->GetValueRowCol(GetRow(), 0) == picture)
        return;
    // The read below may delete this row; the token tells whether its members may still be used.
    const auto life = Life();
    GetAttribute()->Refresh(force);
    if (life.expired())
        return;
    Unlock unlock(GetGrid());
    GetGrid()->SetValueRange(GetRow(), 0, picture);
}

void TzChoiceEditRow::OnClicked(int col)
{
    ToggleEnabled(*this, col, [this] { Refresh(false); });
}

void TzChoiceEditRow::OnClickedButton(int col)
{
    if (col == 0)
        OnClicked(0);
}

int TzChoiceEditRow::OnLButtonClicked(int col, Qt::KeyboardModifiers, QPoint)
{
    OnClicked(col);
    return 1;
}
