#pragma once
// The oscilloscope page of a Ostrel drive: a child of the drive object, created, initialised,
// attached and copied by it; the network oscilloscope page under the Ostrel family record (its
// signal catalogue, defaults and capture length). In the WEXO edition it leaves the sample
// period as it is when it attaches. A copy takes another Ostrel scope, a VexaA drive's settings
// (verbatim) and a Brenn drive's (converted to four channels).

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class OstrelScope final : public VexaAnalogPage<VexaNetworkScope, -1191> {
public:
    OstrelScope() { KeepFixedPeriodOnAttach(); }
};
