/*
 * Draws a group's heading in the grid and shows or hides the rows beneath it. SetRow places the
 * heading: InitCells writes its cells, then Refresh brings the picture and the rows in line with
 * m_collapsed. Clicks and the space bar end in OnClicked, which flips m_collapsed and calls
 * Refresh again. The picture text in column 0 doubles as the record of the state last drawn, so
 * Refresh returns early when it already matches.
 */
#include "framework/views/TzGroupRow.h"

#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridBitmaps.h"
#include "framework/views/TzGridWnd.h"
#include "framework/views/TzStaticHeader.h"

TzGroupRow::TzGroupRow(TzStaticHeader* header)
    : TzGridRow(header), m_collapsedPicture(TzGridBitmaps::PictureText(TzGridBitmaps::kPlusBox)),
      m_expandedPicture(TzGridBitmaps::PictureText(TzGridBitmaps::kMinusBox))
{
}

TzGridRow* TzGroupRow::AddRow(TzGridRow* row)
{
    // The row must not be null: Refresh, OnClicked and LoadRowsDynamic dereference the entries
    // unchecked.
    m_rows.push_back(row);
    return row;
}

TzStaticHeader* TzGroupRow::GetStaticHeader() const
{
    return static_cast<TzStaticHeader*>(GetHeader());
}

void TzGroupRow::InitCells()
{
    TzGridWnd* grid = GetGrid();
    if (!grid || GetRow() == 0)
        return;
    {
        Unlock unlock(grid);
        grid->SetCoveredCellsRowCol(GetRow(), 2, 10);
        const TzCellStyle text = TzCellStyle().SetInterior(0xC0C0C0).SetControl(TzControlKind::kStatic).SetBold(true).SetFontSize(11).SetReadOnly(true);
        grid->SetStyleRange(GetRow(), 1, text);
        grid->SetStyleRange(GetRow(), 2, text);
        // The collapsed picture goes in although m_collapsed becomes false below; the mismatch
        // makes the Refresh at the end of SetRow go on to the rows.
        grid->SetStyleRange(GetRow(), 0,
                            TzCellStyle().SetValue(m_collapsedPicture).SetControl(TzControlKind::kStatic).SetInterior(0xFFFFFF).SetReadOnly(true));
    }
    m_collapsed = false;
    RefreshName();
}

void TzGroupRow::Refresh(bool)
{
    TzGridWnd* grid = GetGrid();
    if (!grid || GetRow() == 0)
        return;
    const std::string& wanted = m_collapsed ? m_collapsedPicture : m_expandedPicture;
    if (grid->GetValueRowCol(GetRow(), 0) == wanted)
        return;
    // Without a name the heading hides itself and column 0 is not rewritten, so a later Refresh
    // tries again.
    if (grid->GetValueRowCol(GetRow(), 2).empty()) {
        Hide();
        return;
    }
    for (TzGridRow* row : m_rows)
        if (row->GetRow() != 0)
            row->DisplayRow(m_collapsed);
    Unlock unlock(grid);
    grid->SetValueRange(GetRow(), 0, wanted);
}

void TzGroupRow::SetRow(int row)
{
    TzGridRow::SetRow(row);
    InitCells();
    RefreshName();
    Refresh(false);
}

void TzGroupRow::OnClicked(int)
{
    TzGridWnd* grid = GetGrid();
    const bool previous = grid ? grid->LockUpdate(true) : false;
    // Tested before the flip: m_collapsed still true means this click opens the group. Clearing
    // m_notLoaded keeps later openings from loading again.
    if (m_notLoaded && m_collapsed && m_dynamic) {
        for (TzGridRow* row : m_rows) {
            row->SetDynamicLoad(true);
            row->Refresh(false);
            row->Backup();
        }
        m_notLoaded = false;
    }
    m_collapsed = !m_collapsed;
    Refresh(false);
    if (grid) {
        grid->LockUpdate(previous);
        grid->RowsShownChanged();
        grid->Redraw();
    }
}

void TzGroupRow::LoadRowsDynamic()
{
    m_dynamic = true;
    for (TzGridRow* row : m_rows)
        row->SetDynamicLoad(false);
}

void TzGroupRow::OnClickedButton(int col)
{
    if (col == 2)
        OnClicked(col);
}

int TzGroupRow::OnLButtonClicked(int col, Qt::KeyboardModifiers, QPoint)
{
    OnClicked(col);
    return 1;
}

bool TzGroupRow::ProcessKeys(QWidget*, int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Space)
        return false;
    OnClicked(0);
    return true;
}
