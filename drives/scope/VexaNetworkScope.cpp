#include "drives/scope/VexaNetworkScope.h"

void VexaNetworkScope::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Attach(device, instance, version);
    if (!(m_keepFixedPeriod && IsFixedSamplePeriod()))
        UpdateSampleTimeBase();
}

void VexaNetworkScope::UpdateSampleTimeBase()
{
    RescaleSamplePeriod(false);
}
