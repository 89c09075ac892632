/*
 * Edits an index selection through a drop-down list that may hold fewer lines than the selection
 * has options. m_offered links the two numberings: PositionText turns an option index into a list
 * position for display, and OnModifyCell turns a picked position back into an index for Write. The
 * table must match the list in the cell, so StyleChoiceList renews both together, in InitCells and
 * when OnUpdate sees another option count.
 */
#include "framework/views/TzChoiceRow.h"

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

TzChoiceRow::TzChoiceRow(TzIndexSelection* selection, TzRowHeader* header) : TzAttributeRow(selection, header) {}

TzIndexSelection* TzChoiceRow::Selection() const
{
    return static_cast<TzIndexSelection*>(GetAttribute());
}

std::string TzChoiceRow::BuildChoiceList()
{
    m_offered.clear();
    TzOptions* options = Selection() ? Selection()->GetOptions() : nullptr;
    if (!options)
        return {};
    const std::vector<std::string> offered = options->GetStrings();
    const int count = options->GetCount();
    // The offered texts are the options the firmware has, in option order: walk both
    // lists together and match each offered text to the next option with that text.
    int index = 0;
    for (const std::string& text : offered) {
        // With options A, B, C, D and offered texts B, D the table becomes 1, 3. The index never
        // moves back, so equal texts get successive options. A text that is not found uses up the
        // options, and it and the texts after it get -1.
        while (index < count && options->GetAsString(index) != text)
            ++index;
        // A text without an option still takes a slot, so that table positions stay in step with
        // the list lines.
        m_offered.push_back(index < count ? index : -1);
        if (index < count)
            ++index;
    }
    std::string list;
    for (const std::string& text : offered)
        list += text + "\n";
    return list;
}

std::string TzChoiceRow::PositionText(int index) const
{
    auto found = std::find(m_offered.begin(), m_offered.end(), index);
    return std::to_string(found == m_offered.end() ? -1 : static_cast<int>(found - m_offered.begin()));
}

void TzChoiceRow::StyleChoiceList()
{
    const std::string list = BuildChoiceList();
    m_optionCount = Selection() && Selection()->GetOptions() ? Selection()->GetOptions()->GetCount() : 0;
    StyleValueCell(TzCellStyle().SetControl(TzControlKind::kComboFlags20).SetChoiceList(list));
}

void TzChoiceRow::InitCells()
{
    TzAttributeRow::InitCells();
    // The list comes before the value, because PositionText searches the table that is built along
    // with it.
    StyleChoiceList();
    if (!Selection())
        return;
    SetValueCell(PositionText(Selection()->GetValue()));
    ColorValueCell();
    ApplyEnabledState(true);
}

std::string TzChoiceRow::ValueText() const
{
    return PositionText(Selection()->GetValue());
}

void TzChoiceRow::Write(int index)
{
    // A refused pick (false or an error) puts the list back on the current entry.
    bool written = false;
    TryWrite([&] { written = Selection()->SetValue(index, TzValueOrigin::Given); });
    if (!written)
        ShowValueAgain();
}

void TzChoiceRow::OnModifyCell(int col)
{
    if (col != kValueCol || !IsValueCellCurrent() || !Selection())
        return;
    // The control's text is a position in the offered list. An empty one is dropped here, since
    // atoi would turn it into 0 and pick the first entry.
    const std::string text = GetGrid()->GetControlText();
    if (text.empty())
        return;
    const int position = std::atoi(text.c_str());
    // Refuses positions outside the table and lines that matched no option. The test for negative
    // numbers comes before the cast to an unsigned index.
    if (position < 0 || position >= static_cast<int>(m_offered.size()) || m_offered[static_cast<std::size_t>(position)] < 0)
        return;
    const int index = m_offered[static_cast<std::size_t>(position)];
    if (index != Selection()->GetValue())
        Write(index);
}

void TzChoiceRow::OnEndEditing(int col)
{
    if (col != kValueCol || !Selection())
        return;
    // A cell left empty by the edit gets the position of the current value back.
    if (GetValueCell().empty()) {
        SetValueCell(PositionText(Selection()->GetValue()));
        ColorValueCell();
    }
}

void TzChoiceRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // Options added to the list since the cells were made join the drop-down list.
    if (IsOwnUpdate(subject) && Selection()->GetOptions() && Selection()->GetOptions()->GetCount() != m_optionCount) {
        // The table is renewed before the value is shown, since further options can shift the
        // positions.
        StyleChoiceList();
        ShowValueText(PositionText(Selection()->GetValue()));
    }
    DispatchValueUpdate(subject, message, [this] { ShowValueText(PositionText(Selection()->GetValue())); }, false);
    TzAttributeRow::OnUpdate(subject, message);
}

void TzChoiceRow::Refresh(bool force)
{
    if (!GetAttribute())
        return;
    // The list is taken first: the read may close the grid and delete this row.
    const std::vector<TzAttribute*> others = m_refreshAttributes;
    GetAttribute()->Refresh(force);
    for (TzAttribute* attribute : others)
        attribute->Refresh(force);
}

void TzChoiceRow::Backup()
{
    if (Selection())
        m_backup = Selection()->GetValue();
}

void TzChoiceRow::Revert()
{
    // The backup is an option index and not a list position, so it stays usable if the list was
    // rebuilt in between.
    if (Selection() && GetDynamicLoad())
        TryWrite([&] { Selection()->SetValue(m_backup, TzValueOrigin::Held); });
}
