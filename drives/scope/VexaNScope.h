#pragma once
// The oscilloscope page of a VexaN drive: a child of the drive object, created, initialised,
// attached and copied by it; the network oscilloscope page under the VexaN family record. In
// the WEXO edition it leaves the sample period as it is when it attaches. A copy takes the
// settings of another VexaN scope, of a VexaA drive (verbatim) and of a Brenn drive
// (converted to four channels).

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class VexaNScope final : public VexaAnalogPage<VexaNetworkScope, -550> {
public:
    VexaNScope() { KeepFixedPeriodOnAttach(); }
};
