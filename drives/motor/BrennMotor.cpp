#include "drives/motor/BrennMotor.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzLongOptions.h"

BrennMotor::BrennMotor()
{
    SetClass(kClassId);
}

void BrennMotor::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    auto* types = new TzLongOptions(this, 2);
    types->Add(0, "Rotary");
    types->Add(1, "Linear");
    types->Add(2, "Induction");
    m_motorType.SetObject(this);
    m_motorType.Define(901);
    m_motorType.SetName("Motor Type");
    m_motorType.SetOptions(types);
    m_motorType.SetValue(0);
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

    const struct {
        TzUlongAttribute* speed;
        int id;
        const char* units;
        double value;
    } speeds[] = {{&m_maxRotarySpeed, 913, "RPM", 5000}, {&m_maxLinearSpeed, 918, "Meters/Sec", 0}};
    for (const auto& s : speeds) {
        s.speed->SetObject(this);
        s.speed->Define(s.id);
        s.speed->SetName("Maximum Speed");
        s.speed->SetUnits(s.units);
        s.speed->SetValue(s.value);
    }
    AddProperty(&m_motorType);
    AddProperty(&GetModelAttribute());
    AddProperty(&iden);
    AddProperty(&m_maxRotarySpeed);
    AddProperty(&m_maxLinearSpeed);
}
