#include "drives/motor/QuenMotor.h"

#include "framework/model/TzLongOptions.h"

void QuenMotor::Init()
{
    VexaAnalogPage::Init();
    auto* types = new TzLongOptions(this, 2);
    types->Add(0, "Hall Sensorless");
    types->Add(1, "Hall Inputs");
    types->Add(2, "Serial");
    m_startupType.SetObject(this);
    m_startupType.Define(926);
    m_startupType.SetName("Startup Type");
    m_startupType.SetOptions(types);
    m_startupType.SetAsString("Serial");
    m_startupType.SetDefaultValue(" ");
    AddProperty(&m_startupType);
}
