// The "ScopeData.csv" reader over any bytes; what it reads is written out and read again.
#include "framework/model/TzError.h"
#include "framework/model/TzScopeData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// A TzError from either parse or from the formatting ends the input as a normal refusal; an
// exceeded limit or a changed row count aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        TzScopeData read = TzScopeData::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        if (read.rows.size() > TzScopeData::kMaxRows || read.channelNums.size() > TzScopeData::kChannels)
            std::abort();
        // The added column gets one value per row, so three rows give three values and no rows
        // leave it empty.
        TzScopeData::Column column{TzScopeData::ColumnTitle(1, "Channel A", "V"), {}};
        for (const auto& row : read.rows)
            column.values.push_back(row[0]);
        read.columns.push_back(std::move(column));
        const TzScopeData again = TzScopeData::Parse(read.Format(0.5));
        // Only the row counts are compared, so a value changed by the trip through text goes
        // unnoticed here.
        if (again.rows.size() != read.rows.size())
            std::abort();
    } catch (const TzError&) {
    }
    return 0;
}
