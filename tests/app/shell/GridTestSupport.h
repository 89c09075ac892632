#pragma once
// What the end-to-end tests ask of a properties grid and of a view's services rows.

#include "framework/model/TzAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"

#include <algorithm>
#include <string>

namespace tztest {

// The grid row showing the named attribute; -1 when there is none.
inline int RowOf(TzPropertiesGrid& grid, const std::string& name)
{
    for (TzGridRow* candidate : grid.GetRows())
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate))
            if (attributeRow->GetAttribute()->GetName() == name)
                return attributeRow->GetRow();
    return -1;
}

// Whether the named attribute's row is in the grid and in sight (a hidden row has no height).
inline bool RowShown(TzPropertiesGrid& grid, const std::string& name)
{
    const int row = RowOf(grid, name);
    return row > 0 && grid.GetRowHeight(row) > 0;
}

// Opens the collapsed group that holds the named attribute's first row; whether the row is
// in sight then.
inline bool OpenRow(TzPropertiesGrid& grid, const std::string& name)
{
    TzGridRow* row = nullptr;
    for (TzGridRow* candidate : grid.GetRows())
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate);
            attributeRow && attributeRow->GetAttribute()->GetName() == name && !row)
            row = candidate;
    if (!row)
        return false;
    for (TzGridRow* candidate : grid.GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(candidate))
            if (group->IsCollapsed() &&
                std::find(group->GetRows().begin(), group->GetRows().end(), row) != group->GetRows().end())
                group->OnClicked(0);
    return RowShown(grid, name);
}

// Types the text into the value cell of the grid row as a user does, then moves to the
// row below, which hands the entry to the attribute; false when a step fails.
inline bool TypeIntoRow(TzPropertiesGrid& grid, int row, const std::string& text)
{
    if (row <= 0 || !grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
        return false;
    grid.SetControlText(text);
    return grid.SetCurrentCell(row + 1, TzAttributeRow::kValueCol);
}

// Types the text into the named attribute's row as a user does, then moves to the row of
// `next`, which hands the entry to the attribute; false when a step fails.
inline bool TypeInto(TzPropertiesGrid& grid, const std::string& name, const std::string& text,
                     const std::string& next)
{
    if (!grid.SetCurrentCell(RowOf(grid, name), TzAttributeRow::kValueCol) || !grid.StartEditing())
        return false;
    grid.SetControlText(text);
    return grid.SetCurrentCell(RowOf(grid, next), TzAttributeRow::kValueCol);
}

// Picks the option of that text in the row as a user does; false when a step fails or the
// row has no such option.
inline bool ChooseAt(TzPropertiesGrid& grid, int row, const std::string& option)
{
    if (row < 0 || !grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
        return false;
    auto* combo = dynamic_cast<TzComboBox*>(grid.GetControl());
    const int choice = combo ? combo->findText(QString::fromStdString(option)) : -1;
    if (choice < 0)
        return false;
    combo->setCurrentIndex(choice);
    emit combo->activated(choice);
    return true;
}

// The same in the named attribute's row.
inline bool ChooseIn(TzPropertiesGrid& grid, const std::string& name, const std::string& option)
{
    return ChooseAt(grid, RowOf(grid, name), option);
}

// Clicks the button of the view's services row that runs the command; false when the view
// has no such row.
inline bool ClickServiceRow(TzPropertiesView& view, unsigned command)
{
    for (TzGridRow* row : view.GetServicesGrid()->GetRows())
        if (auto* button = dynamic_cast<TzCommandRow*>(row); button && button->GetCommand() == command) {
            button->OnClickedButton(1);
            return true;
        }
    return false;
}

} // namespace tztest
