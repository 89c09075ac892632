#include "drives/tuning/VexaAVibration.h"

VexaAVibration::VexaAVibration()
{
    SetClass(kClassId);
}

void VexaAVibration::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
