#include "drives/io/VexaAAnalogOut.h"

VexaAAnalogOut::VexaAAnalogOut()
{
    SetClass(kClassId);
}

void VexaAAnalogOut::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
