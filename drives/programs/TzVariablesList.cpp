#include "drives/programs/TzVariablesList.h"

#include "drives/programs/TzVariable.h"
#include "framework/model/TzStringAttribute.h"

TzVariable* TzVariablesList::FindVariable(const std::string& name) const
{
    for (TzObject* child : GetChildren())
        if (auto* variable = dynamic_cast<TzVariable*>(child))
            if (variable->GetName() && variable->GetName()->GetValue() == name)
                return variable;
    return nullptr;
}
