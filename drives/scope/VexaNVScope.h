#pragma once
// The oscilloscope page of a VexaNV drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the network oscilloscope page, which it
// leaves as it is in the WEXO edition when it attaches.

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaNetworkScope.h"

class VexaNVScope final : public VexaAnalogPage<VexaNetworkScope, -1491> {
public:
    VexaNVScope() { KeepFixedPeriodOnAttach(); }
};
