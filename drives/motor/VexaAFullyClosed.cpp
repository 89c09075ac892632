#include "drives/motor/VexaAFullyClosed.h"

VexaAFullyClosed::VexaAFullyClosed()
{
    SetClass(kClassId);
}

void VexaAFullyClosed::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
