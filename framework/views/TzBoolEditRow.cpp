/*
 * Edits a boolean attribute through a drop-down list whose cell text is the position of the entry.
 * A pick reaches OnModifyCell, is validated and goes to the attribute through Write; the
 * attribute's messages then update cell and colour in OnUpdate. OnEndEditing writes the cell's
 * value if it still differs from the attribute when editing ends.
 */
#include "framework/views/TzBoolEditRow.h"

#include "framework/model/TzBoolAttribute.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

#include <cstdlib>

TzBoolEditRow::TzBoolEditRow(TzBoolAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

TzBoolAttribute* TzBoolEditRow::BoolAttribute() const
{
    // The cast is unchecked: SetAttribute accepts any TzAttribute, so callers must pass a
    // TzBoolAttribute or null.
    return static_cast<TzBoolAttribute*>(GetAttribute());
}

void TzBoolEditRow::InitCells()
{
    TzAttributeRow::InitCells();
    TzBoolAttribute* attribute = BoolAttribute();
    if (!attribute)
        return;
    // The false text must come first, because the position in the list is the value: 0 is false, 1
    // is true.
    StyleValueCell(TzCellStyle()
                       .SetControl(TzControlKind::kComboFlags20)
                       .SetChoiceList(attribute->GetFalseString() + "\n" + attribute->GetTrueString() + "\n"));
    Refresh(false);
    ColorValueCell();
    ApplyEnabledState(true);
}

void TzBoolEditRow::Refresh(bool force)
{
    TzBoolAttribute* attribute = BoolAttribute();
    if (!attribute)
        return;
    // Refreshing the attribute can end this row's life, so a token taken beforehand is tested
    // before any member is used again.
    const auto life = Life();
    attribute->Refresh(force);
    if (life.expired())
        return;
    if (GetValueCell() != Text(attribute->GetValue()))
        SetValueCell(Text(attribute->GetValue()));
}

// Needs an attribute; the base's Validate and ShowValueAgain check for one before calling.
std::string TzBoolEditRow::ValueText() const
{
    return Text(BoolAttribute()->GetValue());
}

void TzBoolEditRow::Write(bool value)
{
    // A refused pick (false or an error) puts the list back on the current entry.
    bool written = false;
    TryWrite([&] { written = BoolAttribute()->SetValue(value, TzValueOrigin::Given); });
    if (!written)
        ShowValueAgain();
}

void TzBoolEditRow::OnModifyCell(int col)
{
    TzBoolAttribute* attribute = BoolAttribute();
    if (col != kValueCol || !IsValueCellCurrent() || !attribute)
        return;
    TzGridWnd* grid = GetGrid();
    const std::string text = grid->GetControlText();
    // Empty text is no pick; atoi would turn it into 0 and so into false.
    if (text.empty())
        return;
    const bool picked = std::atoi(text.c_str()) != 0;
    const std::string previous = Text(attribute->GetValue());
    // A refused pick puts the previous entry back into the open control and leaves the attribute
    // unwritten.
    if (!Validate(text)) {
        grid->SetControlText(previous);
        return;
    }
    if (picked != attribute->GetValue())
        Write(picked);
    ColorValueCell();
}

void TzBoolEditRow::OnEndEditing(int col)
{
    TzBoolAttribute* attribute = BoolAttribute();
    if (col != kValueCol || !attribute)
        return;
    const bool value = std::atoi(GetValueCell().c_str()) != 0;
    if (value != attribute->GetValue()) {
        Write(value);
        ColorValueCell();
    }
}

void TzBoolEditRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    auto onValue = [this] {
        if (GetValueCell() != Text(BoolAttribute()->GetValue()))
            SetValueCell(Text(BoolAttribute()->GetValue()));
        ColorValueCell();
    };
    // Once the row has detached, the base handling is skipped.
    if (DispatchValueUpdate(subject, message, onValue, true))
        TzAttributeRow::OnUpdate(subject, message);
}

void TzBoolEditRow::Backup()
{
    if (BoolAttribute())
        m_backup = BoolAttribute()->GetValue();
}

void TzBoolEditRow::Revert()
{
    if (!BoolAttribute() || !GetDynamicLoad())
        return;
    Write(m_backup);
    SetValueCell(Text(m_backup));
}
