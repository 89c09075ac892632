#pragma once
// What the fault page tests read of a page of the fault page engine: its flags' names, the
// names of the flags set, and the shown entries of its current-fault list with their help
// pages ("name | help page").

#include "drives/service/VexaAFaults.h"
#include "framework/model/TzBoolAttribute.h"

#include <string>
#include <vector>

namespace tztest {

inline std::vector<std::string> FlagNames(const VexaAFaults& faults)
{
    std::vector<std::string> names;
    for (TzBoolAttribute* flag : faults.GetFaultFlags())
        names.push_back(flag->GetName());
    return names;
}

inline std::vector<std::string> SetFlags(const VexaAFaults& faults)
{
    std::vector<std::string> set;
    for (TzBoolAttribute* flag : faults.GetFaultFlags())
        if (flag->GetValue())
            set.push_back(flag->GetName());
    return set;
}

inline std::vector<std::string> ShownCurrentFaults(const VexaAFaults& faults)
{
    std::vector<std::string> shown;
    for (TzBoolAttribute* entry : faults.GetCurrentFaults())
        if (!entry->IsHidden())
            shown.push_back(entry->GetName() + " | " + entry->GetTipsFileName());
    return shown;
}

} // namespace tztest
