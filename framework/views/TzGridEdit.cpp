#include "framework/views/TzGridEdit.h"

#include "framework/views/TzGridWnd.h"

TzGridEdit::TzGridEdit(TzGridWnd* grid, int row, int col, QWidget* parent)
    : QLineEdit(parent), TzCellControl(grid, row, col)
{
    setFrame(false);
    // Every keystroke is a change of the cell's control.
    connect(this, &QLineEdit::textEdited, this, [this] { Grid()->ModifyCell(Row(), Col()); });
}

void TzGridEdit::Init(const TzCellStyle& style)
{
    SetText(style.GetValue());
    selectAll();
}
