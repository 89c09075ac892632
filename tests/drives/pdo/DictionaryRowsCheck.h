#pragma once
// Checks of a dictionary page's rows against the rows it should show, shared by the tests
// of the families' dictionary pages.

#include "drives/pdo/TzDictionaryPage.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "platform/CText.h"
#include "tests/drives/pdo/OstrelDictionaryRows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tztest {

// A row as a page should show it, its texts owned.
struct Expected {
    std::string index;
    int id;
    std::string name;
    std::string type;  // empty: no attribute
    std::string flag;
    bool hex;
    std::string preset;
};

inline std::vector<Expected> Owned(std::span<const ostrel_rows::Row> rows)
{
    std::vector<Expected> owned;
    for (const ostrel_rows::Row& row : rows)
        owned.push_back({row.index, row.id, row.name, row.type ? row.type : "", row.flag, row.hex, row.preset});
    return owned;
}

// The rows moved to another axis: index and id `offset` higher.
inline std::vector<Expected> Moved(std::vector<Expected> rows, int offset)
{
    for (Expected& row : rows) {
        row.index = platform::FormatC("%X", std::stoi(row.index.substr(0, 4), nullptr, 16) + offset) +
                    row.index.substr(4);
        if (row.id)
            row.id += offset;
    }
    return rows;
}

struct PoolCount {
    int unsignedRows = 0;
    int signedRows = 0;
    int textRows = 0;
    bool operator==(const PoolCount&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PoolCount& count)
{
    return out << count.unsignedRows << '/' << count.signedRows << '/' << count.textRows;
}

// Every row of the page against the expected ones, in order; the rows per pool. The page's
// properties are "Name" (unless `listsName` is false), then the row attributes in row order.
inline PoolCount ExpectRows(TzDictionaryPage& page, const std::vector<Expected>& rows, bool listsName = true)
{
    PoolCount pools;
    EXPECT_EQ(page.GetEntryCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < page.GetEntryCount() && i < static_cast<int>(rows.size()); ++i) {
        const Expected& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.index);
        EXPECT_EQ(page.GetEntryIndex(i), row.index);
        EXPECT_EQ(page.GetEntryName(i), row.name);
        TzAttribute* attribute = page.GetEntryAttribute(i);
        EXPECT_EQ(attribute != nullptr, !row.type.empty());
        if (!attribute)
            continue;
        EXPECT_EQ(attribute->GetName(), row.name);
        EXPECT_EQ(attribute->GetAttribute(), row.id);
        EXPECT_EQ(attribute->GetFTNumber(), row.index);
        EXPECT_EQ(attribute->GetTypeValue(), row.type);
        EXPECT_EQ(attribute->GetFlagValue(), row.flag);
        EXPECT_EQ(attribute->GetDefaultValue(), row.preset);
        if (dynamic_cast<TzUlongAttribute*>(attribute)) {
            ++pools.unsignedRows;
            EXPECT_EQ(static_cast<TzValAttribute*>(attribute)->IsHex(), row.hex);
        } else if (dynamic_cast<TzLongAttribute*>(attribute)) {
            ++pools.signedRows;
            EXPECT_FALSE(row.hex);
        } else if (dynamic_cast<TzStringAttribute*>(attribute)) {
            ++pools.textRows;
        }
    }
    const auto& properties = page.GetProperties();
    const std::size_t own = listsName ? 1 : 0;
    EXPECT_EQ(properties.size(), own + static_cast<std::size_t>(pools.unsignedRows + pools.signedRows + pools.textRows));
    if (listsName && !properties.empty()) {
        EXPECT_EQ(properties.front()->GetName(), "Name");
    }
    std::vector<TzAttribute*> attributes;
    for (int i = 0; i < page.GetEntryCount(); ++i)
        if (TzAttribute* attribute = page.GetEntryAttribute(i))
            attributes.push_back(attribute);
    if (properties.size() == own + attributes.size()) {
        EXPECT_TRUE(std::equal(attributes.begin(), attributes.end(), properties.begin() + static_cast<std::ptrdiff_t>(own)))
            << "the rows' attributes in row order";
    }
    return pools;
}

// The attribute of the first row of that name.
inline TzAttribute& Named(TzDictionaryPage& page, const std::string& name)
{
    for (int row = 0; row < page.GetEntryCount(); ++row)
        if (page.GetEntryName(row) == name && page.GetEntryAttribute(row))
            return *page.GetEntryAttribute(row);
    throw std::out_of_range(name);
}

} // namespace tztest
