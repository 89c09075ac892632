#include "framework/views/TzStringChoiceRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

#include <algorithm>

void TzStringChoiceRow::InitCells()
{
    TzAttributeRow::InitCells();
    std::string list;
    for (const std::string& option : m_options)
        list += option + "\n";
    StyleValueCell(TzCellStyle().SetControl(TzControlKind::kComboFlags2).SetChoiceList(list));
    if (!GetAttribute())
        return;
    SetValueCell(GetAttribute()->GetAsString());
    ColorValueCell();
    ApplyEnabledState(true);
}

bool TzStringChoiceRow::ValidChoice(const std::string& text) const
{
    return text == m_backup || std::find(m_options.begin(), m_options.end(), text) != m_options.end();
}

void TzStringChoiceRow::OnModifyCell(int col)
{
    TzAttribute* attribute = GetAttribute();
    if (col != kValueCol || !attribute || !IsValueCellCurrent())
        return;
    const std::string text = GetGrid()->GetControlText();
    if (!Validate(text)) {
        GetGrid()->SetControlText(attribute->GetAsString());
        return;
    }
    // The entry already set, picked again, writes nothing.
    if (ValidChoice(text) && text != attribute->GetAsString())
        TryWrite([&] { attribute->SetAsString(text, TzValueOrigin::Given); });
}

void TzStringChoiceRow::OnEndEditing(int col)
{
    TzAttribute* attribute = GetAttribute();
    if (col != kValueCol || !attribute)
        return;
    const std::string text = GetValueCell();
    if ((text.empty() || !ValidChoice(text)) && text != attribute->GetAsString())
        SetValueCell(attribute->GetAsString());
}

void TzStringChoiceRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    DispatchValueUpdate(subject, message, [this] { ShowValueText(GetAttribute()->GetAsString()); }, false);
    TzAttributeRow::OnUpdate(subject, message);
}

void TzStringChoiceRow::Refresh(bool force)
{
    if (GetAttribute())
        GetAttribute()->Refresh(force);
}

void TzStringChoiceRow::Backup()
{
    if (GetAttribute())
        m_backup = GetAttribute()->GetAsString();
}

void TzStringChoiceRow::Revert()
{
    if (!GetAttribute() || !GetDynamicLoad())
        return;
    RevertAsString(m_backup);
    SetValueCell(m_backup);
}
