#include "drives/motor/VexaAEncoder.h"

VexaAEncoder::VexaAEncoder()
{
    SetClass(kClassId);
}

void VexaAEncoder::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
