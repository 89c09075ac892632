#pragma once
// The fault page of a Solt drive (a child of the drive object): the fault page engine with
// the Solt record.

#include "drives/service/VexaAFaults.h"

class SoltFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -139;
    SoltFaults() : VexaAFaults(fault_page::Solt()) {}
};
