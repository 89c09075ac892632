#pragma once
// The fault page of a VexaND drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the VexaND record.

#include "drives/service/VexaAFaults.h"

class VexaNDFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -1245;
    VexaNDFaults() : VexaAFaults(fault_page::VexaND()) {}
};
