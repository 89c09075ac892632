/*
 * Keeps the installed text table and the open library in step: m_hModule is set only while the
 * library's table is installed.
 */
#include "app/shell/TzLanguageLibrary.h"

#include "framework/model/TzStringTable.h"
#include "Resource/ResourceModule.h"

#include <dlfcn.h>

TzLanguageLibrary::~TzLanguageLibrary()
{
    Free();
}

std::string TzLanguageLibrary::FileName(int language)
{
    switch (language) {
    case 1: return "TzKor.so";
    case 2: return "TzChn.so";
    default: return {};
    }
}

bool TzLanguageLibrary::Load(const std::string& path)
{
    // Runs before the checks, so an empty path or failed load still drops the earlier library.
    Free();
    if (path.empty())
        return false;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return false;
    auto table = reinterpret_cast<TzResourceTableFunction>(::dlsym(module, TZ_RESOURCE_TABLE_SYMBOL));
    std::size_t count = 0;
    const TzResourceString* strings = table ? table(&count) : nullptr;
    if (!strings) {
        ::dlclose(module);
        return false;
    }
    TzStringTable::SetModuleTable(strings, count);
    m_hModule = module;
    return true;
}

void TzLanguageLibrary::Free()
{
    if (!m_hModule)
        return;
    // The table pointer came from the library, so it is taken out before dlclose can unmap it.
    TzStringTable::SetModuleTable(nullptr, 0);
    ::dlclose(m_hModule);
    m_hModule = nullptr;
}
