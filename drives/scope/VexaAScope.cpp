#include "drives/scope/VexaAScope.h"

#include <cstdio>

bool VexaAScope::s_fixedSamplePeriod = false;

VexaAScope::VexaAScope()
{
    SetClass(kClassId);
}

void VexaAScope::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    m_stopCapture.SetObject(this);
    m_stopCapture.Define("ESC", "", 0);
    m_sampleTime.SetObject(this);
    m_sampleTime.Define((4 << 16) | 78);
    m_sampleTime.SetName("Sample Time");
    m_sampleTime.SetWritable(false);
    m_samplePeriod.SetObject(this);
    m_samplePeriod.Define(-1);
    m_samplePeriod.SetName("Sample Period");
    m_samplePeriod.SetUnits("ms");
    m_samplePeriod.SetPrecision(3);
    AddStatus(&m_sampleTime);
}

void VexaAScope::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Attach(device, instance, version);
    UpdateSampleTimeBase();
}

void VexaAScope::UpdateSampleTimeBase()
{
    if (s_fixedSamplePeriod)
        return;
    RescaleSamplePeriod(true);
}

void VexaAScope::RescaleSamplePeriod(bool withDefault)
{
    m_sampleTime.Refresh(true);
    int base = static_cast<int>(m_sampleTime.GetValue());
    if (base == 0)
        base = 125;
    const int factor = base > 0 ? 1000 / base : 0;
    if (factor != 0)
        m_samplePeriod.SetScale(static_cast<double>(factor));
    m_samplePeriod.SetIncrement(base * 0.001);
    if (!withDefault)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%5.3f", 8 * base * 0.001);
    m_samplePeriod.SetDefaultValue(text);
}
