#pragma once
// The oscilloscope page of a Quen drive: a child of the drive object, created, initialised,
// attached and copied by it; the network oscilloscope page under the Quen family record (its
// signal catalogue, defaults and capture length). In the WEXO edition it leaves the sample
// period as it is when it attaches. A copy takes another Quen scope, a VexaA drive's settings
// (verbatim) and a Brenn drive's (converted to four channels).

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class QuenScope final : public VexaAnalogPage<VexaNetworkScope, -991> {
public:
    QuenScope() { KeepFixedPeriodOnAttach(); }
};
