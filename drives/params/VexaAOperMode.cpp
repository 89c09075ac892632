#include "drives/params/VexaAOperMode.h"

VexaAOperMode::VexaAOperMode()
{
    SetClass(kClassId);
}

void VexaAOperMode::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
