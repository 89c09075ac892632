#pragma once
// The fault page of an Ostrel drive: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the Ostrel record.

#include "drives/service/VexaAFaults.h"

class OstrelFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -1186;
    OstrelFaults() : VexaAFaults(fault_page::Ostrel()) {}
};
