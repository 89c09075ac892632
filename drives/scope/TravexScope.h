#pragma once
// The oscilloscope page of a Travex drive: a child of the drive object, created, initialised,
// attached and copied by it; the network oscilloscope page under the Travex family record (its
// signal catalogue, defaults and capture length). In the WEXO edition it leaves the sample
// period as it is when it attaches. A copy takes another Travex scope, a VexaA drive's settings
// (verbatim) and a Brenn drive's (converted to four channels).

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class TravexScope final : public VexaAnalogPage<VexaNetworkScope, -788> {
public:
    TravexScope() { KeepFixedPeriodOnAttach(); }
    // As the VexaAD page: the base interval re-read in every edition, with the default text
    // of eight intervals.
    void UpdateSampleTimeBase() override { RescaleSamplePeriod(true); }
};
