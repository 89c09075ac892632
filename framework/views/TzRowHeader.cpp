/*
 * Lifts the grid's read-only lock for one write, then restores the state it found; rows start at
 * 1.
 */
#include "framework/views/TzRowHeader.h"

#include "framework/views/TzGridWnd.h"

void TzRowHeader::WriteCell(int col, const std::string& text)
{
    if (!m_grid || m_row < 1)
        return;
    const bool lock = m_grid->IsLockReadOnly();
    m_grid->SetLockReadOnly(false);
    m_grid->SetValueRange(m_row, col, text);
    m_grid->SetLockReadOnly(lock);
}
