/*
 * Moves text between a value cell and its attribute. InitCells fills the cell, EditEndEditing
 * writes typed text back through TryWrite, and EditUpdate follows changes made elsewhere. The
 * virtual methods only forward to the Edit... helpers, which a derived row can call directly.
 */
#include "framework/views/TzEditRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"

void TzEditRow::InitCells()
{
    TzAttributeRow::InitCells();
    // A row without an attribute gets the plain edit style and no value.
    const bool secret = GetAttribute() && GetAttribute()->IsSecret();
    StyleValueCell(TzCellStyle().SetControl(secret ? TzControlKind::kSecretEdit : TzControlKind::kEdit));
    if (!GetAttribute())
        return;
    SetValueCell(ValueText());
    ColorValueCell();
    ApplyEnabledState(true);
}

void TzEditRow::EditEndEditing(int col)
{
    TzAttribute* attribute = GetAttribute();
    if (col != kValueCol || !attribute)
        return;
    const std::string typed = GetValueCell();
    if (attribute->IsSecret()) {
        // The cell never keeps what was typed; with nothing typed the secret stays.
        if (!typed.empty() && typed != TzAttribute::kSecretText && typed != attribute->GetAsString())
            TryWrite([&] { attribute->SetAsString(typed, TzValueOrigin::Given); });
        SetValueCell(ValueText());
        ColorValueCell();
        return;
    }
    // Leaving the cell without a change causes no write.
    if (typed == attribute->GetAsString())
        return;
    TryWrite([&] { attribute->SetAsString(typed, TzValueOrigin::Given); });
    // Whatever the write did, the cell shows the attribute's own text of its value.
    SetValueCell(attribute->GetAsString());
    ColorValueCell();
}

void TzEditRow::EditUpdate(platform::Subject* subject, platform::Message* message)
{
    auto onValue = [this] {
        // The cell is touched only when its text differs from the attribute's.
        if (GetValueCell() != ValueText()) {
            SetValueCell(ValueText());
            ColorValueCell();
        }
    };
    if (DispatchValueUpdate(subject, message, onValue, true))
        TzAttributeRow::OnUpdate(subject, message);
}

void TzEditRow::EditBackup()
{
    // Keeps the value as text, the form in which EditRevert hands it back.
    if (GetAttribute())
        m_backup = GetAttribute()->GetAsString();
}

void TzEditRow::EditRevert()
{
    RevertAsString(m_backup);
}

void TzEditRow::OnEndEditing(int col)
{
    EditEndEditing(col);
}

void TzEditRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    EditUpdate(subject, message);
}

void TzEditRow::Backup()
{
    EditBackup();
}

void TzEditRow::Revert()
{
    EditRevert();
}

void TzEditRow::Refresh(bool force)
{
    if (GetAttribute())
        GetAttribute()->Refresh(force);
}
