#include "drives/tuning/VexaAResonant.h"

VexaAResonant::VexaAResonant()
{
    SetClass(kClassId);
}

void VexaAResonant::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
