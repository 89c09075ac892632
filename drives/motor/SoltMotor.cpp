#include "drives/motor/SoltMotor.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMotorRS.h"

#include <algorithm>
#include <iterator>

SoltMotor::SoltMotor()
{
    SetClass(kClassId);
}

SoltMotor::~SoltMotor() = default;

TzMotorRS* SoltMotor::GetMotorRS()
{
    if (!m_motorRS)
        m_motorRS = std::make_unique<TzMotorRS>(&TzGlobalDataMgr::Instance()->GetMotorDatabase());
    return m_motorRS.get();
}

void SoltMotor::DefineModel(const char* value)
{
    m_model.SetObject(this);
    m_model.Define(950);
    m_model.SetName("Motor Model");
    m_model.SetValue(value);
}

void SoltMotor::DefineMotorType()
{
    auto* types = new TzLongOptions(this, 2);
    types->Add(0, "Rotary");
    types->Add(1, "Linear");
    types->Add(2, "Induction");
    m_motorType.SetObject(this);
    m_motorType.Define(901);
    m_motorType.SetName("Motor Type");
    m_motorType.SetOptions(types);
    m_motorType.SetValue(0);
}

void SoltMotor::DefineRatings(const LinearSpeed& linear)
{
    m_maxRotarySpeed.SetObject(this);
    m_maxRotarySpeed.Define(913);
    m_maxRotarySpeed.SetName("Maximum Speed");
    m_maxRotarySpeed.SetUnits("RPM");
    m_maxRotarySpeed.SetValue(5000);
    m_maxLinearSpeed.SetObject(this);
    m_maxLinearSpeed.Define(918);
    m_maxLinearSpeed.SetName("Maximum Speed");
    m_maxLinearSpeed.SetUnits("Meters/Sec");
    if (linear.scale != 0)
        m_maxLinearSpeed.SetScale(linear.scale);
    if (linear.precision >= 0)
        m_maxLinearSpeed.SetPrecision(linear.precision);
    m_maxLinearSpeed.SetInternalValue(linear.internal);
    m_continuousCurrent.SetObject(this);
    m_continuousCurrent.Define(905);
    m_continuousCurrent.SetName("Continuous Current");
    m_continuousCurrent.SetUnits("Amps");
    m_continuousCurrent.SetScale(128);
    m_continuousCurrent.SetPrecision(2);
    m_continuousCurrent.SetInternalValue(308); // 2.41 A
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
    DefineMotorType();
    // The linear speed is kept in 1/256 m/s (2.00 m/s).
    DefineRatings({.scale = 256, .precision = 2, .internal = 512});
    m_maxLinearSpeed.SetHidden(true);
    AddProperty(&m_model);
    AddProperty(&m_autoIden);
    AddProperty(&m_motorType);
    AddProperty(&m_maxLinearSpeed);
    AddProperty(&m_continuousCurrent);
    AddProperty(&m_maxRotarySpeed);
    AddStatus(&m_temperature);
}

void SoltMotor::AttachToDevice(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    RefreshFromDrive();
}

void SoltMotor::RefreshFromDrive()
{
    // The model and the values the units follow first, in this order; then the others.
    TzAttribute* const first[] = {&m_model, &m_motorType, &m_continuousCurrent, &m_maxLinearSpeed, &m_maxRotarySpeed};
    for (TzAttribute* attribute : first)
        attribute->Refresh(false);
    for (auto* list : {&GetProperties(), &GetStatus()})
        for (TzAttribute* attribute : *list)
            if (std::find(std::begin(first), std::end(first), attribute) == std::end(first) && attribute != GetName())
                attribute->Refresh(false);
}
