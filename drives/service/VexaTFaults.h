#pragma once
// The fault page of a VexaT drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the VexaT record.

#include "drives/service/VexaAFaults.h"

class VexaTFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -686;
    VexaTFaults() : VexaAFaults(fault_page::VexaT()) {}
};
