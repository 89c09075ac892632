#pragma once
// The fault page of a Travex drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the Travex record.

#include "drives/service/VexaAFaults.h"

class TravexFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -783;
    TravexFaults() : VexaAFaults(fault_page::Travex()) {}
};
