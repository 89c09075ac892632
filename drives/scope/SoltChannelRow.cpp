/*
 * Shows a signal attribute as its option's name. InitCells fills the value cell first and OnUpdate
 * refreshes it when the row's own value changes, both through ShowOption; other updates go to the
 * base row.
 */
#include "drives/scope/SoltChannelRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzUpdate.h"

SoltChannelRow::SoltChannelRow(TzAttribute* attribute, TzChannelOptionList* options, TzRowHeader* header)
    : TzKestChannelRow(attribute, options, header)
{
}

std::string SoltChannelRow::ShownText() const
{
    const TzChannelOption* option = ShownOption();
    return option ? option->GetName() : std::string("Unassigned");
}

std::string SoltChannelRow::CodeWithoutChoice() const
{
    return GetAttribute() ? std::to_string(GetAttribute()->GetInternalAsUINT()) : std::string("0");
}

void SoltChannelRow::ShowOption()
{
    if (GetValueCell() != ShownText())
        SetValueCell(ShownText());
    // Colours even when the text has not changed, because two codes can show the same name: a
    // Pramo row shows code 15 as code 0.
    if (m_markChanges)
        ColorValueCell();
}

void SoltChannelRow::InitCells()
{
    TzKestChannelRow::InitCells();
    if (GetAttribute() && GetRow() != 0)
        ShowOption();
}

void SoltChannelRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (IsOwnUpdate(subject) && GetRow() != 0 && TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged) {
        ShowOption();
        return;
    }
    TzKestChannelRow::OnUpdate(subject, message);
}
