/*
 * Shows a bit field as a check list in a grid cell and writes ticks back. The cell holds a mask of
 * ticked entries, the field its own text; DecodeCheckListBox and EncodeCheckListBox convert
 * between them. Edits pass from cell to field in OnModifyCell, changes of the field pass to the
 * cell in OnUpdate, and SetChoiceList renews the summary in both cases.
 */
#include "framework/views/TzCheckListRow.h"

#include "framework/model/TzLongBitField.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

TzCheckListRow::TzCheckListRow(TzLongBitField* field, TzRowHeader* header) : TzAttributeRow(field, header) {}

TzLongBitField* TzCheckListRow::Field() const
{
    // The cast relies on the constructor, which accepts nothing but a TzLongBitField; a null
    // attribute stays null.
    return static_cast<TzLongBitField*>(GetAttribute());
}

std::string TzCheckListRow::DisplayedMask() const
{
    return Field()->DecodeCheckListBox(Field()->GetAsString());
}

std::string TzCheckListRow::ValueText() const
{
    return DisplayedMask();
}

std::string TzCheckListRow::Summary(const TzLongBitField& field, std::uint32_t value)
{
    int bits = 0;
    // Counting stops at the second bit, as more make no difference: 0 is unassigned, 4 goes on to
    // the name search, 6 is a multiple assignment.
    for (int bit = 0; bit < 32 && bits < 2; ++bit)
        if (value >> bit & 1u)
            ++bits;
    if (bits == 0)
        return "Unassigned";
    if (bits >= 2)
        return "Multiple Assignment";
    const int count = static_cast<int>(field.GetStrings().size());
    if (count < 2)
        return "Out of Range";
    std::string summary;
    // If no entry has the bit, the summary stays empty; if several do, the last one wins.
    for (int entry = 0; entry < count; ++entry)
        if (static_cast<std::uint32_t>(field.GetDataCode(entry)) & value)
            summary = field.GetIndexedString(entry);
    return summary;
}

void TzCheckListRow::SetChoiceList()
{
    TzLongBitField* field = Field();
    if (!field || !GetGrid() || GetRow() == 0)
        return;
    const std::string summary = Summary(*field, static_cast<std::uint32_t>(field->GetValue()));
    const std::string current = GetGrid()->GetStyleRowCol(GetRow(), kValueCol).GetChoiceList();
    std::string entries;
    if (!current.empty()) {
        const std::size_t lineFeed = current.find('\n');
        // The kept part begins with the line feed itself, so a new summary can be put directly in
        // front and the entries stay unchanged.
        if (lineFeed != std::string::npos)
            entries = current.substr(lineFeed);
    } else {
        entries = "\n";
        const std::vector<std::string>& texts = field->GetStrings();
        // String 0 is left out, so bit 0 of the cell's mask belongs to string 1: from X, A and B
        // the list offers A and B.
        for (std::size_t entry = 1; entry < texts.size(); ++entry)
            entries += texts[entry] + "\n";
    }
    StyleValueCell(TzCellStyle().SetChoiceList(summary + entries));
    const std::string mask = DisplayedMask();
    if (GetValueCell() != mask)
        SetValueCell(mask);
}

void TzCheckListRow::InitCells()
{
    TzAttributeRow::InitCells();
    StyleValueCell(TzCellStyle().SetControl(TzControlKind::kCheckList));
    SetChoiceList();
    if (!Field())
        return;
    SetValueCell(DisplayedMask());
    ColorValueCell();
    ApplyEnabledState(true);
}

void TzCheckListRow::OnModifyCell(int col)
{
    TzLongBitField* field = Field();
    if (col != kValueCol || !field)
        return;
    const std::string value = field->EncodeCheckListBox(GetValueCell());
    if (Validate(value)) {
        if (TryWrite([&] { field->SetAsString(value, TzValueOrigin::Given); }))
            SetChoiceList();
    } else {
        // SetChoiceList also puts the field's mask back into the cell, so a rejected tick
        // disappears.
        SetChoiceList();
    }
}

void TzCheckListRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    DispatchValueUpdate(subject, message, [this] {
        if (DisplayedMask() != GetValueCell()) {
            SetChoiceList();
            SetValueCell(DisplayedMask());
        }
        ColorValueCell();
    }, false);
    TzAttributeRow::OnUpdate(subject, message);
}

void TzCheckListRow::Refresh(bool force)
{
    if (GetAttribute())
        GetAttribute()->Refresh(force);
}

void TzCheckListRow::Backup()
{
    if (Field())
        m_backup = Field()->GetValue();
}

void TzCheckListRow::Revert()
{
    // Writes the value taken by Backup; a row without dynamic load is left as it is.
    if (Field() && GetDynamicLoad())
        TryWrite([&] { Field()->SetValue(m_backup, TzValueOrigin::Held); });
}
