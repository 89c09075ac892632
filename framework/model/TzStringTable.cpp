#include "framework/model/TzStringTable.h"

#include <map>

namespace {

using Table = std::map<int, std::string>;

Table& English()
{
    static Table s_table = {
        {TzStringId::kAccessInFuture, "Do you want to access this parameter in the future?"},
    };
    return s_table;
}

Table& Language()
{
    static Table s_table;
    return s_table;
}

void Fill(Table& target, const TzResourceString* table, std::size_t count)
{
    for (std::size_t i = 0; table && i < count; ++i) {
        if (table[i].text)
            target[table[i].id] = table[i].text;
    }
}

} // namespace

std::string TzStringTable::Load(int id)
{
    if (auto it = Language().find(id); it != Language().end())
        return it->second;
    if (auto it = English().find(id); it != English().end())
        return it->second;
    return {};
}

void TzStringTable::AddEnglish(const TzResourceString* table, std::size_t count)
{
    Fill(English(), table, count);
}

void TzStringTable::SetLanguage(const TzResourceString* table, std::size_t count)
{
    Language().clear();
    Fill(Language(), table, count);
}
