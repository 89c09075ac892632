/*
 * Gives the digital-input page its class id and an AllocInputSignal02 property that starts at
 * "0000".
 */
#include "drives/io/VexaADigIn.h"

VexaADigIn::VexaADigIn()
{
    SetClass(kClassId);
}

void VexaADigIn::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    m_alloc02.SetObject(this);
    m_alloc02.Define(11);
    m_alloc02.SetName("AllocInputSignal02");
    m_alloc02.SetValue("0000");
    AddProperty(&m_alloc02);
}
