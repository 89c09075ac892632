#include "drives/params/VexaAGroupMode.h"

VexaAGroupMode::VexaAGroupMode()
{
    SetClass(kClassId);
}

void VexaAGroupMode::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
