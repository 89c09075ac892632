#include "drives/motor/SoltMotor.h"

SoltMotor::SoltMotor()
{
    SetClass(kClassId);
}

void SoltMotor::DefineModel(const char* value)
{
    m_model.SetObject(this);
    m_model.Define(950);
    m_model.SetName("Motor Model");
    m_model.SetValue(value);
}

void SoltMotor::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(77);
    DefineModel("Default Motor");
    m_autoIden.SetObject(this);
    m_autoIden.Define(-1);
    m_autoIden.SetName("Auto Motor Iden");
    m_autoIden.SetStrings("Disabled", "Enabled");
    m_autoIden.SetValue(true);
    m_temperature.SetObject(this);
    m_temperature.Define(-1);
    m_temperature.SetName("Motor Temperature");
    m_temperature.SetWritable(false);
    AddProperty(&m_model);
    AddProperty(&m_autoIden);
    AddStatus(&m_temperature);
}

void SoltMotor::AttachToDevice(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    RefreshFromDrive();
}

void SoltMotor::RefreshFromDrive()
{
    m_model.Refresh(false);
    for (auto* list : {&GetProperties(), &GetStatus()})
        for (TzAttribute* attribute : *list)
            if (attribute != &m_model && attribute != GetName())
                attribute->Refresh(false);
}
