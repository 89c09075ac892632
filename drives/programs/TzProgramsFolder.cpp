/*
 * Sets up a folder with a fixed name and finds its children by exact name.
 */
#include "drives/programs/TzProgramsFolder.h"

#include "framework/model/TzStringAttribute.h"

void TzProgramsFolder::Init()
{
    // Saved and put back so that a class set before Init survives it.
    const int classId = GetClass();
    InitPlain("Programs");
    SetClass(classId);
}

TzObject* TzProgramsFolder::FindNamed(const std::string& name)
{
    for (TzObject* child : GetChildren())
        if (child->GetName() && child->GetName()->GetValue() == name)
            return child;
    return nullptr;
}
