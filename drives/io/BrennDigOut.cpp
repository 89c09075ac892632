#include "drives/io/BrennDigOut.h"

#include "framework/model/TzValRangeValidation.h"

BrennDigOut::BrennDigOut()
{
    SetClass(kClassId);
}

void BrennDigOut::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    const struct {
        TzUlongAttribute* delay;
        int id;
        const char* name;
        double value;
    } delays[] = {{&m_brakeActive, 508, "Brake Active Delay", 500}, {&m_brakeInactive, 506, "Brake Inactive Delay", 0}};
    for (const auto& d : delays) {
        auto* range = new TzValRangeValidation();
        range->SetMin(0);
        range->SetMax(10000);
        d.delay->SetRangeValidation(range);
        d.delay->SetObject(this);
        d.delay->Define(d.id);
        d.delay->SetName(d.name);
        d.delay->SetUnits("ms");
        d.delay->SetValue(d.value);
        AddProperty(d.delay);
    }
}
