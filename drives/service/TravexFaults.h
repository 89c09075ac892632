#pragma once
// The fault page of a Travex drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the VexaA fault page, whose clear-fault command the drive runs.

#include "drives/models/VexaAnalogPage.h"
#include "drives/service/VexaAFaults.h"

class TravexFaults final : public VexaAnalogPage<VexaAFaults, -783> {
};
