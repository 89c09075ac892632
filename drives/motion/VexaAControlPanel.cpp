#include "drives/motion/VexaAControlPanel.h"

VexaAControlPanel::VexaAControlPanel()
{
    SetClass(kClassId);
}

void VexaAControlPanel::Init()
{
    TzObject::Init();
    SetClass(kClassId);
}
