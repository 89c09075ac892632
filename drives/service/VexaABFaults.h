#pragma once
// The fault page of a VexaAB drive: a child of the drive object, created, initialised,
// attached and copied by it; the analog fault page with the VexaAB record.

#include "drives/service/VexaAnalogFaults.h"

class VexaABFaults final : public VexaAnalogFaults {
public:
    static constexpr int kClassId = -886;
    VexaABFaults() : VexaAnalogFaults(fault_page::VexaAB()) {}
};
