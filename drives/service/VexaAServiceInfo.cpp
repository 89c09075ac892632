#include "drives/service/VexaAServiceInfo.h"

#include "framework/model/TzLongOptions.h"

#include <string>

VexaAServiceInfo::VexaAServiceInfo()
{
    SetClass(kClassId);
}

void VexaAServiceInfo::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    m_productCode.SetObject(this);
    m_productCode.Define(702);
    m_productCode.SetName("Product Code");
    AddProductCodes({});
    m_productCode.SetValue(0);
    m_productCode.SetWritable(false);
    AddProperty(&m_productCode);
}

void VexaAServiceInfo::AddProductCodes(std::initializer_list<Code> extra)
{
    auto* codes = new TzLongOptions(this, 2);
    for (const Code& code : {Code{310, "ZYN : VexaA Advanced"}, Code{1310, "ZYN : VexaA_L Advanced"},
                             Code{510, "DULAN : VexaA Advanced"}})
        codes->Add(code.value, code.text);
    for (const Code& code : extra)
        codes->Add(code.value, code.text);
    m_productCode.SetOptions(codes);
    m_productCode.SetValue(0);
}

void VexaAServiceInfo::DefineDriveModel(TzIndexSelection& model, std::initializer_list<int> codes)
{
    auto* options = new TzLongOptions(this, 2);
    options->Add(0, "Undefined");
    for (int code : codes)
        options->Add(code, std::to_string(code));
    model.SetObject(this);
    model.Define(700);
    model.SetName("Drive Model");
    model.SetOptions(options);
    model.SetValue(0);
    model.SetWritable(false);
    AddProperty(&model);
}
