#include "drives/service/VexaAServiceInfo.h"

#include "framework/model/TzLongOptions.h"

VexaAServiceInfo::VexaAServiceInfo()
{
    SetClass(kClassId);
}

void VexaAServiceInfo::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    auto* codes = new TzLongOptions(this, 2);
    codes->Add(310, "ZYN : VexaA Advanced");
    codes->Add(1310, "ZYN : VexaA_L Advanced");
    codes->Add(510, "DULAN : VexaA Advanced");
    m_productCode.SetObject(this);
    m_productCode.Define(702);
    m_productCode.SetName("Product Code");
    m_productCode.SetOptions(codes);
    m_productCode.SetValue(0);
    m_productCode.SetWritable(false);
    AddProperty(&m_productCode);
}
