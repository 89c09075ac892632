/*
 * Gives the object its class id at construction and again after the base Init.
 */
#include "drives/motor/VexaALinear.h"

VexaALinear::VexaALinear()
{
    SetClass(kClassId);
}

void VexaALinear::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
