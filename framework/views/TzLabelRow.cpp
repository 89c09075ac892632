/*
 * Lays out a label row as one caption cell in column 1 and one cell merged over columns 2 to 10,
 * then fits the row height to the text.
 */
#include "framework/views/TzLabelRow.h"

#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

void TzLabelRow::InitCells()
{
    TzGridWnd* grid = GetGrid();
    // Row 0 is left untouched, as is a row not yet in a grid.
    if (!grid || GetRow() == 0)
        return;
    {
        Unlock unlock(grid);
        grid->SetCoveredCellsRowCol(GetRow(), 2, 10);
        const TzCellStyle text = TzCellStyle().SetInterior(0xC0C0C0).SetControl(TzControlKind::kStatic).SetFontSize(11).SetBold(m_bold).SetWrapText(true);
        grid->SetStyleRange(GetRow(), 1, text);
        grid->SetStyleRange(GetRow(), 2, text);
        grid->SetStyleRange(GetRow(), 0, TzCellStyle().SetControl(TzControlKind::kStatic).SetInterior(0xFFFFFF));
    }
    RefreshName();
}

void TzLabelRow::Refresh(bool)
{
    if (GetGrid() && GetRow() > 0 && !IsHidden())
        GetGrid()->ResizeRowHeightToFit(GetRow());
}

void TzLabelRow::SetRow(int row)
{
    TzGridRow::SetRow(row);
    // Styles belong to a grid position, so a moved row sets them again.
    InitCells();
    RefreshName();
    Refresh(false);
}
