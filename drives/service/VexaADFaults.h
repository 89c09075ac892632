#pragma once
// The fault page of a VexaAD drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the VexaAD record.

#include "drives/service/VexaAFaults.h"

class VexaADFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -1286;
    VexaADFaults() : VexaAFaults(fault_page::VexaAD()) {}
};
