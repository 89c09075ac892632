#pragma once
// A Galt drive's global variable made as Insert Variable makes it: named, of a type and size,
// stored through its list.

#include "drives/programs/TzVarValue.h"
#include "drives/programs/TzVariable.h"
#include "framework/model/TzStringAttribute.h"

#include <string>

namespace tztest {

// The variable, stored under `list` (which owns it), its elements built (values 0).
inline TzVariable* AddVariable(TzObject& list, const std::string& name, int type, int size)
{
    auto* variable = new TzVariable;
    variable->Init();
    variable->GetName()->SetValue(name, TzValueOrigin::Given);
    variable->SetType(type);
    variable->SetSize(size);
    list.AddChild(variable, true);
    return variable;
}

} // namespace tztest
