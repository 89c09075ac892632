/*
 * Joins a line edit and a button into one grid cell control. Typing and button clicks go to the
 * grid under the cell's row and column, but only while the control is open.
 */
#include "framework/views/TzHotSpotEdit.h"

#include "framework/views/TzGridWnd.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TzHotSpotEdit::TzHotSpotEdit(TzGridWnd* grid, int row, int col, QWidget* parent)
    : QWidget(parent), TzCellControl(grid, row, col), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit->setFrame(false);
    m_button->setText("...");
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    // textEdited comes from the user's typing and not from setText, so Init and SetText do not
    // report the cell as modified.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        if (IsOpen())
            Grid()->ModifyCell(Row(), Col());
    });
    connect(m_button, &QToolButton::clicked, this, [this] {
        if (IsOpen())
            Grid()->ClickButton(Row(), Col());
    });
}

void TzHotSpotEdit::Init(const TzCellStyle& style)
{
    m_edit->setReadOnly(style.GetReadOnly());
    SetText(style.GetValue());
    m_edit->selectAll();
}

std::string TzHotSpotEdit::GetText() const
{
    return m_edit->text().toStdString();
}

void TzHotSpotEdit::SetText(const std::string& value)
{
    m_edit->setText(QString::fromStdString(value));
}

void TzHotSpotEdit::OnCellChanged(const TzCellStyle& style)
{
    m_edit->setReadOnly(style.GetReadOnly());
    // An editable cell keeps what the user has typed so far; only a read-only one takes over the
    // new value.
    if (style.GetReadOnly())
        SetText(style.GetValue());
}
