#include "drives/programs/TzVarValueIndexSelection.h"

#include "drives/models/LegacyPage.h"
#include "drives/programs/TzVariable.h"
#include "framework/model/TzLongAttribute.h"

void TzVarValueIndexSelection::Bind(TzVariable* variable, int element)
{
    SetObject(variable);
    Define(TzVariable::kFirstElement + element);
    TzLongAttribute* value = variable ? variable->GetElement(element) : nullptr;
    if (value)
        value->Refresh(false);
    if (!value || !legacy::SelectValue(this, value->GetInternalValue()))
        SetValue(0);
}
