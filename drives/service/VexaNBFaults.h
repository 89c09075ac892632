#pragma once
// The fault page of a VexaNB drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the VexaNB record.

#include "drives/service/VexaAFaults.h"

class VexaNBFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -845;
    VexaNBFaults() : VexaAFaults(fault_page::VexaNB()) {}
};
