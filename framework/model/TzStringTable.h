#pragma once
// The user-visible texts that the framework and the program load by string id. The
// built-in English texts answer unless a language library supplies its own text for
// the id; an unknown id gives the empty text.

#include "Resource/ResourceModule.h"
#include "framework/model/TzModelExport.h"

#include <cstddef>
#include <string>

class TZTOOLS_API TzStringTable {
public:
    // The text of the id.
    static std::string Load(int id);
    // Adds English texts (the program's own string table); a later text replaces an earlier.
    static void AddEnglish(const TzResourceString* table, std::size_t count);
    // Texts of the loaded language library, consulted first; null removes them.
    static void SetLanguage(const TzResourceString* table, std::size_t count);
};

// String ids of the framework's own texts.
namespace TzStringId {
constexpr int kAccessInFuture = 45618; // "Do you want to access this parameter in the future?"
} // namespace TzStringId
