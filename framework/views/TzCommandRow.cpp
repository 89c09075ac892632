/*
 * Shows a command as a button in a grid row and passes its clicks, presses and releases to the
 * node manager under one command id. Without a manager, or while disabled, these handlers do
 * nothing. The enabled flag is turned into a cell style only in SetRow, so a later change takes
 * effect on the handlers at once but leaves the drawn button as it was.
 */
#include "framework/views/TzCommandRow.h"

#include "framework/model/TzStringTable.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"
#include "framework/views/TzNodeMgr.h"

TzCommandRow::TzCommandRow(const std::string& text, unsigned command, TzNodeMgr* manager, unsigned control)
    : m_text(text), m_command(command), m_control(control), m_pManager(manager)
{
}

TzCommandRow::TzCommandRow(int textId, unsigned command, TzNodeMgr* manager, unsigned control)
    : TzCommandRow(TzStringTable::Load(textId), command, manager, control)
{
}

bool TzCommandRow::GivesStop() const
{
    // A spacer or a disabled row answers false without asking the manager.
    return m_pManager && m_enabled && m_text != " " && m_pManager->GivesStop(m_command);
}

void TzCommandRow::OnClickedButton(int)
{
    if (m_pManager && m_enabled)
        m_pManager->DoCommand(m_command);
}

void TzCommandRow::OnLButtonDown(int)
{
    if (m_pManager && m_enabled)
        m_pManager->DoCommand2(m_command, kPressed);
}

void TzCommandRow::OnLButtonUp(int)
{
    if (m_pManager && m_enabled)
        m_pManager->DoCommand2(m_command, kReleased);
}

int TzCommandRow::LButtonUp(unsigned, QPoint, unsigned)
{
    return 0;
}

void TzCommandRow::SetRow(int row)
{
    TzGridRow::SetRow(row);
    TzGridWnd* grid = GetGrid();
    if (!grid || row <= 0)
        return;
    grid->SetRowHeight(row, kHeight);
    // A label of one blank is a spacer: a blank row, no button.
    const bool spacer = m_text == " ";
    TzCellStyle style;
    // The caption travels in the cell's choice list and not in its value.
    style.SetControl(spacer ? TzControlKind::kStatic : static_cast<int>(m_control)).SetFontSize(11).SetChoiceList(m_text);
    if (!m_enabled)
        style.SetUserAttribute(TzUserAttribute::kButtonDisabled, "1");
    Unlock unlock(grid);
    grid->SetStyleRange(row, 1, style);
}
