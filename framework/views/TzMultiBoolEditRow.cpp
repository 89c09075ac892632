#include "framework/views/TzMultiBoolEditRow.h"

#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

void TzMultiBoolEditRow::InitCells()
{
    if (GetGrid() && GetRow() > 0)
        GetGrid()->SetStyleRange(GetRow(), 4, TzCellStyle().SetControl(TzControlKind::kComboFlags20).SetChoiceList(""));
}

void TzMultiBoolEditRow::SetRow(int row)
{
    TzGridRow::SetRow(row);
    InitCells();
    Refresh(false);
}

void TzMultiBoolEditRow::Refresh(bool)
{
    if (GetGrid() && GetRow() > 0 && GetGrid()->GetValueRowCol(GetRow(), 4) != "0")
        GetGrid()->SetValueRange(GetRow(), 4, "0");
}

void TzMultiBoolEditRow::Revert()
{
    if (GetDynamicLoad() && GetGrid() && GetRow() > 0)
        GetGrid()->SetValueRange(GetRow(), 4, m_backup ? "1" : "0");
}

void TzMultiBoolEditRow::DisplayRow(bool hide)
{
    m_hiddenByDisplay = hide;
    TzGridRow::DisplayRow(hide);
}
