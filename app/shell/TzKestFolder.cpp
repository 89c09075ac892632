/*
 * Sets class and version at construction, but defines the name attribute only in Init.
 */
#include "app/shell/TzKestFolder.h"

#include "framework/model/TzStringAttribute.h"

TzKestFolder::TzKestFolder()
{
    SetClass(kConstructedClassId);
    SetVersion(1);
}

TzKestFolder::~TzKestFolder() = default;

void TzKestFolder::Init()
{
    TzObject::Init();
    GetName()->Define(kNameAttribute);
}
