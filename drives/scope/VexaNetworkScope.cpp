#include "drives/scope/VexaNetworkScope.h"

void VexaNetworkScope::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Attach(device, instance, version);
    // The drive's firmware is known now; an Init before it gave the short capture.
    UpdateCaptureLength();
    if (!(m_keepFixedPeriod && IsFixedSamplePeriod()))
        UpdateSampleTimeBase();
}

void VexaNetworkScope::UpdateSampleTimeBase()
{
    RescaleSamplePeriod(false);
}
