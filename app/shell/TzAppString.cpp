#include "app/shell/TzAppString.h"

#include "framework/model/TzStringTable.h"

std::string TzAppString(int id, const char* english)
{
    std::string text = TzStringTable::Load(id);
    return text.empty() ? std::string(english) : text;
}
