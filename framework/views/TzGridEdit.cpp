#include "framework/views/TzGridEdit.h"

#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

TzGridEdit::TzGridEdit(TzGridWnd* grid, int row, int col, QWidget* parent)
    : QLineEdit(parent), TzCellControl(grid, row, col)
{
    setFrame(false);
    // Every keystroke is a change of the cell's control.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (IsOpen())
            Grid()->ModifyCell(Row(), Col());
    });
}

void TzGridEdit::Init(const TzCellStyle& style)
{
    if (style.GetControl() == TzControlKind::kSecretEdit) {
        // A new secret is typed unseen; the masked cell text is not taken as a value.
        setEchoMode(QLineEdit::Password);
        SetText("");
        return;
    }
    SetText(style.GetValue());
    selectAll();
}
