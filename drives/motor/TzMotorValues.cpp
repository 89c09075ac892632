#include "drives/motor/TzMotorValues.h"

#include "framework/model/TzLongOptions.h"
#include "framework/model/TzValRangeValidation.h"

TzMotorValues::TzMotorValues()
{
    SetClass(kClassId);
}

void TzMotorValues::Init()
{
    TzObject::Init();
    SetClass(kClassId);

    m_model.SetObject(this);
    m_model.Define(950);
    m_model.SetName("Motor Model");
    m_model.SetValue("UNKNOWN", TzValueOrigin::Own);

    auto* types = new TzLongOptions(this, 1);
    types->Add(0, "Rotary");
    types->Add(1, "Linear");
    types->Add(2, "Induction");
    m_motorType.SetObject(this);
    m_motorType.Define(-1);
    m_motorType.SetName("Motor Type");
    m_motorType.SetOptions(types);
    m_motorType.SetValue(0, TzValueOrigin::Own);

    struct Value {
        TzDoubleAttribute* attribute;
        const char* name;
        double value;
    };
    for (const Value& v : {Value{&m_continuousCurrent, "Motor Continuous Current", 0.0},
                           Value{&m_maxLinearSpeed, "Maximum linear Speed", 0.0},
                           Value{&m_maxRotarySpeed, "Maximum rotary speed - RPM", 0.0},
                           Value{&m_encoderLines, "Encoder-lines/Revolution", 0.0}}) {
        v.attribute->SetObject(this);
        v.attribute->Define(-1);
        v.attribute->SetName(v.name);
        v.attribute->SetValue(v.value, TzValueOrigin::Own);
    }
    AddProperty(&m_model);
    AddProperty(&m_motorType);
}

void TzMotorValues::AddInertiaRatio()
{
    auto* inertiaRange = new TzValRangeValidation();
    inertiaRange->SetMin(0);
    inertiaRange->SetMax(6000);
    m_inertiaRatio.SetRangeValidation(inertiaRange);
    m_inertiaRatio.SetObject(this);
    m_inertiaRatio.Define(4);
    m_inertiaRatio.SetName("Inertia Ratio");
    m_inertiaRatio.SetUnits("Load / Motor");
    m_inertiaRatio.SetScale(100);
    m_inertiaRatio.SetPrecision(2);
    m_inertiaRatio.SetValue(1.0, TzValueOrigin::Own);
    AddProperty(&m_inertiaRatio);
}

void TzMotorValues::RefreshFromDrive()
{
    m_busy = true;
    for (TzAttribute* a : {static_cast<TzAttribute*>(&GetModelAttribute()), static_cast<TzAttribute*>(&GetMotorType()),
                           static_cast<TzAttribute*>(&GetContinuousCurrent()),
                           static_cast<TzAttribute*>(&GetMaxLinearSpeed()), static_cast<TzAttribute*>(&GetMaxRotarySpeed())})
        a->Refresh(true);
    m_busy = false;
}
