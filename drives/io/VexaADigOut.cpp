/*
 * Gives the digital-output page its class id, again after the base Init.
 */
#include "drives/io/VexaADigOut.h"

VexaADigOut::VexaADigOut()
{
    SetClass(kClassId);
}

void VexaADigOut::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
