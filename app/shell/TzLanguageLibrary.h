#pragma once
// The language library of the user interface: a shared library of the program's folder
// ("TzKor.so" for Korean, "TzChn.so" for Chinese) whose text table replaces the built-in
// English texts while it is loaded. A library that is missing or carries no table leaves
// the English texts in use.

#include <string>

class TzLanguageLibrary {
public:
    TzLanguageLibrary() = default;
    ~TzLanguageLibrary();
    TzLanguageLibrary(const TzLanguageLibrary&) = delete;
    TzLanguageLibrary& operator=(const TzLanguageLibrary&) = delete;

    // The library file of a language setting (1 Korean, 2 Chinese); empty for English and
    // any other number.
    static std::string FileName(int language);

    // Loads the library and installs its table; false (nothing changed) when it cannot be
    // loaded or has no table. A library loaded before is freed first.
    bool Load(const std::string& path);
    // Takes the table out and frees the library.
    void Free();
    bool IsLoaded() const { return m_hModule != nullptr; }

private:
    void* m_hModule = nullptr;
};
