#pragma once
// The fault page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; the analog fault page with the VexaAD record.

#include "drives/service/VexaAnalogFaults.h"

class VexaADFaults final : public VexaAnalogFaults {
public:
    static constexpr int kClassId = -1286;
    VexaADFaults() : VexaAnalogFaults(fault_page::VexaAD()) {}
};
