#pragma once
// The fault page of a VexaN drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the VexaA fault page, whose clear-fault command the drive runs.

#include "drives/models/VexaAnalogPage.h"
#include "drives/service/VexaAFaults.h"

class VexaNFaults final : public VexaAnalogPage<VexaAFaults, -545> {
};
