#include "drives/programs/TzVarValueAttribute.h"

#include "drives/programs/TzVariable.h"

void TzVarValueAttribute::Bind(TzVariable* variable, int element)
{
    SetObject(variable);
    Define(TzVariable::kFirstElement + element);
}
