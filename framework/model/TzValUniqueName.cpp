/*
 * Compares the entered name with the names of the other children of the owner's parent.
 */
#include "framework/model/TzValUniqueName.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

bool TzValUniqueName::Test(std::string& message)
{
    TzObject* owner = GetAttribute()->GetObject();
    // An object without a parent has no siblings to clash with.
    TzObject* parent = owner ? owner->GetParent() : nullptr;
    if (!parent)
        return true;
    const std::string& name = GetAttribute()->GetTestString();
    for (TzObject* sibling : parent->GetChildren()) {
        // The owner is skipped so that entering its present name again passes. Siblings of another
        // class or without a name attribute cannot clash.
        if (sibling != owner && sibling->GetClass() == owner->GetClass() && sibling->GetName()
            && sibling->GetName()->GetAsString() == name) {
            message = "Must be unique";
            return false;
        }
    }
    return true;
}
