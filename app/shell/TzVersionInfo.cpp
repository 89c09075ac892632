/*
 * Looks a version string up by its exact, case-sensitive name.
 */
#include "app/shell/TzVersionInfo.h"

#ifndef TAVRIN_FILE_VERSION
#define TAVRIN_FILE_VERSION ""
#endif

std::string TzGetVersionString(const std::string& name)
{
    if (name == "ProductName")
        return "Tavrin";
    if (name == "FileVersion")
        return TAVRIN_FILE_VERSION;
    if (name == "LegalCopyright")
        return "Copyright (C) Orvik Dirivarado";
    // The date is the day this source was last compiled, not that of the last link.
    if (name == "Comments")
        return "Built " __DATE__;
    return {};
}
