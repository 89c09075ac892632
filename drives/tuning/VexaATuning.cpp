#include "drives/tuning/VexaATuning.h"

VexaATuning::VexaATuning()
{
    SetClass(kClassId);
}

void VexaATuning::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
