/*
 * Gives a grid row its default behaviour: it is shown, hidden and fitted through the grid's row
 * heights, and clicks and keys are reported as unhandled. Initialize hands it the grid and SetRow
 * its number, and both pass on to the header; row 0 means not placed yet, and then no height is
 * touched.
 */
#include "framework/views/TzGridRow.h"

#include "framework/views/TzGridWnd.h"
#include "framework/views/TzRowHeader.h"

TzGridRow::TzGridRow(TzRowHeader* header) : m_header(header) {}

TzGridRow::~TzGridRow() = default;

TzGridRow::Unlock::Unlock(TzGridWnd* grid) : m_grid(grid)
{
    if (m_grid) {
        // The former state is kept rather than assumed locked, so an inner guard that ends leaves
        // the grid unlocked for the outer one.
        m_previous = m_grid->IsLockReadOnly();
        m_grid->SetLockReadOnly(false);
    }
}

TzGridRow::Unlock::~Unlock()
{
    if (m_grid)
        m_grid->SetLockReadOnly(m_previous);
}

void TzGridRow::DisplayRow(bool hide)
{
    if (hide)
        Hide();
    else
        Show();
}

void TzGridRow::Initialize(TzGridWnd* grid)
{
    m_grid = grid;
    m_initialized = true;
    if (m_header)
        m_header->Initialize(grid);
}

int TzGridRow::OnLButtonClicked(int, Qt::KeyboardModifiers, QPoint)
{
    return 0;
}

bool TzGridRow::ProcessKeys(QWidget*, int, Qt::KeyboardModifiers)
{
    return false;
}

void TzGridRow::SetRow(int row)
{
    m_row = row;
    if (m_header)
        m_header->SetRow(row);
}

void TzGridRow::FitHeight()
{
    if (m_grid && m_row > 0)
        m_grid->ResizeRowHeightToFit(m_row);
}

void TzGridRow::Show()
{
    if (m_row == 0)
        return;
    // Fitting also undoes the height of 0 that Hide gave the row.
    FitHeight();
    m_hidden = false;
}

void TzGridRow::Hide()
{
    if (m_row == 0)
        return;
    if (m_grid)
        m_grid->SetRowHeight(m_row, 0);
    m_hidden = true;
}

bool TzGridRow::Validate(const std::string&)
{
    return true;
}

void TzGridRow::AdjustRowHeight()
{
    if (!m_hidden)
        FitHeight();
}

void TzGridRow::RefreshName()
{
    if (m_header)
        m_header->Refresh();
}

void TzGridRow::SetHeader(TzRowHeader* header)
{
    m_header.reset(header);
}
