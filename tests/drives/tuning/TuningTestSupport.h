#pragma once
// What the tuning page tests of the Vexa families ask of a page: the names of a list, a
// name among them, a page of a drive by its class.

#include "framework/model/TzAttribute.h"
#include "framework/model/TzObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tztest {

inline std::vector<std::string> Names(const std::vector<TzAttribute*>& attributes)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

inline bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The drive's child of that page class (the VexaT drive offers its pages only as children).
template <class PageT>
PageT& PageOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* page = dynamic_cast<PageT*>(child))
            return *page;
    throw std::logic_error("no such page");
}

} // namespace tztest
