#pragma once
// The fault page of a VexaNV drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the VexaNV record.

#include "drives/service/VexaAFaults.h"

class VexaNVFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -1486;
    VexaNVFaults() : VexaAFaults(fault_page::VexaNV()) {}
};
