#pragma once
// The fault page of a VexaAB drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the VexaAB record.

#include "drives/service/VexaAFaults.h"

class VexaABFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -886;
    VexaABFaults() : VexaAFaults(fault_page::VexaAB()) {}
};
