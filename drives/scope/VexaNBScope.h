#pragma once
// The oscilloscope page of a VexaNB drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network oscilloscope page, which it
// leaves as it is in the WEXO edition when it attaches.

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class VexaNBScope final : public VexaAnalogPage<VexaNetworkScope, -850> {
public:
    VexaNBScope() { KeepFixedPeriodOnAttach(); }
};
