#include "drives/tuning/VexaABodePlot.h"

VexaABodePlot::VexaABodePlot()
{
    SetClass(kClassId);
}

void VexaABodePlot::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
