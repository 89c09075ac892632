#include "drives/motor/BrennMotor.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"

BrennMotor::BrennMotor()
{
    SetClass(kClassId);
}

void BrennMotor::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    DefineMotorType();
    DefineModel("Default Motor");

    // A character of the drive's composite, which the drive defines before its pages.
    TzBoolAttribute& iden = GetAutoMotorIden();
    iden.SetObject(this);
    iden.Define(-1);
    iden.SetName("Auto Motor Iden");
    iden.SetStrings("Disabled", "Enabled");
    if (GetParent())
        for (TzAttribute* attribute : GetParent()->GetProperties())
            if (auto* composite = dynamic_cast<TzCompositeAttribute*>(attribute);
                composite && composite->GetName() == "Auxiliary Function Selection 2") {
                iden.SetField(new TzAttributeField(&iden, composite, 3, 1));
                iden.AddRefreshAttribute(composite);
            }
    iden.SetHidden(true);

    DefineRatings({.scale = 0, .precision = -1, .internal = 0});
    AddProperty(&GetMotorType());
    AddProperty(&GetModelAttribute());
    AddProperty(&iden);
    AddProperty(&GetMaxRotarySpeed());
    AddProperty(&GetMaxLinearSpeed());
    AddProperty(&GetContinuousCurrent());

    m_inertiaRatio.SetObject(this);
    m_inertiaRatio.Define(4);
    m_inertiaRatio.SetName("Inertia Ratio");
    m_inertiaRatio.SetUnits("Load / Motor");
    m_inertiaRatio.SetScale(100);
    m_inertiaRatio.SetPrecision(2);
    m_inertiaRatio.SetValue(1);
    m_inertiaRatio.UpdateDefaultValue();
    AddProperty(&m_inertiaRatio);
}
