#pragma once
// The program's version block: the strings the build stamps into the program
// ("ProductName", "FileVersion", "LegalCopyright", "Comments").

#include <string>

// The value of one version string by its name; empty for a name the block lacks.
std::string TzGetVersionString(const std::string& name);
