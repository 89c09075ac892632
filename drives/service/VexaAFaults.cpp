#include "drives/service/VexaAFaults.h"

VexaAFaults::VexaAFaults()
{
    SetClass(kClassId);
}

void VexaAFaults::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    m_clear.SetObject(this);
    m_clear.Define("RST", "", 0);
    AddCommand(&m_clear);
}
