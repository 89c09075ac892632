#include "drives/tuning/VexaATuningless.h"

VexaATuningless::VexaATuningless()
{
    SetClass(kClassId);
}

void VexaATuningless::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
