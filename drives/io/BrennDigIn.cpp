#include "drives/io/BrennDigIn.h"

BrennDigIn::BrennDigIn()
{
    SetClass(kClassId);
}

void BrennDigIn::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    m_alloc02.SetObject(this);
    m_alloc02.Define(11);
    m_alloc02.SetName("AllocInputSignal02");
    m_alloc02.SetValue("0765");
    AddProperty(&m_alloc02);
}
