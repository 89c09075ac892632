#pragma once
// What the end-to-end tests ask of a properties grid.

#include "framework/model/TzAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"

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

} // namespace tztest
