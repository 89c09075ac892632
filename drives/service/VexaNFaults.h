#pragma once
// The fault page of a VexaN drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the VexaN record.

#include "drives/service/VexaAFaults.h"

class VexaNFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -545;
    VexaNFaults() : VexaAFaults(fault_page::VexaN()) {}
};
