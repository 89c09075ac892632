#pragma once
// The fault page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA fault page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/service/VexaAFaults.h"

class VexaABFaults final : public VexaAnalogPage<VexaAFaults, -886> {
};
