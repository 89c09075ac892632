#pragma once
// User-visible texts by string id. The English texts are built in; a language library
// (TzChn) installs its table over them, and a text it lacks falls back to English.

#include "framework/model/TzModelExport.h"
#include "Resource/ResourceModule.h"

#include <cstddef>
#include <string>
#include <utility>

class TZTOOLS_API TzStringTable {
public:
    // The text of the id: the language table's, else the built-in one, else empty.
    static std::string Load(int id);
    // Installs a language table (null to go back to English only). The table must stay
    // valid while installed (it belongs to the loaded library).
    static void SetModuleTable(const TzResourceString* table, std::size_t count);
    // The language table installed (null for none) and its number of texts.
    static std::pair<const TzResourceString*, std::size_t> ModuleTable();
};
