#pragma once
// The oscilloscope page of a network drive: the VexaA page's "Sample Time" and "Sample
// Period", re-scaled from the drive's base interval without a default text. The VexaNB and
// VexaNV pages leave the period as it is in the WEXO edition when they attach.

#include "drives/scope/VexaAScope.h"

class VexaNetworkScope : public VexaAScope {
public:
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // Sets no default text and checks no edition.
    void UpdateSampleTimeBase() override;

protected:
    void KeepFixedPeriodOnAttach() { m_keepFixedPeriod = true; }

private:
    bool m_keepFixedPeriod = false;
};
